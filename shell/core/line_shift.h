#pragma once
// A whole row or column of an n x n board (cell index row x n + column, row 0 at the top)
// moving one cell in an arrow's direction, cyclically, so that the cell pushed off one end
// enters at the other.
#include <cstdint>
#include <functional>
#include <span>

namespace shell {

// The four arrows of a line, in the order of the shifting games' pictures: a top arrow shifts
// its column up, a right arrow its row right, a bottom arrow its column down, a left arrow its
// row left.
enum class ShiftDirection { Up, Right, Down, Left };
inline constexpr int kShiftDirections = 4;

constexpr bool ShiftsColumn(ShiftDirection d) { return d == ShiftDirection::Up || d == ShiftDirection::Down; }

// Shifts row or column `line` of the side x side board by one cell in the direction.
void ShiftLine(std::span<std::int16_t> board, int side, ShiftDirection direction, int line);

// The cells of row or column `line`, top to bottom or left to right.
void ForEachCellOfLine(int side, ShiftDirection direction, int line, const std::function<void(int cell)>& visit);

}  // namespace shell
