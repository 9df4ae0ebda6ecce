/*
 * Checks the stored puzzles, the generator that turns them into new ones, and the helpers that
 * number and judge cells. A stored puzzle is 81 digits, row by row, with 0 for an empty cell. On a
 * board an open digit keeps its value and a frozen one has 10 added, so 15 is a frozen 5 and 10 a
 * frozen cell without a digit. Moving cells and shifting digits must keep the number of givens and
 * the single solution, which is what the generator tests count.
 */
#include "games/logic/sudoku/sudoku_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/logic/sudoku_test_support.h"

namespace sudoku {
namespace {

using sudoku_test::BoardOf;
using sudoku_test::CountSolutions;
using sudoku_test::Givens;

int LevelGivens(int level) { return level == 0 ? 47 : 28; }

std::array<int, 10> DigitCounts(const Board& board) {
  std::array<int, 10> counts{};
  for (int code : board) ++counts[ShownDigit(code)];
  return counts;
}

// Whether the givens' digits are the stored ones moved up by one shift for all digits.
bool IsRelabelling(const Board& generated, const Board& stored) {
  // Compares how often each digit occurs, not where, because turns, mirrors and swaps move the
  // cells. A shift wraps past 9: with s = 5, a stored 5 must occur as often as a generated 1,
  // since (4 + 5) % 9 + 1 = 1.
  const auto have = DigitCounts(generated);
  const auto want = DigitCounts(stored);
  for (int s = 0; s < 9; ++s) {
    bool all = true;
    for (int d = 1; d <= 9; ++d) all = all && have[(d - 1 + s) % 9 + 1] == want[d];
    if (all) return true;
  }
  return false;
}

TEST(SudokuPuzzles, EachStoredPuzzleIsTheLevelsPublishedPuzzleWithItsGivensAndOneSolution) {
  // The published table, row by row, as the levels' puzzles are given.
  const std::array<std::array<std::string_view, 9>, kLevels> published = {{
      {"002906400", "003857600", "760000095", "381405769", "070389040", "249601853", "130000076", "006714200", "007503900"},
      {"002000300", "063120080", "700030060", "290700000", "400000006", "000006059", "040010005", "070053410", "005000600"},
      {"700000800", "060030010", "000409350", "004008100", "380000096", "007600400", "079501000", "030070080", "006000002"},
      {"605001020", "004050000", "009200010", "801700050", "003000700", "060003901", "090005200", "000040800", "040800105"},
      {"200500470", "040008001", "300704800", "000002700", "600000002", "009600000", "001403007", "400200050", "052009003"},
  }};
  for (int level = 0; level < kLevels; ++level) {
    const std::string_view text = StoredPuzzle(level);
    // Checked with ASSERT because the row slices below rely on it: substr throws when its start
    // lies beyond the end of the text.
    ASSERT_EQ(text.size(), 81u);
    for (int row = 0; row < 9; ++row)
      EXPECT_EQ(text.substr(row * 9, 9), published[level][row]) << "level " << level + 1 << " row " << row + 1;
    ASSERT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
    const Board board = BoardOf(text);
    EXPECT_EQ(Givens(board), LevelGivens(level)) << "level " << level + 1;
    EXPECT_EQ(CountSolutions(board), 1) << "level " << level + 1;
  }
}

TEST(SudokuGenerator, EveryGeneratedPuzzleIsARelabelledPuzzleWithOneSolution) {
  for (int level = 0; level < kLevels; ++level) {
    const Board stored = BoardOf(StoredPuzzle(level));
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      shell::RandomSource random(seed);
      const Board board = GenerateSudoku(level, random);
      SCOPED_TRACE("level " + std::to_string(level + 1) + " seed " + std::to_string(seed));
      // A fresh puzzle holds empty cells and frozen digits 11 to 19; open digits and the code 10
      // have no place in it.
      ASSERT_TRUE(std::all_of(board.begin(), board.end(), [](int c) { return c == 0 || (c > 10 && c < 20); }));
      EXPECT_EQ(Givens(board), LevelGivens(level));
      EXPECT_TRUE(IsRelabelling(board, stored));
      EXPECT_EQ(CountSolutions(board), 1);
    }
  }
}

TEST(SudokuGenerator, DrawsTheFiveNumbersInOrder) {
  shell::RandomSource random(77);
  // Two sources with the same seed yield the same numbers, so the draws below must be made in the
  // generator's own order and with its limits to match.
  shell::RandomSource copy(77);
  const Transform t = DrawTransform(random);
  EXPECT_EQ(t.orientation, copy.below(4));
  EXPECT_EQ(t.mirror, copy.below(3));
  EXPECT_EQ(t.shift, copy.below(9));
  EXPECT_EQ(t.rowSwaps, copy.below(7));
  EXPECT_EQ(t.colSwaps, copy.below(7));
}

TEST(SudokuGenerator, AQuarterTurnOfLevelOne) {
  const std::string_view text = StoredPuzzle(0);
  Transform t;
  t.orientation = 1;
  const Board board = TransformPuzzle(text, t);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      // A quarter turn clockwise: the top row becomes the right-hand column.
      const int digit = text[r * 9 + c] - '0';
      // For example the 2 at r = 0, c = 2 lands at row 2, column 8, counted from 0, which is index
      // 26, as code 12.
      EXPECT_EQ(board[c * 9 + (8 - r)], digit == 0 ? 0 : digit + 10) << r << "," << c;
    }
  }
}

TEST(SudokuGenerator, OrientationMirrorAndShiftMoveOneDigit) {
  // One 5 at row 1, column 2 (1-based); where it lands and what it becomes.
  std::string text(81, '0');
  text[1] = '5';
  struct Case {
    int orientation, mirror, shift, row, column, code;
  };
  // The cases with both a turn and a mirror fix their order, the turn first: orientation 1 takes
  // the digit to row 2, column 9, and mirror 1 then to column 1. Mirrored first, it would end at
  // row 8, column 9. Shift 5 takes 5 past 9 to 1, hence code 11.
  const Case cases[] = {
      {0, 0, 0, 1, 2, 15}, {1, 0, 0, 2, 9, 15}, {2, 0, 0, 9, 8, 15}, {3, 0, 0, 8, 1, 15},
      {0, 1, 0, 1, 8, 15}, {0, 2, 0, 9, 2, 15}, {1, 1, 0, 2, 1, 15}, {3, 2, 0, 2, 1, 15},
      {0, 0, 4, 1, 2, 19}, {0, 0, 5, 1, 2, 11}, {0, 0, 8, 1, 2, 14},
  };
  for (const Case& c : cases) {
    Transform t;
    t.orientation = c.orientation;
    t.mirror = c.mirror;
    t.shift = c.shift;
    const Board board = TransformPuzzle(text, t);
    EXPECT_EQ(board[CellIndex(c.column, c.row)], c.code) << c.orientation << " " << c.mirror << " " << c.shift;
    EXPECT_EQ(Givens(board), 1);
  }
}

TEST(SudokuGenerator, TheSevenSwapSetsOfRowsAndColumns) {
  // Which source row (or column) ends at each of the nine places.
  const std::array<std::array<int, 9>, kSwapSets> orders = {{
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
      {2, 1, 3, 4, 5, 6, 7, 9, 8},
      {3, 2, 1, 4, 5, 6, 9, 8, 7},
      {1, 3, 2, 4, 5, 6, 8, 7, 9},
      {3, 1, 2, 4, 5, 6, 8, 9, 7},
      {2, 3, 1, 4, 5, 6, 9, 7, 8},
      {1, 2, 3, 6, 5, 4, 7, 8, 9},
  }};
  // Digit 1 in row 1 column 1, digit 2 in row 2 column 2 and so on down the diagonal.
  std::string text(81, '0');
  // Each digit names the row and the column it came from, so the digit found after the swaps tells
  // which line moved there.
  for (int n = 0; n < 9; ++n) text[n * 10] = char('1' + n);
  for (int set = 0; set < kSwapSets; ++set) {
    for (bool rows : {true, false}) {
      Transform t;
      (rows ? t.rowSwaps : t.colSwaps) = set;
      int yields = 0;
      const Board board = TransformPuzzle(text, t, [&yields] { ++yields; });
      EXPECT_EQ(yields, SwapSetSize(set));
      for (int place = 1; place <= 9; ++place) {
        const int source = orders[set][place - 1];
        // Swapping rows leaves a digit in its column, and swapping columns leaves it in its row.
        // For row set 1 and place 1 the source is 2, so code 12 is expected in row 1, column 2.
        const int cell = rows ? CellIndex(source, place) : CellIndex(place, source);
        EXPECT_EQ(board[cell], source + 10) << "set " << set << (rows ? " row " : " column ") << place;
      }
    }
  }
}

TEST(SudokuBoard, BoxCellIndexCoversEachBoxRowByRow) {
  std::array<int, 81> seen{};
  for (int box = 1; box <= 9; ++box) {
    for (int k = 1; k <= 9; ++k) {
      const int index = BoxCellIndex(box, k);
      ASSERT_GE(index, 0);
      ASSERT_LT(index, 81);
      ++seen[index];
      // Works the box and the place in it back from the cell: row 5, column 8 is box 3 + 2 + 1 =
      // 6, place 3 + 1 + 1 = 5.
      EXPECT_EQ((RowOf(index) - 1) / 3 * 3 + (ColOf(index) - 1) / 3 + 1, box);
      EXPECT_EQ((RowOf(index) - 1) % 3 * 3 + (ColOf(index) - 1) % 3 + 1, k);
    }
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
}

TEST(SudokuBoard, IsBoardSolvedOnlyForAFullValidBoard) {
  const Board solved = *sudoku_test::FirstSolution(BoardOf(StoredPuzzle(0)));
  EXPECT_TRUE(IsBoardSolved(solved));

  Board frozen = solved;
  for (int& code : frozen) code += 10;
  EXPECT_TRUE(IsBoardSolved(frozen));

  Board oneEmpty = solved;
  oneEmpty[80] = 0;
  EXPECT_FALSE(IsBoardSolved(oneEmpty));
  // Code 10 is not zero, yet it carries no digit, so a test for zero alone would take this board
  // as full.
  oneEmpty[80] = 10;
  EXPECT_FALSE(IsBoardSolved(oneEmpty));

  // Rows and columns hold every digit, the boxes do not.
  Board latin{};
  // Each row is the one above moved by one, so the first box holds 1 2 3, 2 3 4, 3 4 5 and repeats
  // digits.
  for (int i = 0; i < 81; ++i) latin[i] = (i / 9 + i % 9) % 9 + 1;
  EXPECT_FALSE(IsBoardSolved(latin));

  // Two cells of a row swapped: the row still holds every digit, two columns do not.
  Board swapped = solved;
  // The two cells are in columns 1 and 5 and also in different boxes, so two boxes go wrong along
  // with the columns.
  std::swap(swapped[0], swapped[4]);
  EXPECT_FALSE(IsBoardSolved(swapped));

  EXPECT_FALSE(IsBoardSolved(Board{}));
}

}  // namespace
}  // namespace sudoku
