/*
 * Rotates one line of a square board in place: it lists the line's cells, copies their values in
 * that order, rotates the copy by one and writes it back.
 */
#include "shell/core/line_shift.h"

#include <algorithm>
#include <vector>

namespace shell {

void ForEachCellOfLine(int side, ShiftDirection direction, int line, const std::function<void(int cell)>& visit) {
  if (line < 0 || line >= side) return;
  for (int i = 0; i < side; ++i) visit(ShiftsColumn(direction) ? i * side + line : line * side + i);
}

void ShiftLine(std::span<std::int16_t> board, int side, ShiftDirection direction, int line) {
  if (side < 1 || static_cast<std::size_t>(side) * side > board.size()) return;
  std::vector<int> cells;
  ForEachCellOfLine(side, direction, line, [&](int cell) { cells.push_back(cell); });
  // A line outside the board yields no cells, and the rotations below need at least one value.
  if (cells.empty()) return;
  std::vector<std::int16_t> values;
  for (int cell : cells) values.push_back(board[cell]);
  // Up and Left take each cell's content from the next cell; Down and Right from the one before.
  if (direction == ShiftDirection::Up || direction == ShiftDirection::Left)
    std::rotate(values.begin(), values.begin() + 1, values.end());
  else
    std::rotate(values.rbegin(), values.rbegin() + 1, values.rend());
  for (std::size_t i = 0; i < cells.size(); ++i) board[cells[i]] = values[i];
}

}  // namespace shell
