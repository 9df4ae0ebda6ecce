/*
 * Paints a peg's place in layers, each over the last: border, back, disc and, if asked, ring.
 */
#include "games/rotation/common/peg_box_view.h"

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

#include <QPainter>
#include <QRect>

namespace rotation {

void DrawPegBox(shell::PictureSurface& board, QPoint corner, int side, PegDisc disc, bool ringed, QColor back) {
  const QRect box(corner, QSize(side, side));
  board.fillRect(box, QColor(36, 38, 44));
  // One pixel less on each side leaves the border; a side of 35 leaves exactly the disc's 33.
  board.fillRect(box.adjusted(1, 1, -1, -1), back);
  const QPoint inside = corner + QPoint(1, 1);
  shell::DrawDisc(board, kPegDiscSide, disc, inside.x(), inside.y(), false);
  if (ringed)
    board.paintWith([&](QPainter& p) { shell::DrawSelectionRing(p, QRect(inside, QSize(kPegDiscSide, kPegDiscSide))); },
                    box);
}

}  // namespace rotation
