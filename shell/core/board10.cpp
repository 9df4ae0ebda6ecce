/*
 * Finds groups of like cells, lists the cells an effect hits, and turns or mirrors a board, all on
 * the caller's 100 cells and without state of its own. Group counting grows a marked area from the
 * clicked cell through the two neighbour tests. The quarter and half turns share one routine that
 * moves cells in cycles of four, so they work in place, as the flips do with swaps.
 */
#include "shell/core/board10.h"

#include <utility>

namespace shell {
namespace {

constexpr int kSide = 10;

// The row and column tests keep a match from wrapping round an edge: cells 19 and 20 follow each
// other in the array but lie at opposite ends of two rows.
bool HasMarkedNeighbour(Board10 mark, ConstBoard10 board, int cell, std::int16_t v, std::int16_t joker) {
  const int row = cell / kSide;
  const int col = cell % kSide;
  auto joins = [&](int other) { return mark[other] == -1 && (board[other] == v || board[other] == joker); };
  return (row > 0 && joins(cell - kSide)) || (row < kSide - 1 && joins(cell + kSide)) ||
         (col > 0 && joins(cell - 1)) || (col < kSide - 1 && joins(cell + 1));
}

bool HasMatchingNeighbour(ConstBoard10 board, int cell, std::int16_t v, std::int16_t joker) {
  const int row = cell / kSide;
  const int col = cell % kSide;
  auto matches = [&](int other) { return board[other] == v || board[other] == joker; };
  return (row > 0 && matches(cell - kSide)) || (row < kSide - 1 && matches(cell + kSide)) ||
         (col > 0 && matches(cell - 1)) || (col < kSide - 1 && matches(cell + 1));
}

// Moves each cell of the top-left quarter through its cycle of four: new (r, c) = old from(r, c).
template <class From>
void CycleQuarters(Board10 board, From from) {
  // The 25 cells of one quarter each start a cycle of four, which together cover the 100 cells
  // once.
  for (int r = 0; r < kSide / 2; ++r) {
    for (int c = 0; c < kSide / 2; ++c) {
      int cells[4];
      int rr = r, cc = c;
      for (int& cell : cells) {
        cell = rr * kSide + cc;
        auto [nr, nc] = from(rr, cc);
        rr = nr;
        cc = nc;
      }
      // The first value is overwritten at once, so it is kept for the last cell of the cycle. In a
      // right turn from cell 1 the cycle is 1, 80, 98, 19: cell 1 takes the value of 80, and 19
      // the old value of 1.
      const std::int16_t first = board[cells[0]];
      for (int i = 0; i < 3; ++i) board[cells[i]] = board[cells[i + 1]];
      board[cells[3]] = first;
    }
  }
}

}  // namespace

std::vector<int> NeighbourCells(int cell) {
  std::vector<int> cells;
  const int row = cell / kSide, col = cell % kSide;
  if (row > 0) cells.push_back(cell - kSide);
  if (row < kSide - 1) cells.push_back(cell + kSide);
  if (col > 0) cells.push_back(cell - 1);
  if (col < kSide - 1) cells.push_back(cell + 1);
  return cells;
}

std::int16_t CountGroup(Board10 mark, std::int16_t specialKind, ConstBoard10 board, std::int16_t cell,
                        std::int16_t emptyValue, std::int16_t jokerValue) {
  if (specialKind != 0 || cell < 0 || cell >= 100) return 0;
  const std::int16_t v = board[cell];
  // This test comes before the mark array is cleared, so a refused click leaves an earlier marking
  // as it was.
  if (v == emptyValue || !HasMatchingNeighbour(board, cell, v, jokerValue)) return 0;

  for (auto& m : mark) m = 0;
  mark[cell] = -1;
  std::int16_t count = 1;
  bool grew = true;
  // A pass runs towards higher indexes and can miss cells joined from below or from the right, so
  // passes repeat until one adds nothing. Jokers link cells: with 3, joker, 3 in cells 0 to 2, a
  // click on cell 0 counts all three.
  while (grew) {
    grew = false;
    for (int i = 0; i < 100; ++i) {
      if (mark[i] == -1 || (board[i] != v && board[i] != jokerValue)) continue;
      if (HasMarkedNeighbour(mark, board, i, v, jokerValue)) {
        mark[i] = -1;
        ++count;
        grew = true;
      }
    }
  }
  return count;
}

std::vector<int> BlastHitCells(ConstBoard10 board, int cell, int kind) {
  std::vector<int> hits;
  if (cell < 0 || cell >= 100) return hits;
  const int row = cell / kSide;
  const int col = cell % kSide;
  switch (kind) {
    case 1: {
      // The hit cell comes first, then its sides, then the diagonals; places off the board are
      // dropped. Cell 0 gives 0, 10, 1, 11.
      static constexpr std::pair<int, int> kOrder[] = {{0, 0},  {-1, 0}, {1, 0}, {0, -1}, {0, 1},
                                                       {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (auto [dr, dc] : kOrder) {
        const int r = row + dr, c = col + dc;
        if (r >= 0 && r < kSide && c >= 0 && c < kSide) hits.push_back(r * kSide + c);
      }
      break;
    }
    case 2:
      for (int c = 0; c < kSide; ++c) hits.push_back(row * kSide + c);
      break;
    case 3:
      for (int r = 0; r < kSide; ++r) hits.push_back(r * kSide + col);
      break;
    case 4:
      for (int i = 0; i < 100; ++i)
        if (board[i] == board[cell]) hits.push_back(i);
      break;
    default:
      break;
  }
  return hits;
}

BlastEffect BlastEffectOf(int kind) {
  switch (kind) {
    case 1: return {7, 2};
    case 2:
    case 3: return {10, 3};
    case 4: return {9, 5};
    default: return {};
  }
}

void RotateBoardRight(Board10 board) {
  // The top-left cell takes the old bottom-left one, which makes the turn clockwise.
  CycleQuarters(board, [](int r, int c) { return std::pair{kSide - 1 - c, r}; });
}

void RotateBoardLeft(Board10 board) {
  CycleQuarters(board, [](int r, int c) { return std::pair{c, kSide - 1 - r}; });
}

void RotateBoard180(Board10 board) {
  RotateBoardRight(board);
  RotateBoardRight(board);
}

void FlipBoardRows(Board10 board) {
  // Only half the rows are walked, since going on would swap each pair back.
  for (int r = 0; r < kSide / 2; ++r)
    for (int c = 0; c < kSide; ++c) std::swap(board[r * kSide + c], board[(kSide - 1 - r) * kSide + c]);
}

void FlipBoardCols(Board10 board) {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide / 2; ++c) std::swap(board[r * kSide + c], board[r * kSide + kSide - 1 - c]);
}

}  // namespace shell
