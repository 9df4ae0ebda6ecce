#include "games/tiles/common/board_rim_view.h"

#include <QPainter>

namespace tiles {

void DrawBoardRim(QPainter& p, int size, Rim rim) {
  // The outer and inner lines above and to the left, then below and to the right.
  const bool raised = rim == Rim::Raised;
  const QColor lines[4] = {raised ? QColor(240, 240, 244) : QColor(64, 64, 68),
                           raised ? QColor(250, 250, 252) : QColor(24, 24, 28),
                           raised ? QColor(96, 96, 104) : QColor(236, 236, 240),
                           raised ? QColor(140, 140, 148) : QColor(176, 176, 180)};
  for (int inset = 0; inset < 2; ++inset) {
    const int near = inset, far = size - 1 - inset;
    p.setPen(lines[inset]);
    p.drawLine(near, near, far, near);
    p.drawLine(near, near, near, far);
    p.setPen(lines[2 + inset]);
    p.drawLine(near, far, far, far);
    p.drawLine(far, near, far, far);
  }
}

}  // namespace tiles
