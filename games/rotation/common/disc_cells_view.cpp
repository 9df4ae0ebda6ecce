/*
 * Converts between cell numbers and board pixels, and draws a cell's disc at the corner so found.
 * Drawing and hit testing share one layout, so they agree on where a cell lies.
 */
#include "games/rotation/common/disc_cells_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

#include <QPainter>


namespace rotation {

QPoint DiscCellCorner(const DiscCellLayout& layout, int cell) {
  // With 7 columns, cell 9 is column 2 of row 1.
  return layout.origin + layout.pitch * QPoint(cell % layout.columns, cell / layout.columns);
}

int DiscCellAt(const DiscCellLayout& layout, QPointF at) {
  const QPointF inside = at - QPointF(layout.origin);
  // Tested before the conversion to int, which rounds toward zero and would put -0.5 in column 0.
  if (inside.x() < 0 || inside.y() < 0) return -1;
  const int column = int(inside.x()) / layout.pitch, row = int(inside.y()) / layout.pitch;
  if (column >= layout.columns || row >= layout.rows) return -1;
  // Rejects the gap after a cell: with pitch 40 and side 36, x = 77 is 37 into column 1, so -1.
  if (inside.x() - column * layout.pitch >= layout.side || inside.y() - row * layout.pitch >= layout.side) return -1;
  return row * layout.columns + column;
}

void DrawDiscCell(shell::PictureSurface& board, const DiscCellLayout& layout, int cell, int disc, bool ringed) {
  const QPoint at = DiscCellCorner(layout, cell);
  shell::DrawDisc(board, layout.side, disc, at.x(), at.y(), false);
  if (!ringed) return;
  board.paintWith(
      [&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(at, QSize(layout.side, layout.side)), shell::ArtPicture(QStringLiteral("main/iconSelect")));
      },
      QRect(at, QSize(layout.side, layout.side)));
}

}  // namespace rotation
