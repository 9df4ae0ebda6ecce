/*
 * Builds the whole ground as one image: the gradient first, then the rounded well, then the glint,
 * each painted over the last.
 */
#include "games/tiles/common/well_backdrop_view.h"

#include <QPainter>

#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"

namespace tiles {

QImage WellBackdrop(QSize size, QRect board, const WellLook& look) {
  QImage back(size, shell::kSurfaceFormat);
  shell::Gradient4Sides(back, 0, 0, back.width(), back.height(), look.topLeft, look.topRight, look.bottomLeft,
                        look.bottomRight);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  // With a margin of 4.5, a board at 12 puts the well's edge at 7.5, so the one-pixel outline
  // fills whole pixels; the radius is 5.
  const double m = look.margin, round = m + 0.5;
  const QRectF well(board.x() - m, board.y() - m, board.width() + 2 * m, board.height() + 2 * m);
  p.setPen(QPen(look.edge, 1));
  p.setBrush(look.floor);
  p.drawRoundedRect(well, round, round);
  p.setPen(QPen(look.glint, 1));
  p.drawLine(well.bottomLeft() + QPointF(round, 1), well.bottomRight() + QPointF(-round, 1));
  return back;
}

}  // namespace tiles
