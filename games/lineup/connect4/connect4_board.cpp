/*
 * Keeps the cells, the column heights, the order of drops and the side to move in step, and finds
 * lines through a cell. DropDisc and LiftDisc are opposites, which lets a search try moves in
 * place. The line tests all rest on RunLength, which counts outwards from a cell.
 */
#include "games/lineup/connect4/connect4_board.h"

namespace connect4 {
namespace {

// Across, rising and falling diagonals; the vertical is tested downwards only, since nothing
// lies above a column's top disc.
constexpr int kLineDirections[3][2] = {{1, 0}, {1, 1}, {1, -1}};

}  // namespace

int Connect4Board::At(int column, int row) const {
  return OnBoard(column, row) ? board_[row - 1][column - 1] : kEmpty;
}

int Connect4Board::MoveHistory(int index) const {
  return index >= 1 && index <= pieceCount_ ? moveHistory_[index - 1] : 0;
}

bool Connect4Board::DropDisc(int column, int side) {
  if (ColumnFull(column) || (side != kYellow && side != kRed)) return false;
  // The raised height is the new disc's row: on two discs it becomes 3, stored at index 2.
  const int row = ++columnHeight_[column - 1];
  board_[row - 1][column - 1] = static_cast<std::int8_t>(side);
  moveHistory_[pieceCount_++] = static_cast<std::int8_t>(column);
  searchSide_ = -searchSide_;
  return true;
}

// Discs must be lifted in the reverse order of dropping: the last history entry is erased
// whichever column is named.
bool Connect4Board::LiftDisc(int column) {
  if (!InColumns(column) || columnHeight_[column - 1] == 0) return false;
  const int row = columnHeight_[column - 1]--;
  board_[row - 1][column - 1] = kEmpty;
  moveHistory_[--pieceCount_] = 0;
  searchSide_ = -searchSide_;
  return true;
}

// The side to move goes back to Yellow too, so SetSearchSide has to come after this.
void Connect4Board::Clear() { *this = Connect4Board(); }

int Connect4Board::RunLength(int column, int row, int dColumn, int dRow, int disc) const {
  int run = 0;
  for (int c = column + dColumn, r = row + dRow; OnBoard(c, r) && At(c, r) == disc; c += dColumn, r += dRow) ++run;
  return run;
}

bool Connect4Board::MakesFour(int column, int row) const { return LineThrough(column, row, At(column, row)); }

bool Connect4Board::LineThrough(int column, int row, int disc) const {
  if (disc == kEmpty || !OnBoard(column, row)) return false;
  if (row > 3 && RunLength(column, row, 0, -1, disc) >= 3) return true;
  // Both directions add up: two discs on one side, one on the other and the cell itself make 1 + 2
  // + 1 = 4.
  for (const auto& d : kLineDirections)
    if (1 + RunLength(column, row, d[0], d[1], disc) + RunLength(column, row, -d[0], -d[1], disc) >= 4) return true;
  return false;
}

bool Connect4Board::WouldMakeFour(int column, int side) const {
  // A column off the board counts as full, so it gives false as well.
  return !ColumnFull(column) && LineThrough(column, ColumnHeight(column) + 1, side);
}

std::vector<Cell> Connect4Board::FourCells(int column) const {
  const int row = ColumnHeight(column);
  if (row == 0 || !MakesFour(column, row)) return {};
  const int disc = At(column, row);
  // The top disc is entered once here; the runs leave it out, so it is not repeated when several
  // lines cross.
  std::vector<Cell> cells{{column, row}};
  if (row >= 4 && RunLength(column, row, 0, -1, disc) >= 3)
    for (int r = row - 1; r >= row - 3; --r) cells.push_back({column, r});
  for (const auto& d : kLineDirections) {
    const int forward = RunLength(column, row, d[0], d[1], disc);
    const int back = RunLength(column, row, -d[0], -d[1], disc);
    if (1 + forward + back < 4) continue;
    for (int k = 1; k <= forward; ++k) cells.push_back({column + k * d[0], row + k * d[1]});
    for (int k = 1; k <= back; ++k) cells.push_back({column - k * d[0], row - k * d[1]});
  }
  return cells;
}

}  // namespace connect4
