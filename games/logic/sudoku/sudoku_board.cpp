/*
 * Builds a puzzle by disguising a stored one, and checks whether a board is solved.
 * GenerateSudoku() draws a Transform, then TransformPuzzle() turns, mirrors and relabels the
 * stored cells and swaps lines. These steps keep the rules for rows, columns and boxes intact, so
 * no solver has to run. Lines are numbered from 1, and CellIndex() takes the column first.
 */
#include "games/logic/sudoku/sudoku_board.h"

#include <utility>

namespace sudoku {

namespace {

// One puzzle a level, rows 1 to 9: 47 givens at level 1 and 28 after it, one solution each.
constexpr std::array<std::string_view, kLevels> kSeeds = {
    "002906400" "003857600" "760000095" "381405769" "070389040" "249601853" "130000076" "006714200" "007503900",
    "002000300" "063120080" "700030060" "290700000" "400000006" "000006059" "040010005" "070053410" "005000600",
    "700000800" "060030010" "000409350" "004008100" "380000096" "007600400" "079501000" "030070080" "006000002",
    "605001020" "004050000" "009200010" "801700050" "003000700" "060003901" "090005200" "000040800" "040800105",
    "200500470" "040008001" "300704800" "000002700" "600000002" "009600000" "001403007" "400200050" "052009003",
};

// A pair stays inside one band of three lines, which keeps the boxes valid. Lines n and 10 - n
// move alike, and zeros mark unused pairs at the end of a set. Order matters: {1, 2} then {1, 3}
// turns lines A B C into C A B.
constexpr std::array<std::array<SwapPair, 4>, kSwapSets> kSwapTable = {{
    {},
    {{{1, 2}, {9, 8}}},
    {{{1, 3}, {9, 7}}},
    {{{2, 3}, {8, 7}}},
    {{{1, 2}, {9, 8}, {1, 3}, {9, 7}}},
    {{{1, 2}, {9, 8}, {2, 3}, {8, 7}}},
    {{{4, 6}}},
}};

// Whether each digit 1 to 9 shows among the nine cells that cell(k) gives for k = 1 to 9.
template <class CellOf>
bool HoldsEveryDigit(const Board& board, CellOf cell) {
  // Bits 1 to 9 make 0x3FE. Nine cells can set them all only without a repeat, so a duplicate
  // shows up as a missing digit.
  int seen = 0;
  for (int k = 1; k <= 9; ++k) seen |= 1 << ShownDigit(board[cell(k)]);
  return (seen & 0x3FE) == 0x3FE;
}

void Swap(Board& board, const SwapPair& pair, bool rows, const Yield& yield) {
  if (rows) {
    SwapRows(board, pair.a, pair.b);
  } else {
    SwapCols(board, pair.a, pair.b);
  }
  if (yield) yield();
}

}  // namespace

// The level counts from 0, and at() throws std::out_of_range beyond the table.
std::string_view StoredPuzzle(int level) { return kSeeds.at(level); }

void SwapRows(Board& board, int a, int b) {
  for (int column = 1; column <= 9; ++column) {
    std::swap(board[CellIndex(column, a)], board[CellIndex(column, b)]);
  }
}

void SwapCols(Board& board, int a, int b) {
  for (int row = 1; row <= 9; ++row) {
    std::swap(board[CellIndex(a, row)], board[CellIndex(b, row)]);
  }
}

const std::array<std::array<SwapPair, 4>, kSwapSets>& SwapSetTable() { return kSwapTable; }

int SwapSetSize(int set) {
  int size = 0;
  for (const SwapPair& pair : kSwapTable.at(set)) size += pair.a != 0 ? 1 : 0;
  return size;
}

Transform DrawTransform(shell::RandomSource& random) {
  Transform t;
  t.orientation = random.below(4);
  t.mirror = random.below(3);
  t.shift = random.below(9);
  t.rowSwaps = random.below(kSwapSets);
  t.colSwaps = random.below(kSwapSets);
  return t;
}

Board TransformPuzzle(std::string_view puzzle, const Transform& t, const Yield& yield) {
  Board board{};
  for (int p = 0; p < kCells; ++p) {
    const int r = p / 9 + 1;
    const int c = p % 9 + 1;
    static constexpr int kTurn[4][4] = {{1, 0, 0, 1}, {0, 1, -1, 0}, {-1, 0, 0, -1}, {0, -1, 1, 0}};
    // Each orientation maps (r, c) to (a r + b c, e r + f c), with 10 added to a negative sum.
    const auto& m = kTurn[t.orientation];
    int row = m[0] * r + m[1] * c;
    int column = m[2] * r + m[3] * c;
    // With orientation 1, (2, 3) gives row 3 and column -2 + 10 = 8, and mirror 1 then makes the
    // column 2.
    if (row < 0) row += 10;
    if (column < 0) column += 10;
    if (t.mirror == 1) column = 10 - column;
    if (t.mirror == 2) row = 10 - row;
    int digit = puzzle[p] - '0';
    if (digit != 0) {
      // The shift relabels all digits alike: with shift 5, a 7 becomes 12, wraps to 3 and is
      // stored as 13. An empty cell stays 0.
      digit += t.shift;
      if (digit > 9) digit -= 9;
      digit += 10;
    }
    board[CellIndex(column, row)] = digit;
  }
  const auto& table = SwapSetTable();
  for (int i = 0; i < SwapSetSize(t.rowSwaps); ++i) Swap(board, table[t.rowSwaps][i], true, yield);
  for (int i = 0; i < SwapSetSize(t.colSwaps); ++i) Swap(board, table[t.colSwaps][i], false, yield);
  return board;
}

Board GenerateSudoku(int level, shell::RandomSource& random, const Yield& yield) {
  const Transform transform = DrawTransform(random);
  return TransformPuzzle(StoredPuzzle(level), transform, yield);
}

bool IsBoardSolved(const Board& board) {
  // Each n checks one row, one column and one box, and the first n that falls short ends the
  // check.
  for (int n = 1; n <= 9; ++n) {
    const bool row = HoldsEveryDigit(board, [n](int k) { return CellIndex(k, n); });
    const bool column = HoldsEveryDigit(board, [n](int k) { return CellIndex(n, k); });
    const bool box = HoldsEveryDigit(board, [n](int k) { return BoxCellIndex(n, k); });
    if (!row || !column || !box) return false;
  }
  return true;
}

}  // namespace sudoku
