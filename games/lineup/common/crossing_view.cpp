/*
 * Paints the gradient, then the blue borders, then whatever the caller's function draws, so the
 * cells lie over the line ends. The caller draws with the same painter, antialiasing already on.
 */
#include "games/lineup/common/crossing_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

namespace lineup {

void DrawBorderLine(QPainter& p, QColor colour, QPointF from, QPointF to) {
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

void DrawCrossingBoard(shell::PictureSurface& surface, QSize size, const CornerCells& c,
                       const std::function<void(QPainter&)>& redBordersThenCells) {
  surface.stretch(QRect(QPoint(0, 0), size), shell::ArtPicture(QStringLiteral("main/picGrad4Sides")));
  surface.paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    DrawBorderLine(p, kBlueBorder, QPointF(c.first.left() - 1, c.first.top() - 2),
                   QPointF(c.topLast.right() + 1, c.first.top() - 2));
    // QRect::bottom() is the last row inside the cell, hence the 1; the 2 is the gap. A cell from
    // y 100, 20 high, has bottom 119 and its line at 122.
    const double below = c.bottomFirst.bottom() + 1 + 2;
    DrawBorderLine(p, kBlueBorder, QPointF(c.bottomFirst.left(), below), QPointF(c.last.right() + 1 - 2, below));
    redBordersThenCells(p);
  });
  surface.refresh();
}

}  // namespace lineup
