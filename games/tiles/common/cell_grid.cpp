/*
 * Maps a board pixel to its cell; on either axis, 1 to 34 is index 0 and 341 is already outside.
 */
#include "games/tiles/common/cell_grid.h"

namespace tiles {

int CellAtPixel(int x, int y) {
  constexpr int kSide = 10;
  if (x < 1 || y < 1) return -1;
  const int column = (x - 1) / kCellPitch, row = (y - 1) / kCellPitch;
  if (column >= kSide || row >= kSide) return -1;
  return row * kSide + column;
}

}  // namespace tiles
