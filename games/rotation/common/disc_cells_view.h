#pragma once
// Boards of stock-disc cells at a fixed pitch (Lurvane, Korvith, Fellmar, Vinnolt): cell
// row * columns + column is a side-pixel square whose top-left corner lies at
// origin + pitch * (column, row); what shows between the cells is the board's own.
#include <QPoint>
#include <QPointF>

namespace shell {
class PictureSurface;
}

namespace rotation {

struct DiscCellLayout {
  QPoint origin;
  int pitch = 0;
  int side = 0;
  int columns = 0;
  int rows = 0;
};

QPoint DiscCellCorner(const DiscCellLayout& layout, int cell);
// The cell under a point of the board; -1 between cells and outside.
int DiscCellAt(const DiscCellLayout& layout, QPointF at);
// Stock disc `disc` (0 to 3) over the cell, with the selection icon over it when ringed.
// Leaves the refresh to the caller.
void DrawDiscCell(shell::PictureSurface& board, const DiscCellLayout& layout, int cell, int disc,
                  bool ringed = false);

}  // namespace rotation
