#pragma once
// What the shifting games share: a whole row or column of an n x n board (cell index
// row x n + column, row 0 at the top) moves one cell in an arrow's direction, cyclically, so
// that the cell pushed off one end enters at the other; and the deal's way of finding a free
// cell by stepping on from a random start.
#include <cstdint>
#include <functional>
#include <span>

#include "shell/core/effects.h"

namespace tiles {

// The four arrows of a line, in the order of their pictures: a top arrow shifts its column
// up, a right arrow its row right, a bottom arrow its column down, a left arrow its row left.
enum class ShiftDirection { Up, Right, Down, Left };
inline constexpr int kShiftDirections = 4;

constexpr bool ShiftsColumn(ShiftDirection d) { return d == ShiftDirection::Up || d == ShiftDirection::Down; }

// Shifts row or column `line` of the side x side board by one cell in the direction.
void ShiftLine(std::span<std::int16_t> board, int side, ShiftDirection direction, int line);

// The cells of row or column `line`, top to bottom or left to right.
void ForEachCellOfLine(int side, ShiftDirection direction, int line, const std::function<void(int cell)>& visit);

// From start on, the first of the cells 0..count - 1 (stepping on and wrapping round) that is
// not taken; -1 when every cell is taken.
int FirstFreeFrom(int start, int count, const std::function<bool(int cell)>& taken);

// A solved board: the caption status "M ", the shifts it took and the smiley, then the ovation.
shell::Effects SolvedInMoves(int moves);

}  // namespace tiles
