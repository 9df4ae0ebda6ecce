/*
 * Turns a counter value into three picture indices, and finds a cell for one mine by random draws
 * with a fallback scan.
 */
#include "games/logic/minesweeper/minesweeper_panel.h"

#include <cstdlib>

namespace minesweeper {

std::array<int, 3> CounterPictures(int value) {
  if (value < 0) {
    // For example, -5 gives minus, 0, 5; only two digits fit.
    const int shown = std::abs(value) % 100;
    return {kMinusPicture, shown / 10, shown % 10};
  }
  const int shown = value % 1000;
  return {shown / 100, shown / 10 % 10, shown % 10};
}

int DrawFreeCell(int cells, const std::function<int()>& draw, const std::function<bool(int)>& isFree) {
  int last = 0;
  for (int tries = 0; tries < kMostDrawsForOneMine; ++tries) {
    last = draw();
    if (isFree(last)) return last;
  }
  // The last step comes back to the last drawn cell.
  for (int step = 1; step <= cells; ++step) {
    const int cell = (last + step) % cells;
    if (isFree(cell)) return cell;
  }
  return -1;
}

}  // namespace minesweeper
