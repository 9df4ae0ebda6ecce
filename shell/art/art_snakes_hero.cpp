/*
 * Paints a single token from back to front: shadow, two pillars, a silver diamond and the cut
 * stone on top. The order matters, because the frame's side tips reach over the pillars and the
 * stone must cover the frame's middle.
 */
#include "shell/art/art_snakes_hero.h"

#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

namespace shell::art {
namespace {

constexpr QColor kGemPurple(150, 48, 196);
constexpr QColor kPillarCyan(188, 238, 244);

void Pillar(QPainter& p, const QRectF& body) {
  QLinearGradient lit(body.topLeft(), body.topRight());
  lit.setColorAt(0, kPillarCyan.lighter(112));
  lit.setColorAt(0.35, kPillarCyan);
  lit.setColorAt(1, kPillarCyan.darker(140));
  p.setPen(QPen(kPillarCyan.darker(230), 0.9));
  p.setBrush(lit);
  p.drawRoundedRect(body, 1.5, 1.5);
  // Capital and base, a little wider than the shaft.
  p.setBrush(kPillarCyan.darker(112));
  // Each slab reaches 1 beyond its end of the shaft and 1.5 into it: a shaft from 6 to 26 gets
  // slabs at 5 to 7.5 and 24.5 to 27.
  for (double y : {body.top() - 1.0, body.bottom() - 1.5})
    p.drawRoundedRect(QRectF(body.left() - 1, y, body.width() + 2, 2.5), 1, 1);
}

// Frame and stone share the centre (16, 16), so their radii alone set the width of the silver
// border.
QPolygonF Diamond(double r) { return Regular(4, {16, 16}, r, 90); }

QImage SnakesHero() {
  QImage image = BlankTransparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  SoftShadow(p, QRectF(6, 27, 20, 4), 0.35);
  Pillar(p, QRectF(2, 6, 5, 20));
  Pillar(p, QRectF(25, 6, 5, 20));
  QPainterPath frame;
  frame.addPolygon(Diamond(14.5));
  frame.closeSubpath();
  QLinearGradient silver(QPointF(4, 2), QPointF(28, 30));
  silver.setColorAt(0, QColor(252, 253, 255));
  silver.setColorAt(0.45, QColor(198, 204, 216));
  silver.setColorAt(0.6, QColor(170, 178, 194));
  silver.setColorAt(1, QColor(104, 110, 130));
  p.setPen(QPen(QColor(64, 66, 84), 1));
  p.setBrush(silver);
  p.drawPath(frame);
  CutStone(p, Diamond(10.5), Diamond(4.8), kGemPurple);
  return image;
}

}  // namespace

void AddSnakesHeroArt(const ArtAdder& add) { add(kSnakesHeroArt, SnakesHero); }

}  // namespace shell::art
