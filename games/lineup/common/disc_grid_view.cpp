/*
 * Lays out a square grid of fields, finds the field under a point and paints the board. The caller
 * supplies the picture of each field, for which MakeStockDiscs prepares the usual three; the
 * drawing and the ring share DiscGridField, so they agree on every position.
 */
#include "games/lineup/common/disc_grid_view.h"

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

#include <QPainter>

#include <algorithm>

namespace lineup {

StockDiscs MakeStockDiscs(int pixels) {
  StockDiscs discs;
  for (int disc = 0; disc < 3; ++disc) {
    shell::PictureSurface surface(nullptr, QSize(pixels, pixels));
    shell::DrawDisc(surface, pixels, disc, 0, 0, false);
    discs[disc] = surface.image();
  }
  return discs;
}

// The same margin serves left and top. For a form 400 wide, 19 fields at pitch 20 take 383 pixels
// and the margin is (400 - 383 - 2) / 2 = 7.
QRect DiscGridPlace(int formWidth, int side, int pitch) {
  const int pixels = pitch * side + 3;
  const int left = (formWidth - pixels - 2) / 2;
  return {left, left, pixels, pixels};
}

int DiscGridCellAt(int side, QSize board, QPointF at) {
  // The clamp keeps points on or past the edge in the outer fields.
  const int row = std::clamp(static_cast<int>(at.y() * side / board.height()), 0, side - 1);
  const int column = std::clamp(static_cast<int>(at.x() * side / board.width()), 0, side - 1);
  return row * side + column;
}

// Leaves the lines uncovered: at pitch 20 a field in column 1 covers x 21 to 39, between the lines
// at 20 and 40.
QRect DiscGridField(int side, int pitch, int cell) {
  return {pitch * (cell % side) + 1, pitch * (cell / side) + 1, pitch - 1, pitch - 1};
}

void DrawDiscGrid(shell::PictureSurface& board, int side, int pitch, const std::function<QImage(int cell)>& picture,
                  int lastCell) {
  board.clear();
  const int pixels = board.pixelWidth();
  for (int line = 0; line <= side; ++line) {
    board.drawLine(QPoint(pitch * line, 0), QPoint(pitch * line, pixels - 1), Qt::black);
    board.drawLine(QPoint(0, pitch * line), QPoint(pixels - 1, pitch * line), Qt::black);
  }
  for (int cell = 0; cell < side * side; ++cell) board.blit(DiscGridField(side, pitch, cell).topLeft(), picture(cell));
  if (lastCell >= 0) {
    const QRect field = DiscGridField(side, pitch, lastCell);
    board.paintWith([&](QPainter& p) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      shell::DrawSelectionRing(p, field);
    }, field);
  }
  board.markAllDirty();
  board.refresh();
}

}  // namespace lineup
