/*
 * Paints hexagonal cells, with or without a stone, and shaded balls, and registers each picture by
 * name. AddCrossingGameArt gives the adder a name and a parameterless function for each one; these
 * functions call HexCell or PlayerBall, which paint on a fresh transparent image and share no
 * state. HexCell takes its outline from Hexagon and builds up ground, shadow, stone and rings in
 * that order, as later strokes cover earlier ones.
 */
#include "shell/art/art_crossing_games.h"

#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

namespace shell::art {
namespace {

// Points at the top and bottom; each slope takes a quarter of the height, so a box 17.5 high has
// upright sides of 8.75.
QPainterPath Hexagon(const QRectF& box) {
  const double quarter = box.height() / 4;
  QPainterPath hex;
  hex.moveTo(box.center().x(), box.top());
  hex.lineTo(box.right(), box.top() + quarter);
  hex.lineTo(box.right(), box.bottom() - quarter);
  hex.lineTo(box.center().x(), box.bottom());
  hex.lineTo(box.left(), box.bottom() - quarter);
  hex.lineTo(box.left(), box.top() + quarter);
  hex.closeSubpath();
  return hex;
}

// A light blue hexagon inside a green line, a stone of `stone` on it when valid, ringed in
// yellow when it belongs to the winning chain.
QImage HexCell(QColor stone, bool chain) {
  QImage image = BlankTransparent(kHexCellSize.width(), kHexCellSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The 1.2 pen reaches 0.6 beyond the path, so an inset of 0.75 keeps the outline inside the
  // image.
  const QRectF box(0.75, 0.75, kHexCellSize.width() - 1.5, kHexCellSize.height() - 1.5);
  const QPainterPath hex = Hexagon(box);
  p.setPen(QPen(QColor(30, 140, 60), 1.2));
  // A chain cell glows gold, so that the winning chain reads at a glance.
  p.setBrush(chain ? LitFromAbove(box.top(), box.bottom(), QColor(255, 248, 200), QColor(240, 196, 60))
                   : LitFromAbove(box.top(), box.bottom(), QColor(224, 240, 255), QColor(150, 196, 236)));
  p.drawPath(hex);
  if (!stone.isValid()) {
    // A faint dimple where a stone will sit.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 160, 40));
    p.drawEllipse(QRectF(6.5, 5, 9, 9));
    return image;
  }
  const QRectF disc(4.5, 3, 13, 13);
  SoftShadow(p, disc.translated(0.8, 1), 0.5);
  p.setPen(QPen(stone.darker(170), 0.8));
  p.setBrush(LitRound(disc, stone, {170, 0.55, 150}, 0.75));
  p.drawEllipse(disc);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(7.5, 5.5, 3.5, 2.6));
  if (chain) {
    // Without clearing the brush, the rings would fill over the stone. The dark ring spans radii
    // 8.3 to 9.1 and the yellow one, drawn after it, 6.8 to 8.6, which leaves a thin dark rim
    // outside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 80, 0), 0.8));
    p.drawEllipse(disc.adjusted(-2.2, -2.2, 2.2, 2.2));
    p.setPen(QPen(QColor(255, 220, 0), 1.8));
    p.drawEllipse(disc.adjusted(-1.2, -1.2, 1.2, 1.2));
  }
  return image;
}

QImage PlayerBall(QColor base) {
  QImage image = BlankTransparent(kPlayerBallSize.width(), kPlayerBallSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  ShadedBall(p, QRectF(1, 1, 18, 18), base);
  return image;
}

}  // namespace

void AddCrossingGameArt(const ArtAdder& add) {
  const QColor blue(30, 80, 230), red(220, 30, 35);
  // A default QColor is invalid, which HexCell takes as no stone.
  add(HexCellName(0), [] { return HexCell(QColor(), false); });
  add(HexCellName(1), [blue] { return HexCell(blue, false); });
  add(HexCellName(2), [red] { return HexCell(red, false); });
  add(HexCellName(3), [blue] { return HexCell(blue, true); });
  add(HexCellName(4), [red] { return HexCell(red, true); });
  add(PlayerBallName(0), [] { return PlayerBall(QColor(0, 200, 230)); });
  add(PlayerBallName(1), [] { return PlayerBall(QColor(250, 215, 20)); });
}

}  // namespace shell::art
