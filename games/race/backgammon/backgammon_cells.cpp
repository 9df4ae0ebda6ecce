/*
 * Turns a cell number into its place, kind and role by arithmetic, with no stored table. Cell
 * splits the numbers into ranges for the left half, the bar, the right half and the tray, and
 * hands each range to a helper that works out row and column. CellAt goes the other way by asking
 * Cell for each number in turn, so drawing and clicking share one layout.
 */
#include "games/race/backgammon/backgammon_cells.h"

namespace backgammon {
namespace {

constexpr int kBarX = 246, kTrayX = 532, kInnerY = 8;

// Cells run row by row, six to a row. In a bottom half the last row touches the edge, so depth is
// counted backwards: cell 43 is offset 7, column 1, row 1, hence point 11 at depth 3.
CellInfo PointCell(int offset, int left, int top, int firstPoint, int pointStep, bool fromTop) {
  const int k = offset % 6, j = offset / 6;
  CellInfo c{left + 38 * k, top + 36 * j, 38, 36, kPointCell, firstPoint + pointStep * k, CellShows::Stack};
  c.depth = fromTop ? j : 4 - j;
  return c;
}

// Three pairs of slots: the first and last cells have no role, the middle two are clicked.
CellInfo DieCell(int offset, int left, int side) {
  CellInfo c{left + 76 * (offset / 2) + 38 * (offset % 2), 194, 24, 24, kNoClick, side, CellShows::Nothing, side};
  if (offset >= 1 && offset <= 4) {
    c.shows = CellShows::Die;
    c.slot = offset - 1;
    if (offset == 2 || offset == 3) c.kind = kDieCell;
  }
  return c;
}

CellInfo BarCell(int j, int side) {
  CellInfo c{kBarX, kInnerY + (side == 0 ? 36 * j : 216 + 36 * j), 38, 36, kBarCell, side, CellShows::Bar, side};
  c.depth = side == 0 ? j : 4 - j;
  return c;
}

CellInfo TrayCell(int j, int side) {
  CellInfo c{kTrayX, kInnerY + (side == 1 ? 12 * j : 216 + 12 * j), 38, 12, kNoClick, 0, CellShows::Tray, side};
  c.depth = side == 1 ? j : 14 - j;
  return c;
}

}  // namespace

CellInfo Cell(int index) {
  if (index < 0 || index >= kCellCount) return {};
  if (index < 30) return PointCell(index, 9, 9, 13, 1, true);
  if (index < 36) return DieCell(index - 30, 15, 1);
  if (index < 66) return PointCell(index - 36, 9, 225, 12, -1, false);
  if (index < 71) return BarCell(index - 66, 0);
  // Numbers 71 and 158 are gaps that keep the default width 0, which CellAt skips.
  if (index == 71) return {};
  if (index < 77) return BarCell(index - 72, 1);
  if (index < 107) return PointCell(index - 77, 295, 9, 19, 1, true);
  if (index < 113) return DieCell(index - 107, 301, 0);
  if (index < 143) return PointCell(index - 113, 295, 225, 6, -1, false);
  if (index < 158) return TrayCell(index - 143, 1);
  if (index == 158) return {};
  return TrayCell(index - 159, 0);
}

int CellAt(int x, int y) {
  for (int i = 0; i < kCellCount; ++i) {
    const CellInfo c = Cell(i);
    if (c.w > 0 && x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h) return i;
  }
  return -1;
}

}  // namespace backgammon
