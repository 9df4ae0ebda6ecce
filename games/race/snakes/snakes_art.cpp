/*
 * Paints a token in layers from back to front: a soft shadow, the lit diamond, the bar across it
 * and the ball on top.
 */
#include "games/race/snakes/snakes_art.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

namespace snakes {

QImage BossToken() {
  using namespace shell::art;
  constexpr QColor kLavender(196, 176, 238), kBlue(36, 92, 220);
  QImage image = BlankTransparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  SoftShadow(p, QRectF(6, 26, 20, 5), 0.4);
  QPainterPath diamond;
  diamond.addPolygon(Regular(4, {16, 15.5}, 14.5, 90));
  diamond.closeSubpath();
  p.setPen(QPen(kLavender.darker(230), 1));
  p.setBrush(LitFromAbove(1, 30, kLavender.lighter(118), kLavender.darker(135)));
  p.drawPath(diamond);
  // The bar across, clipped to the diamond, with a lit upper edge.
  p.save();
  // The clip holds for the bar alone; restore() lifts it before the ball. The bar runs from 12.5
  // to 18.5, centred on the same height, 15.5, as the ball.
  p.setClipPath(diamond);
  const QRectF bar(0, 12.5, 32, 6);
  p.fillRect(bar, QColor(24, 24, 30));
  p.fillRect(QRectF(bar.left(), bar.top(), bar.width(), 1.2), QColor(120, 120, 140));
  p.restore();
  ShadedBall(p, QRectF(9, 8.5, 14, 14), kBlue);
  return image;
}

}  // namespace snakes
