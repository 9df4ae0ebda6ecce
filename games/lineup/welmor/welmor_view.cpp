/*
 * Turns the board's tags into pixels and a mouse point back into a square index. DrawWelmorBoard
 * lays the gap colour over the whole board and then a lit square for each tag on top;
 * SquareAtPoint undoes the same layout, so both must keep to one pitch and one index order.
 */
#include "games/lineup/welmor/welmor_view.h"

#include "shell/art/picture_surface.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace welmor {
namespace {

// Orange, blue, cyan, green, yellow and red, then White's and Black's.
const QColor kPalette[kPaletteColours + 2] = {
    QColor(255, 128, 0), QColor(0, 0, 255), QColor(0, 255, 255), QColor(0, 192, 0),
    QColor(255, 255, 0), QColor(255, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0)};

const QColor kGap(34, 38, 48);

void DrawSquare(QPainter& p, const QRectF& square, int tag) {
  const QColor colour = SquareColour(tag);
  QLinearGradient light(square.topLeft(), square.bottomRight());
  if (tag == OwnedTag(kBlack)) {
    light.setColorAt(0, QColor(88, 90, 98));
    light.setColorAt(0.45, QColor(30, 31, 36));
    light.setColorAt(1, QColor(6, 6, 8));
  } else if (tag == OwnedTag(kWhite)) {
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(204, 208, 216));
  } else {
    light.setColorAt(0, colour.lighter(135));
    light.setColorAt(0.5, colour);
    light.setColorAt(1, colour.darker(125));
  }
  p.fillRect(square, light);
  if (tag >= OwnedTag(kWhite)) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel in on each side keeps the one-pixel line within the square: across a square
    // from 0 to 25 it runs from 0.5 to 24.5, clear of the gap.
    p.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
    return;
  }
  // A soft bevel: light along the upper-left edges, shade along the lower-right ones.
  p.setPen(QPen(QColor(255, 255, 255, 110), 1));
  p.drawLine(QPointF(square.left() + 0.5, square.bottom() - 1), QPointF(square.left() + 0.5, square.top() + 0.5));
  p.drawLine(QPointF(square.left() + 0.5, square.top() + 0.5), QPointF(square.right() - 1, square.top() + 0.5));
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  p.drawLine(QPointF(square.left() + 1, square.bottom() - 0.5), QPointF(square.right() - 0.5, square.bottom() - 0.5));
  p.drawLine(QPointF(square.right() - 0.5, square.bottom() - 0.5), QPointF(square.right() - 0.5, square.top() + 1));
}

}  // namespace

// The palette is indexed by tag, so its order must follow the tag numbers; a tag outside 0 to 7
// takes the nearest end.
QColor SquareColour(int tag) { return kPalette[std::clamp(tag, 0, kPaletteColours + 1)]; }

int SquareAtPoint(QPoint point) {
  // Negative points are turned away before the division, which rounds toward zero and would put -5
  // in column 0. Point (60, 30) gives column 2, row 1, square 29; the gap pixel x = 25 still
  // counts as column 0.
  if (point.x() < 0 || point.y() < 0 || point.x() >= kBoardPixels || point.y() >= kBoardPixels) return -1;
  return SquareAt(point.y() / kSquarePitch, point.x() / kSquarePitch);
}

void DrawWelmorBoard(shell::PictureSurface& board, const Tags& tags) {
  board.paintWith([&](QPainter& p) {
    p.fillRect(QRect(0, 0, kBoardPixels, kBoardPixels), kGap);
    for (int column = 0; column < kSide; ++column)
      for (int row = 0; row < kSide; ++row)
        DrawSquare(p, QRectF(kSquarePitch * column, kSquarePitch * row, kSquarePixels, kSquarePixels),
                   tags[std::size_t(SquareAt(row, column))]);
  });
  board.refresh();
}

}  // namespace welmor
