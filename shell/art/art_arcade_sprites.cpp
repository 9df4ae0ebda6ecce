/*
 * Draws the small arcade sprites from plain shapes, each by one function working in sprite pixels
 * with the origin at the top left. The catalogue gets a name and a maker for each index; when run,
 * the maker has Sprite prepare a clear picture with a smoothing painter and hand it to the
 * function at that index in kPainters. As each painter serves a single picture, the drawing
 * functions leave its pen, brush and transform changed. Later shapes cover earlier ones, so the
 * order of drawing matters throughout.
 */
#include "shell/art/art_arcade_sprites.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "shell/art/art_lighting.h"

namespace shell {
namespace art {
namespace {

using Painter = void (*)(QPainter&);

QImage Sprite(Painter paint) {
  QImage image(kArcadeSpriteSize, kArcadeSpriteSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return image;
}

// Sets just the pen, which stays in force until the next setPen; parts without an outline
// therefore need Qt::NoPen first.
void Outlined(QPainter& p, QColor base, double width = 0.8) { p.setPen(QPen(base.darker(210), width)); }

void Flames(QPainter& p) {
  // A teardrop made of two mirrored curves from the tip to the base and back. The control points
  // pull wider than the curve goes: it reaches about 0.62 w to each side, so w = 5 gives a tongue
  // some 6 pixels wide. The inner colour is at the tip and the outer one at the base.
  const auto tongue = [&p](double x, double bottom, double w, double h, QColor outer, QColor inner) {
    QPainterPath path(QPointF(x, bottom - h));
    path.cubicTo(x + w * 0.9, bottom - h * 0.55, x + w * 0.75, bottom, x, bottom);
    path.cubicTo(x - w * 0.75, bottom, x - w * 0.9, bottom - h * 0.55, x, bottom - h);
    QLinearGradient fill(x, bottom - h, x, bottom);
    fill.setColorAt(0, inner);
    fill.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
  };
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 40, 20, 120));
  p.drawEllipse(QRectF(2, 12.5, 12, 3));
  // Back to front: the two side tongues, the tall middle one, then the small bright core over it.
  tongue(4.5, 15, 3.5, 10, QColor(200, 40, 10), QColor(255, 150, 30));
  tongue(11.5, 15, 3.5, 11, QColor(200, 40, 10), QColor(255, 150, 30));
  tongue(8, 15, 5, 15, QColor(230, 60, 10), QColor(255, 200, 40));
  tongue(8, 15, 2.6, 8, QColor(255, 170, 30), QColor(255, 250, 190));
}

// The player, a round little figure with a cap, looking right; the left one is its mirror.
void PlayerRight(QPainter& p) {
  const QColor shirt(40, 110, 220);
  Outlined(p, shirt);
  p.setBrush(LitFromAbove(8, 15, shirt.lighter(140), shirt.darker(130)));
  p.drawRoundedRect(QRectF(3.5, 8.5, 9, 6.5), 3, 3);
  const QColor skin(250, 204, 160);
  Outlined(p, skin);
  p.setBrush(LitRound(QRectF(3.5, 1.5, 9, 8), skin, {118, 0.5, 125}, 0.7));
  p.drawEllipse(QRectF(3.5, 1.5, 9, 8));
  const QColor cap(220, 40, 40);
  p.setPen(Qt::NoPen);
  p.setBrush(cap);
  // Chord angles count in sixteenths of a degree, counter-clockwise from the right, so this is the
  // upper half of the ellipse, with its flat edge at y = 4.3.
  p.drawChord(QRectF(3.5, 0.8, 9, 7), 0, 180 * 16);
  // The peak runs to x = 14, past the head's edge at 12.5; with the eye it shows which way the
  // figure looks.
  p.drawRect(QRectF(8, 3.6, 6, 1.2));
  p.setBrush(QColor(30, 30, 40));
  p.drawEllipse(QRectF(9.6, 5, 1.6, 1.8));
  p.setBrush(QColor(60, 40, 30));
  p.drawRect(QRectF(5, 14.6, 2.2, 1.4));
  p.drawRect(QRectF(9, 14.6, 2.2, 1.4));
}

void PlayerLeft(QPainter& p) {
  // Together the two steps map x to 16 - x, so the peak at 8 to 14 lands at 2 to 8. The move has
  // to come first: the other way round, the figure would fall outside the picture. The shading is
  // mirrored along with the shapes.
  p.translate(kArcadeSpriteSize, 0);
  p.scale(-1, 1);
  PlayerRight(p);
}

void Chicken(QPainter& p) {
  // The bone comes before the meat, which hides its upper end at (10, 10).
  p.setPen(QPen(QColor(200, 200, 190), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 245, 235));
  p.drawEllipse(QRectF(12.5, 11.5, 3, 3));
  const QColor meat(190, 100, 40);
  Outlined(p, meat);
  p.setBrush(LitRound(QRectF(1, 1, 11, 11), meat, {140, 0.5, 140}, 0.7));
  p.drawEllipse(QRectF(1, 1.5, 11, 10));
}

void Cherries(QPainter& p) {
  p.setPen(QPen(QColor(60, 130, 40), 1.1));
  p.setBrush(Qt::NoBrush);
  // Both stalks meet at (10, 1.5), and their lower ends lie inside the cherries drawn over them.
  p.drawLine(QPointF(4.5, 9), QPointF(10, 1.5));
  p.drawLine(QPointF(11.5, 10), QPointF(10, 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 160, 50));
  p.drawEllipse(QRectF(10, 1, 5, 2.5));
  const QColor red(210, 20, 40);
  for (const QRectF& round : {QRectF(1, 8, 7, 7), QRectF(8.5, 8.5, 7, 7)}) {
    Outlined(p, red);
    p.setBrush(LitRound(round, red, {160, 0.5, 150}, 0.7));
    p.drawEllipse(round);
  }
}

void IceCream(QPainter& p) {
  const QColor cone(215, 160, 80);
  Outlined(p, cone);
  p.setBrush(LitFromAbove(7, 16, cone.lighter(120), cone.darker(120)));
  p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(12.5, 7.5), QPointF(8, 15.5)}));
  const QColor scoop(250, 150, 190);
  Outlined(p, scoop);
  // The scoop reaches down to y = 9.5 and so covers the cone's straight top edge at 7.5.
  p.setBrush(LitRound(QRectF(2.5, 0.5, 11, 9), scoop, {125, 0.5, 130}, 0.7));
  p.drawEllipse(QRectF(2.5, 0.5, 11, 9));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 20, 40));
  p.drawEllipse(QRectF(7, 0, 3, 3));
}

void Pizza(QPainter& p) {
  const QColor cheese(250, 200, 60);
  Outlined(p, cheese);
  p.setBrush(LitFromAbove(1, 15, cheese.lighter(115), cheese.darker(115)));
  p.drawPolygon(QPolygonF({QPointF(1.5, 3), QPointF(14.5, 3), QPointF(8, 15.5)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 120, 50));
  p.drawRoundedRect(QRectF(0.5, 1, 15, 3.2), 1.6, 1.6);
  p.setBrush(QColor(200, 40, 30));
  for (const QPointF& at : {QPointF(5.5, 6.5), QPointF(10, 7), QPointF(8, 10.5)}) p.drawEllipse(at, 1.3, 1.3);
}

void Can(QPainter& p) {
  const QColor tin(220, 30, 40);
  Outlined(p, tin);
  // The shading runs across the can, brightest at 0.3 of the way (x = 6), which makes the flat
  // rectangle look round.
  QLinearGradient side(3, 0, 13, 0);
  side.setColorAt(0, tin.darker(120));
  side.setColorAt(0.3, tin.lighter(150));
  side.setColorAt(1, tin.darker(150));
  p.setBrush(side);
  p.drawRoundedRect(QRectF(3.5, 1.5, 9, 14), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawRect(QRectF(4, 7, 8, 2.2));
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(4.5, 1.5, 7, 1.3));
}

void Carrot(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 160, 50));
  p.drawEllipse(QRectF(9.5, 0.5, 3, 6));
  p.drawEllipse(QRectF(11, 2, 5, 3));
  const QColor orange(240, 120, 20);
  Outlined(p, orange);
  p.setBrush(LitFromAbove(3, 15, orange.lighter(125), orange.darker(120)));
  p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(13, 8), QPointF(1.5, 15)}));
}

void Sausage(QPainter& p) {
  const QColor skin(170, 60, 40);
  // With the origin in the middle of the sprite, the sausage is drawn lying flat and turned about
  // its centre; a negative angle lifts the right end. The shading and the light streak turn with
  // it.
  p.translate(8, 8);
  p.rotate(-35);
  Outlined(p, skin);
  p.setBrush(LitFromAbove(-3, 3, skin.lighter(150), skin.darker(130)));
  p.drawRoundedRect(QRectF(-7.5, -3, 15, 6), 3, 3);
  p.setPen(QPen(QColor(255, 220, 200, 150), 0.8));
  p.drawLine(QPointF(-4, -1.5), QPointF(3, -1.5));
}

void HotDog(QPainter& p) {
  const QColor bun(225, 160, 80);
  Outlined(p, bun);
  p.setBrush(LitFromAbove(6, 14, bun.lighter(125), bun.darker(120)));
  p.drawRoundedRect(QRectF(0.5, 7.5, 15, 6.5), 3.2, 3.2);
  const QColor sausage(190, 70, 45);
  Outlined(p, sausage);
  p.setBrush(LitFromAbove(5, 10, sausage.lighter(140), sausage));
  p.drawRoundedRect(QRectF(0.5, 5.5, 15, 4.5), 2.2, 2.2);
  p.setPen(QPen(QColor(250, 220, 30), 1.1));
  p.setBrush(Qt::NoBrush);
  QPainterPath zigzag(QPointF(2.5, 7.5));
  // Odd steps go up to y = 6.5 and even ones down to 8.2, ending at x = 13.5, within the sausage's
  // length.
  for (int i = 1; i <= 5; ++i) zigzag.lineTo(2.5 + i * 2.2, i % 2 ? 6.5 : 8.2);
  p.drawPath(zigzag);
}

void Hamburger(QPainter& p) {
  const QColor bun(225, 150, 60);
  Outlined(p, bun);
  p.setBrush(LitRound(QRectF(1, 1, 14, 12), bun, {135, 0.5, 120}, 0.7));
  // The dome is cut off flat at y = 7.5, and the lettuce from 7 to 9 hides the cut.
  p.drawChord(QRectF(1, 1.5, 14, 12), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 190, 50));
  p.drawRoundedRect(QRectF(0.5, 7, 15, 2), 1, 1);
  p.setBrush(QColor(110, 55, 30));
  p.drawRoundedRect(QRectF(1, 8.8, 14, 2.8), 1.3, 1.3);
  Outlined(p, bun);
  p.setBrush(bun.darker(105));
  p.drawRoundedRect(QRectF(1.5, 11.5, 13, 3.5), 1.6, 1.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 245, 220));
  for (const QPointF& at : {QPointF(5, 4), QPointF(8.5, 3), QPointF(11, 4.5)}) p.drawEllipse(at, 0.7, 0.45);
}

void Banana(QPainter& p) {
  const QColor yellow(250, 215, 50);
  QPainterPath path(QPointF(2, 2.5));
  // Down along the outer curve to the tip at (15.5, 8), then back along the inner one; closing the
  // path makes the blunt upper end, which the stalk is drawn over.
  path.cubicTo(QPointF(0, 14), QPointF(11, 17), QPointF(15.5, 8));
  path.cubicTo(QPointF(10, 11), QPointF(6, 8.5), QPointF(5.5, 2));
  path.closeSubpath();
  Outlined(p, yellow);
  p.setBrush(LitFromAbove(3, 15, yellow.lighter(115), yellow.darker(120)));
  p.drawPath(path);
  p.setPen(QPen(QColor(100, 70, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.6, 2.6), QPointF(3.6, 1.3));
}

// The position in this list is the sprite's index, so "ulmarsk/bp/3" is drawn by Chicken. Raising
// the count without adding a painter still compiles, but leaves a null pointer that Sprite would
// call.
constexpr std::array<Painter, kArcadeSpriteCount> kPainters{Flames,  PlayerLeft, PlayerRight, Chicken, Cherries,
                                                            IceCream, Pizza,     Can,         Carrot,  Sausage,
                                                            HotDog,  Hamburger,  Banana};

}  // namespace

void AddArcadeSpriteArt(const ArtAdder& add) {
  // The index is captured by value, since a maker can outlive the loop.
  for (int i = 0; i < kArcadeSpriteCount; ++i)
    add(ArcadeSpriteName(i), [i] { return Sprite(kPainters[static_cast<std::size_t>(i)]); });
}

}  // namespace art

// The index is not checked: 13 gives a well-formed name that AddArcadeSpriteArt does not add.
QString ArcadeSpriteName(int index) { return QStringLiteral("ulmarsk/bp/%1").arg(index); }

}  // namespace shell
