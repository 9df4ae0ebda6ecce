#pragma once
// What the shifting games share: the line shift of the shell, and the deal's way of finding
// a free cell by stepping on from a random start.
#include <functional>

#include "shell/core/effects.h"
#include "shell/core/line_shift.h"

namespace tiles {

using shell::ForEachCellOfLine;
using shell::kShiftDirections;
using shell::ShiftDirection;
using shell::ShiftLine;
using shell::ShiftsColumn;

// From start on, the first of the cells 0..count - 1 (stepping on and wrapping round) that is
// not taken; -1 when every cell is taken.
int FirstFreeFrom(int start, int count, const std::function<bool(int cell)>& taken);

// A solved board: the caption status "M ", the shifts it took and the smiley, then the ovation.
shell::Effects SolvedInMoves(int moves);

}  // namespace tiles
