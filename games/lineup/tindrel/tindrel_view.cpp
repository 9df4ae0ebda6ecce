/*
 * Paints the lattice and maps between cells and pixels. DrawTindrelBoard passes the size and
 * corner cells to DrawCrossingBoard and, in the callback, adds the red side borders and then each
 * cell through DrawCell. CellPlace and CellAtPoint rely on the same offsets and must change
 * together.
 */
#include "games/lineup/tindrel/tindrel_view.h"

#include "games/lineup/common/crossing_view.h"
#include "shell/art/art.h"
#include "shell/art/art_crossing_games.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

namespace tindrel {
namespace {

constexpr int kLeft = 9, kTop = 10, kCell = 22;
const QColor kBlueColour = lineup::kBlueBorder;
// Yellow's bars and winning chain are drawn in red, matching its borders.
const QColor kRedColour = lineup::kRedBorder;
const QColor kGrey(192, 192, 192);

void DrawCell(QPainter& p, const TindrelBoard& board, int x, int y) {
  const QRect place = CellPlace(x, y);
  const int value = board.at(x, y);
  if (value == kBlueChainMark || value == kYellowChainMark) {
    p.fillRect(place, value == kBlueChainMark ? kBlueColour : kRedColour);
    return;
  }
  p.fillRect(place, kGrey);
  p.setPen(QPen(QColor(96, 96, 104), 1));
  p.setBrush(Qt::NoBrush);
  // Half a pixel in, a pen of width 1 runs along the middle of the edge pixels.
  p.drawRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
  if (value == kLink) return;
  if ((x + y) % 2 == 1) {
    p.drawImage(place.topLeft() + QPoint(1, 1), shell::ArtPicture(shell::PlayerBallName(value)));
    return;
  }
  // A claimed link: its owner's bar between the two pieces it joins.
  const bool upright = (x + value) % 2 == 1;
  // Flat caps end the bar at the cell's edge, so it meets the neighbouring cells without running
  // into them.
  p.setPen(QPen(value == kBlue ? kBlueColour : kRedColour, 6, Qt::SolidLine, Qt::FlatCap));
  const QPointF at = place.topLeft();
  if (upright) p.drawLine(at + QPointF(11, 0), at + QPointF(11, kCell));
  else p.drawLine(at + QPointF(0, 11), at + QPointF(kCell, 11));
}

}  // namespace

// For side 11 this is 262 x 264; the cells end at 251 and 252, which leaves 11 pixels on the right
// and 12 below.
QSize BoardPixels(int side) { return {22 * (side - 1) + 42, 22 * (side - 1) + 44}; }

// x is the row and so moves down: cell (2, 5) starts at pixel (119, 54).
QRect CellPlace(int x, int y) { return {kLeft + kCell * y, kTop + kCell * x, kCell, kCell}; }

Link CellAtPoint(int side, QPoint point) {
  // Tested before dividing, because integer division rounds toward zero and (5 - 9) / 22 would
  // give cell 0.
  if (point.x() < kLeft || point.y() < kTop) return {};
  const int x = (point.y() - kTop) / kCell, y = (point.x() - kLeft) / kCell;
  if (x >= side || y >= side) return {};
  return {x, y};
}

void DrawTindrelBoard(shell::PictureSurface& surface, const TindrelBoard& board) {
  const int n = board.side();
  const lineup::CornerCells c{CellPlace(0, 0), CellPlace(0, n - 1), CellPlace(n - 1, 0), CellPlace(n - 1, n - 1)};
  lineup::DrawCrossingBoard(surface, BoardPixels(n), c, [&](QPainter& p) {
    lineup::DrawBorderLine(p, lineup::kRedBorder, QPointF(c.first.left() - 1, c.first.top()),
                           QPointF(c.first.left() - 1, c.bottomFirst.top() + kCell));
    lineup::DrawBorderLine(p, lineup::kRedBorder, QPointF(c.topLast.left() + kCell + 1, c.first.top()),
                           QPointF(c.last.left() + kCell, c.last.top() + kCell));
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) DrawCell(p, board, x, y);
  });
}

}  // namespace tindrel
