/*
 * Draws the arrow pair once, in code, and hands out the same image from then on. Arrow builds one
 * outline from a foot and a tip, Draw paints it twice, mirrored about the middle of the image, and
 * PairArrows keeps the result.
 */
#include "games/rotation/thrannel/thrannel_art.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace thrannel {
namespace {

// An arrow from a point to its tip: a shaft and a head, as one outline.
QPainterPath Arrow(QPointF from, QPointF tip) {
  constexpr double kShaftHalf = 2.4, kHeadHalf = 6.5, kHeadLength = 11;
  const QLineF line(from, tip);
  // The vector along has length 1, so the sizes above are in pixels whatever the slant. from and
  // tip must differ, or this divides by zero.
  const QPointF along = (tip - from) / line.length();
  // A quarter turn of along; adding and subtracting it gives the two sides of the shaft and head.
  const QPointF across(-along.y(), along.x());
  const QPointF neck = tip - along * kHeadLength;
  QPainterPath path;
  path.moveTo(from + across * kShaftHalf);
  path.lineTo(neck + across * kShaftHalf);
  path.lineTo(neck + across * kHeadHalf);
  path.lineTo(tip);
  path.lineTo(neck - across * kHeadHalf);
  path.lineTo(neck - across * kShaftHalf);
  path.lineTo(from - across * kShaftHalf);
  path.closeSubpath();
  return path;
}

QImage Draw() {
  QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // For side -1 the foot is at x = 17 and the tip at 5, for +1 they are at 23 and 35, so the
  // arrows spread from a narrow base.
  for (double side : {-1.0, 1.0}) {
    const QPainterPath arrow = Arrow(QPointF(20 + 3 * side, 37), QPointF(20 + 15 * side, 4));
    p.fillPath(arrow.translated(0.8, 1.2), QColor(0, 0, 0, 70));  // a soft shadow down and to the right
    // The gradient spans the image, not the arrow, so both arrows share one light from the upper
    // left.
    QLinearGradient shade(QPointF(4, 4), QPointF(36, 36));
    shade.setColorAt(0, QColor(70, 84, 112));
    shade.setColorAt(1, QColor(18, 24, 40));
    p.fillPath(arrow, shade);
    p.setPen(QPen(QColor(150, 170, 205, 200), 0.9));
    p.drawPath(arrow);
  }
  return image;
}

}  // namespace

const QImage& PairArrows() {
  // Drawn on the first call; the static keeps the returned reference valid for later callers.
  static const QImage arrows = Draw();
  return arrows;
}

}  // namespace thrannel
