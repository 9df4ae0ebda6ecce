/*
 * Builds the gradients that shade round shapes, tiles and shadows. LitSpot turns the shared light
 * position, a fraction of width and height, into a point in a given box, and both round gradients
 * take their three stops from one helper.
 */
#include "shell/art/art_lighting.h"

namespace shell::art {
namespace {

void SetShades(QGradient& g, QColor base, Shades shades) {
  g.setColorAt(0, base.lighter(shades.lighter));
  g.setColorAt(shades.mid, base);
  g.setColorAt(1, base.darker(shades.darker));
}

}  // namespace

QPointF LitSpot(const QRectF& box) {
  return {box.left() + box.width() * kLightFrom.x(), box.top() + box.height() * kLightFrom.y()};
}

QRadialGradient LitRound(const QRectF& round, QColor base, Shades shades, double reach) {
  QRadialGradient g(round.center(), round.width() * reach, LitSpot(round));
  SetShades(g, base, shades);
  return g;
}

QRadialGradient LitGradient(QPointF centre, double radius, QColor base, Shades shades) {
  // Moves the whole gradient to the upper left instead of giving it a focal point: radius 10 moves
  // it by (-3.5, -4) and widens it to 13.
  QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  SetShades(g, base, shades);
  return g;
}

QLinearGradient LitFromAbove(double top, double bottom, QColor light, QColor dark) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  return g;
}

void LightTile(QPainter& p, const QRect& area, QColor tint) {
  // QRect::bottom() is one less than top plus height, so the sum is used to reach the true lower
  // edge.
  p.fillRect(area, LitFromAbove(area.top(), area.top() + area.height(), tint.lighter(118), tint.darker(112)));
  QRadialGradient glow(LitSpot(area), area.width() * 0.7);
  glow.setColorAt(0, QColor(255, 255, 255, 90));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(area, glow);
}

void SoftShadow(QPainter& p, const QRectF& under, double strength) {
  QRadialGradient g(under.center(), under.width() / 2);
  // Strength scales the opacity: 0.8 gives 88 at the centre and 40 at 0.7 of the radius.
  g.setColorAt(0, QColor(0, 0, 0, int(110 * strength)));
  g.setColorAt(0.7, QColor(0, 0, 0, int(50 * strength)));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(under);
}

}  // namespace shell::art
