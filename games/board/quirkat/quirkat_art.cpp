/*
 * Paints the board picture and the disc pictures that fit its boxes. GridBoard works from back to
 * front: background, pale wash, shadow of the lines, the lines, then the boxes with their own
 * shadows. Lines and boxes take their places from the same BoardLayout, so they stay aligned when
 * it changes. PointPicture makes a smaller picture that leaves the box border visible.
 */
#include "games/board/quirkat/quirkat_art.h"

#include <QPainter>
#include <QPainterPath>

namespace quirkat {
namespace {

constexpr int kPoints = 5;
constexpr double kLineWidth = 5;
constexpr double kCorner = 3;
constexpr QColor kBoxColour{128, 128, 128};
constexpr QPointF kShadowOffset{1.5, 2.0};  // the light comes from the upper left
// Laid over the background so that its four bright corners only tint the board.
constexpr QColor kWash{250, 246, 236, 150};

// The layout's origin is the top left corner of the first box, not its centre. With origin 10,
// pitch 53 and cell size 33, row 2 lies at 10 + 106 + 16.5 = 132.5.
QPointF Centre(const draughts::BoardLayout& layout, int row, int col) {
  return {layout.origin.x() + layout.pitch * col + layout.cellSize / 2.0,
          layout.origin.y() + layout.pitch * row + layout.cellSize / 2.0};
}

void DrawLines(QPainter& p, const draughts::BoardLayout& layout, QPointF shift) {
  const auto at = [&](int row, int col) { return Centre(layout, row, col) + shift; };
  const int last = kPoints - 1;
  for (int k = 0; k < kPoints; ++k) {
    p.drawLine(at(k, 0), at(k, last));
    p.drawLine(at(0, k), at(last, k));
  }
  // The diagonals of the four 3 x 3 blocks: the board's two long ones and the diamond.
  p.drawLine(at(0, 0), at(last, last));
  p.drawLine(at(0, last), at(last, 0));
  // The first corner is repeated at the end because a polyline does not close itself. The middle
  // index 2 is written out, so the diamond fits a grid of five points only.
  const QPointF diamond[] = {at(0, 2), at(2, last), at(last, 2), at(2, 0), at(0, 2)};
  p.drawPolyline(diamond, 5);
}

}  // namespace

QImage GridBoard(const QImage& background, const draughts::BoardLayout& layout) {
  // The premultiplied format gives the painter a surface it can blend the translucent wash and
  // shadows onto, whatever format the background came in.
  QImage board = background.scaled(layout.window, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&board);
  p.fillRect(board.rect(), kWash);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 0, 60), kLineWidth + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The shadow goes first, so that the black lines cover it and only its offset edge shows.
  DrawLines(p, layout, kShadowOffset);
  p.setPen(QPen(Qt::black, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  DrawLines(p, layout, {});

  // The boxes come after the lines and hide the parts that run beneath them, so each line seems to
  // end at a box's edge.
  for (int r = 0; r < kPoints; ++r)
    for (int c = 0; c < kPoints; ++c) {
      const QRectF box(layout.origin.x() + layout.pitch * c, layout.origin.y() + layout.pitch * r, layout.cellSize,
                       layout.cellSize);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 55));
      // After the shift and the growth the shadow reaches 2.5 pixels past the box on the right and
      // 3 below, while its left and top edges stay hidden under the box.
      p.drawRoundedRect(box.translated(kShadowOffset).adjusted(-0.5, -0.5, 1, 1), kCorner + 1, kCorner + 1);
      p.setBrush(kBoxColour);
      p.setPen(QPen(QColor(30, 30, 30), 1));
      // A pen one pixel wide is centred on its path, so the half pixel inset keeps the border
      // inside the box.
      p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kCorner, kCorner);
    }
  return board;
}

QImage PointPicture(const QImage& disc, int boxSize) {
  // One pixel is left on each side for the border: a box of 33 gives a picture of 31.
  const int inside = boxSize - 2;
  QImage point(inside, inside, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, and the corners outside the rounded clip are not painted
  // by the disc, so they must be cleared first.
  point.fill(Qt::transparent);
  QPainter p(&point);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(0, 0, inside, inside), kCorner - 1, kCorner - 1);
  p.setClipPath(rounded);
  p.drawImage(QRect(0, 0, inside, inside), disc);
  // A bevel: lit along the top and left edge, shaded along the bottom and right.
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  // Half pixel coordinates make the bevel fill the outermost pixels. Each line stops kCorner - 1 =
  // 2 short of the ends, which keeps it off the rounded corners.
  const QRectF edge(0.5, 0.5, inside - 1, inside - 1);
  p.setPen(QPen(QColor(255, 255, 255, 80), 1));
  p.drawLine(edge.topLeft() + QPointF(kCorner - 1, 0), edge.topRight() - QPointF(kCorner - 1, 0));
  p.drawLine(edge.topLeft() + QPointF(0, kCorner - 1), edge.bottomLeft() - QPointF(0, kCorner - 1));
  p.setPen(QPen(QColor(0, 0, 0, 70), 1));
  p.drawLine(edge.bottomLeft() + QPointF(kCorner - 1, 0), edge.bottomRight() - QPointF(kCorner - 1, 0));
  p.drawLine(edge.topRight() + QPointF(0, kCorner - 1), edge.bottomRight() - QPointF(0, kCorner - 1));
  return point;
}

}  // namespace quirkat
