// The 42 faces of the two tile sets. Classic faces are ivory with shaded, ornamented signs and
// serif numerals; Simple faces are white with flat signs and bold sans numerals. Both keep the
// signs large enough to read at four fifths of their size, as the board shows them.
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

#include "games/tiles/mahjong/mahjong_tile_art.h"

namespace mahjong {
namespace {

// The palette of one tile set. flat also selects the plain branch in the drawing functions; crease
// colours the left and lower edges, outline the upper and right ones.
struct Look {
  bool flat;
  QColor groundTop, groundBottom, outline, crease;
  QColor red, green, blue, ink;
};

// Both palettes are built on first use and live until the program ends, so the returned reference
// stays valid. The values are positional and must follow the member order of Look.
const Look& LookOf(TileSet set) {
  static const Look classic{false,         QColor(254, 250, 238), QColor(236, 226, 200), QColor(62, 48, 32),
                            QColor(196, 182, 150), QColor(190, 28, 30),   QColor(22, 122, 64),
                            QColor(26, 66, 156),   QColor(24, 30, 70)};
  static const Look simple{true,          QColor(252, 252, 250), QColor(242, 243, 246), QColor(70, 74, 90),
                           QColor(200, 203, 212), QColor(230, 58, 48),   QColor(34, 160, 84),
                           QColor(36, 104, 214),  QColor(34, 40, 64)};
  return set == TileSet::Classic ? classic : simple;
}

// The sign area of a face, inside its outline and highlight.
constexpr QRectF kContent{5, 5, 44, 58};

// Turns fractions of the sign area into face pixels: At(0.5, 0.5) is (5 + 22, 5 + 29) = (27, 34),
// the middle of the 54 by 68 face.
QPointF At(double nx, double ny) { return {kContent.x() + nx * kContent.width(), kContent.y() + ny * kContent.height()}; }

// The size is set in pixels, not points, so numerals keep their proportion to the face whatever
// the resolution of the paint device.
QFont NumeralFont(const Look& look, int pixels) {
  QFont f(look.flat ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif"));
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

// The face is lit from the upper left: a glow in that corner fading across the face, a raised
// rim bright along the top and left and in shade along the right and bottom.
void Ground(QPainter& p, const Look& look) {
  QLinearGradient g(0, 0, 40, 68);
  g.setColorAt(0, look.groundTop);
  g.setColorAt(1, look.groundBottom);
  p.fillRect(QRect(0, 0, 54, 68), g);
  // The glow is centred near the upper left corner and fades to nothing 46 pixels away, so the
  // lower right keeps the plain gradient.
  QRadialGradient glow(QPointF(10, 8), 46);
  glow.setColorAt(0, QColor(255, 255, 255, look.flat ? 110 : 140));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRect(0, 0, 54, 68), glow);
  const QColor light(255, 255, 255, 210), lightSoft(255, 255, 255, 90);
  // The shade is the crease at three fifths of its strength: for Classic 196, 182, 150 become 117,
  // 109, 90. Multiplying before dividing keeps the integer result from falling to 0.
  const QColor shade(look.crease.red() * 3 / 5, look.crease.green() * 3 / 5, look.crease.blue() * 3 / 5, 70);
  const QColor shadeSoft(shade.red(), shade.green(), shade.blue(), 30);
  // The rim starts one pixel in, because the outermost pixels are taken by the crease and outline
  // below. A second, fainter line inside each edge softens it.
  p.fillRect(QRect(1, 1, 52, 1), light);
  p.fillRect(QRect(1, 1, 1, 66), light);
  p.fillRect(QRect(2, 2, 50, 1), lightSoft);
  p.fillRect(QRect(2, 2, 1, 64), lightSoft);
  p.fillRect(QRect(52, 2, 1, 65), shade);
  p.fillRect(QRect(2, 66, 51, 1), shade);
  p.fillRect(QRect(51, 3, 1, 63), shadeSoft);
  p.fillRect(QRect(3, 65, 49, 1), shadeSoft);
  // The face meets the tile's thickness on its left and lower sides, the air on the others.
  p.fillRect(QRect(0, 0, 1, 68), look.crease);
  p.fillRect(QRect(0, 67, 54, 1), look.crease);
  // Painted after the crease, so the outline wins the two corners they share, at the upper left
  // and lower right.
  p.fillRect(QRect(0, 0, 54, 1), look.outline);
  p.fillRect(QRect(53, 0, 1, 68), look.outline);
}

// Builds a dot from ever smaller circles painted over each other, so the order from large to small
// must be kept. The pen is left switched off for the caller.
void Disc(QPainter& p, QPointF c, double r, QColor col, const Look& look) {
  p.setPen(Qt::NoPen);
  if (look.flat) {
    p.setBrush(col);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, r * 0.52, r * 0.52);
    p.setBrush(col);
    p.drawEllipse(c, r * 0.28, r * 0.28);
    return;
  }
  // The gradient's centre sits up and to the left of the dot's, which puts the bright spot on the
  // side the face is lit from.
  QRadialGradient shade(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
  shade.setColorAt(0, col.lighter(150));
  shade.setColorAt(1, col.darker(130));
  p.setBrush(shade);
  p.drawEllipse(c, r, r);
  // Ground colour out to 0.74 r leaves a shaded outer ring; the next circle, at 0.58 r, restores
  // the shaded core.
  p.setBrush(look.groundTop);
  p.drawEllipse(c, r * 0.74, r * 0.74);
  p.setBrush(shade);
  p.drawEllipse(c, r * 0.58, r * 0.58);
  // With the radii used by Dots, the faces 1 to 6 get notches and 7 to 9, at 6.6 or 7, do not.
  if (r >= 8) {  // a ring of ivory notches on the bigger dots
    p.setBrush(look.groundTop);
    for (int k = 0; k < 8; ++k) {
      const double a = k * std::numbers::pi / 4;
      // At 0.87 r the notches sit in the middle of the outer ring: they span 0.78 r to 0.96 r, and
      // the ring runs from 0.74 r to r.
      p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.87, r * 0.09, r * 0.09);
    }
  }
  p.setBrush(look.groundTop);
  p.drawEllipse(c, r * 0.2, r * 0.2);
}

// x and y are fractions of the sign area, to be passed through At.
struct Spot {
  double x, y;
  int colour;  // 0 green, 1 red, 2 blue
};

// Whatever is neither 1 nor 2 comes out green.
QColor Colour(const Look& look, int k) { return k == 1 ? look.red : k == 2 ? look.blue : look.green; }

// The tables are indexed by the digit itself, hence the unused entry 0. n is not checked and must
// lie within 0 to 9.
void Dots(QPainter& p, int n, const Look& look) {
  static const std::array<std::vector<Spot>, 10> kSpots{{
      {},
      {{0.5, 0.5, 1}},
      {{0.5, 0.25, 0}, {0.5, 0.75, 2}},
      {{0.2, 0.17, 2}, {0.5, 0.5, 1}, {0.8, 0.83, 0}},
      {{0.27, 0.26, 2}, {0.73, 0.26, 0}, {0.27, 0.74, 0}, {0.73, 0.74, 2}},
      {{0.24, 0.2, 2}, {0.76, 0.2, 0}, {0.5, 0.5, 1}, {0.24, 0.8, 0}, {0.76, 0.8, 2}},
      {{0.27, 0.18, 0}, {0.73, 0.18, 0}, {0.27, 0.5, 1}, {0.73, 0.5, 1}, {0.27, 0.82, 1}, {0.73, 0.82, 1}},
      {{0.18, 0.11, 0}, {0.5, 0.24, 0}, {0.82, 0.37, 0}, {0.27, 0.63, 1}, {0.73, 0.63, 1}, {0.27, 0.88, 1},
       {0.73, 0.88, 1}},
      {{0.27, 0.12, 2}, {0.73, 0.12, 2}, {0.27, 0.375, 2}, {0.73, 0.375, 2}, {0.27, 0.625, 2}, {0.73, 0.625, 2},
       {0.27, 0.88, 2}, {0.73, 0.88, 2}},
      {{0.18, 0.16, 2}, {0.5, 0.16, 2}, {0.82, 0.16, 2}, {0.18, 0.5, 1}, {0.5, 0.5, 1}, {0.82, 0.5, 1},
       {0.18, 0.84, 0}, {0.5, 0.84, 0}, {0.82, 0.84, 0}},
  }};
  // The radii are fitted to the spacing above. On the nine, columns are 0.32 * 44 = 14.08 pixels
  // apart and a dot is 14 wide, so a larger radius would make the dots overlap.
  static constexpr std::array<double, 10> kRadius{0, 18, 11.5, 9, 9.5, 8.5, 8, 6.6, 6.6, 7};
  for (const Spot& s : kSpots[static_cast<std::size_t>(n)])
    Disc(p, At(s.x, s.y), kRadius[static_cast<std::size_t>(n)], Colour(look, s.colour), look);
  // With its pen the wreath covers radii 20.2 to 21.8, clear of the dot at 18 and just inside the
  // sign area, which is 22 to each side. The empty brush keeps it from painting over the dot.
  if (n == 1 && !look.flat) {  // the single dot wears a wreath
    p.setPen(QPen(look.green, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(At(0.5, 0.5), 21, 21);
  }
}

// c is the middle of the rod and length is in pixels, unlike the fractions that place it.
void Stick(QPainter& p, QPointF c, double length, QColor col, const Look& look) {
  const double w = 6.5;
  const QRectF rod(c.x() - w / 2, c.y() - length / 2, w, length);
  p.setPen(Qt::NoPen);
  if (look.flat) {
    p.setBrush(col);
    p.drawRoundedRect(rod, 2.5, 2.5);
    // A white band across the middle stands in for the knots of the shaded rod.
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(rod.x() + 1, c.y() - 0.6, w - 2, 1.2));
    return;
  }
  // The gradient runs only across the rod; its light stop at 0.4, left of the middle, makes the
  // rod look round.
  QLinearGradient g(rod.left(), 0, rod.right(), 0);
  g.setColorAt(0, col.darker(150));
  g.setColorAt(0.4, col.lighter(150));
  g.setColorAt(1, col.darker(140));
  p.setBrush(g);
  p.drawRoundedRect(rod, 3, 3);
  // Knots at both ends and in the middle.
  p.setBrush(col.darker(170));
  // A knot is 2.2 high and stands out 0.8 on either side. The outer two are centred 1.5 from the
  // ends, so they stay 0.4 inside the rod.
  for (double y : {rod.top() + 1.5, c.y(), rod.bottom() - 1.5})
    p.drawRoundedRect(QRectF(rod.x() - 0.8, y - 1.1, w + 1.6, 2.2), 1, 1);
}

// x and y are fractions for At, but length is in pixels; colour uses the codes of Spot.
struct Rod {
  double x, y, length;
  int colour;
};

void BambooShoot(QPainter& p, const Look& look) {
  // A tall shoot with two leaves and a red bud.
  Stick(p, At(0.5, 0.56), 40, look.green, look);
  p.setPen(Qt::NoPen);
  p.setBrush(look.flat ? look.green : look.green.lighter(120));
  // side mirrors the leaf by changing the sign of the x offsets only. The tips end 20 pixels from
  // the middle, at 7 and 47, inside the sign area of 5 to 49.
  for (int side : {-1, 1}) {
    QPainterPath leaf;
    const QPointF base = At(0.5, 0.36);
    leaf.moveTo(base);
    leaf.cubicTo(base + QPointF(side * 8, -12), base + QPointF(side * 16, -12), base + QPointF(side * 20, -4));
    leaf.cubicTo(base + QPointF(side * 14, -4), base + QPointF(side * 6, -2), base);
    p.drawPath(leaf);
  }
  p.setBrush(look.red);
  // The bud reaches down to about 18 and the rod begins at about 17.5, so the two just join.
  p.drawEllipse(At(0.5, 0.12), 4.5, 6);
}

void Bamboos(QPainter& p, int n, const Look& look) {
  // The single bamboo has its own picture, so entry 1 of the table below is left empty like entry
  // 0.
  if (n == 1) return BambooShoot(p, look);
  // Lengths go with the number of rows. Two rows lie 0.46 * 58 = 26.7 pixels apart and take rods
  // of 24; three rows about 19 apart take 15 or 16. Longer rods would run into each other.
  static const std::array<std::vector<Rod>, 10> kRods{{
      {},
      {},
      {{0.5, 0.27, 24, 0}, {0.5, 0.73, 24, 2}},
      {{0.5, 0.27, 24, 0}, {0.3, 0.73, 24, 2}, {0.7, 0.73, 24, 2}},
      {{0.3, 0.27, 24, 0}, {0.7, 0.27, 24, 2}, {0.3, 0.73, 24, 2}, {0.7, 0.73, 24, 0}},
      {{0.2, 0.26, 24, 0}, {0.8, 0.26, 24, 2}, {0.5, 0.5, 24, 1}, {0.2, 0.74, 24, 2}, {0.8, 0.74, 24, 0}},
      {{0.2, 0.27, 24, 0}, {0.5, 0.27, 24, 0}, {0.8, 0.27, 24, 0}, {0.2, 0.73, 24, 2}, {0.5, 0.73, 24, 2},
       {0.8, 0.73, 24, 2}},
      {{0.5, 0.15, 15, 1}, {0.2, 0.5, 16, 0}, {0.5, 0.5, 16, 2}, {0.8, 0.5, 16, 0}, {0.2, 0.84, 16, 2},
       {0.5, 0.84, 16, 0}, {0.8, 0.84, 16, 2}},
      {{0.13, 0.27, 24, 0}, {0.38, 0.27, 24, 2}, {0.62, 0.27, 24, 2}, {0.87, 0.27, 24, 0}, {0.13, 0.73, 24, 2},
       {0.38, 0.73, 24, 0}, {0.62, 0.73, 24, 0}, {0.87, 0.73, 24, 2}},
      {{0.2, 0.17, 16, 0}, {0.5, 0.17, 16, 1}, {0.8, 0.17, 16, 2}, {0.2, 0.5, 16, 0}, {0.5, 0.5, 16, 1},
       {0.8, 0.5, 16, 2}, {0.2, 0.83, 16, 0}, {0.5, 0.83, 16, 1}, {0.8, 0.83, 16, 2}},
  }};
  for (const Rod& r : kRods[static_cast<std::size_t>(n)])
    Stick(p, At(r.x, r.y), r.length, Colour(look, r.colour), look);
}

// Our sign for the Cracks: a string of three holed coins.
void CoinSign(QPainter& p, QPointF c, double r, const Look& look) {
  p.setPen(Qt::NoPen);
  for (int k = -1; k <= 1; ++k) {
    // The middle coin is raised and the outer two lowered. For r = 10 the centres are 11.5 apart
    // across and 4.5 in height, closer than two radii of 7.2, so each later coin overlaps the one
    // before.
    const QPointF at = c + QPointF(k * r * 1.15, k == 0 ? -r * 0.25 : r * 0.2);
    // A factor of 100 leaves the colour unchanged, so on the flat look the rim merges with the
    // coin.
    p.setBrush(look.red.darker(look.flat ? 100 : 125));
    p.drawEllipse(at, r * 0.72, r * 0.72);
    p.setBrush(look.flat ? look.red : look.red.lighter(120));
    p.drawEllipse(at, r * 0.6, r * 0.6);
    // The hole is painted in the ground colour rather than cut out, which is why it comes after
    // both circles.
    p.setBrush(look.groundTop);
    p.drawRect(QRectF(at.x() - r * 0.18, at.y() - r * 0.18, r * 0.36, r * 0.36));
  }
}

void Cracks(QPainter& p, int n, const Look& look) {
  p.setFont(NumeralFont(look, look.flat ? 32 : 31));
  p.setPen(look.ink);
  p.drawText(QRectF(2, 2, 50, 38), Qt::AlignCenter, QString::number(n));
  CoinSign(p, QPointF(27, 52), 10, look);
}

// n runs from 1 to 4 and is used as n - 1 in both tables, which must keep the same order of winds.
// It is not checked here.
void Winds(QPainter& p, int n, const Look& look) {
  static constexpr std::array<char, 4> kLetters{'N', 'S', 'E', 'W'};
  static constexpr std::array<double, 4> kHeading{-90, 90, 0, 180};  // degrees, screen y down
  p.setFont(NumeralFont(look, 32));
  p.setPen(look.ink);
  p.drawText(QRectF(2, 2, 50, 40), Qt::AlignCenter, QString(QChar(kLetters[static_cast<std::size_t>(n - 1)])));
  // A compass needle pointing the wind's way, the point in red.
  p.save();
  p.translate(27, 52);
  // The needle is drawn pointing right, and a positive angle turns clockwise on screen: 90 points
  // it down for S, -90 up for N.
  p.rotate(kHeading[static_cast<std::size_t>(n - 1)]);
  p.setPen(Qt::NoPen);
  p.setBrush(look.red);
  p.drawPolygon(QPolygonF({QPointF(11, 0), QPointF(0, -4), QPointF(0, 4)}));
  p.setBrush(look.ink);
  p.drawPolygon(QPolygonF({QPointF(-11, 0), QPointF(0, -4), QPointF(0, 4)}));
  p.setBrush(look.groundTop);
  p.drawEllipse(QPointF(0, 0), 1.6, 1.6);
  p.restore();
}

// Returns a closed tongue standing on base with its tip h above it. The control points differ on
// the two sides, so the tongue is not symmetrical; w scales the bulge and is not the exact width.
QPainterPath Flame(QPointF base, double h, double w) {
  QPainterPath f;
  const QPointF top = base - QPointF(0, h);
  f.moveTo(top);
  f.cubicTo(top + QPointF(w * 0.2, h * 0.3), base + QPointF(w * 0.7, -h * 0.35), base);
  f.cubicTo(base + QPointF(-w * 0.7, -h * 0.35), top + QPointF(-w * 0.5, h * 0.45), top);
  return f;
}

void Dragons(QPainter& p, int n, const Look& look) {
  p.setPen(Qt::NoPen);
  if (n == 1) {  // red: a flame of three tongues
    const QColor hot = look.flat ? QColor(255, 180, 40) : QColor(250, 196, 70);
    p.setBrush(look.red);
    p.drawPath(Flame(QPointF(27, 58), 46, 30));
    p.drawPath(Flame(QPointF(15, 58), 24, 14));
    p.drawPath(Flame(QPointF(39, 58), 26, 14));
    // The bright core goes on last, over the red tongues; at 22 high against 46 it leaves red
    // showing above it.
    p.setBrush(hot);
    p.drawPath(Flame(QPointF(27, 57), 22, 14));
    return;
  }
  if (n == 2) {  // green: a jade disc with four leaves
    const QPointF c(27, 34);
    p.setBrush(look.green);
    p.drawEllipse(c, 20, 20);
    p.setBrush(look.flat ? QColor(255, 255, 255) : look.green.lighter(185));
    for (int k = 0; k < 4; ++k) {
      p.save();
      p.translate(c);
      // The 45 degrees put the leaves on the diagonals. A leaf spans 0.5 to 17.5 pixels from the
      // centre, so it stays within the disc of 20.
      p.rotate(45 + 90 * k);
      p.drawEllipse(QPointF(0, -9), 4.5, 8.5);
      p.restore();
    }
    p.setBrush(look.green.darker(140));
    p.drawEllipse(c, 4, 4);
    return;
  }
  // blue: a double frame with knotted corners
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(look.blue, 3));
  p.drawRect(QRectF(9, 9, 36, 50));
  p.setPen(QPen(look.blue, 1.5));
  p.drawRect(QRectF(15, 15, 24, 38));
  p.setPen(Qt::NoPen);
  p.setBrush(look.blue);
  // The corner squares reach 4 pixels beyond the frame, which takes them exactly to the edges of
  // the sign area: 5 and 49 across, 5 and 63 down.
  for (QPointF k : {QPointF(9, 9), QPointF(45, 9), QPointF(9, 59), QPointF(45, 59)})
    p.drawRect(QRectF(k.x() - 4, k.y() - 4, 8, 8));
}

void CornerNumber(QPainter& p, int n, QColor colour) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRectF(38, 3, 13, 13), Qt::AlignCenter, QString::number(n));
}

// Draws count ellipses evenly around c, the first one straight above it and then turned clockwise
// by turn degrees. along is the distance from c to an ellipse's middle. Pen and brush are the
// caller's.
void Petals(QPainter& p, QPointF c, int count, double along, double rx, double ry, double turn) {
  for (int k = 0; k < count; ++k) {
    // Without the save and restore the shifts and turns of successive petals would add up.
    p.save();
    p.translate(c);
    // 360.0 keeps the division in floating point: sixteen petals stand 22.5 degrees apart, not 22.
    p.rotate(turn + 360.0 * k / count);
    p.drawEllipse(QPointF(0, -along), rx, ry);
    p.restore();
  }
}

void Flowers(QPainter& p, int n, const Look& look) {
  const QColor stem = look.green;
  p.setPen(Qt::NoPen);
  switch (n) {
    case 1: {  // bamboo sprig
      p.setPen(QPen(stem.darker(120), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(16, 62), QPointF(34, 12));
      p.setPen(Qt::NoPen);
      p.setBrush(stem);
      // A triple is a starting point and an angle. The leaf is laid along the turned x axis, from
      // 1 pixel behind that point to 19 beyond it.
      for (auto [x, y, a] : {std::array<double, 3>{29, 26, -50}, {24, 40, 230}, {31, 44, -20}, {20, 52, 200}}) {
        p.save();
        p.translate(x, y);
        p.rotate(a);
        p.drawEllipse(QPointF(9, 0), 10, 2.8);
        p.restore();
      }
      break;
    }
    case 2: {  // plum blossom on a twig
      p.setPen(QPen(QColor(110, 70, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 60), QPointF(30, 34));
      p.drawLine(QPointF(22, 44), QPointF(14, 30));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(232, 96, 140));
      Petals(p, QPointF(30, 30), 5, 7, 6, 6, 0);
      p.setBrush(QColor(250, 190, 60));
      p.drawEllipse(QPointF(30, 30), 3.5, 3.5);
      p.setBrush(QColor(240, 150, 180));
      Petals(p, QPointF(14, 27), 5, 3.5, 3, 3, 20);
      break;
    }
    case 3: {  // chrysanthemum
      p.setPen(QPen(stem, 2.5));
      p.drawLine(QPointF(27, 40), QPointF(27, 63));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(236, 140, 20));
      Petals(p, QPointF(27, 28), 16, 10, 2.6, 7, 0);
      p.setBrush(QColor(250, 200, 40));
      // Twelve petals stand 30 degrees apart, so a turn of 15 is half a step. They reach 11 pixels
      // out and the outer ring 17, which leaves its tips visible.
      Petals(p, QPointF(27, 28), 12, 6, 2.2, 5, 15);
      p.setBrush(QColor(180, 90, 20));
      p.drawEllipse(QPointF(27, 28), 3.5, 3.5);
      break;
    }
    default: {  // orchid
      p.setPen(QPen(stem, 2.2, Qt::SolidLine, Qt::RoundCap));
      // Without a brush the two paths are stroked as open curves; with one, Qt would close and
      // fill them.
      p.setBrush(Qt::NoBrush);
      QPainterPath leaf1, leaf2;
      leaf1.moveTo(24, 63);
      leaf1.cubicTo(20, 48, 12, 40, 6, 36);
      leaf2.moveTo(28, 63);
      leaf2.cubicTo(34, 50, 42, 44, 48, 44);
      p.drawPath(leaf1);
      p.drawPath(leaf2);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(150, 70, 180));
      Petals(p, QPointF(27, 28), 3, 8, 5, 9, 0);
      p.setBrush(QColor(200, 140, 220));
      // Two petals from a turn of 120 stand at 120 and 300 degrees: one lies on a petal of the
      // larger three, the other between two of them.
      Petals(p, QPointF(27, 28), 2, 6, 3.5, 7, 60 + 60);
      p.setBrush(QColor(250, 210, 60));
      p.drawEllipse(QPointF(27, 29), 2.8, 2.8);
      break;
    }
  }
  // After the switch, so the number lies on top of the picture. Flowers number in red and Seasons
  // in blue, which tells the two groups apart.
  CornerNumber(p, n, look.red);
}

void Seasons(QPainter& p, int n, const Look& look) {
  p.setPen(Qt::NoPen);
  switch (n) {
    case 1: {  // winter: a snowflake
      const QPointF c(27, 35);
      p.setPen(QPen(look.blue, 2.4, Qt::SolidLine, Qt::RoundCap));
      for (int k = 0; k < 6; ++k) {
        p.save();
        p.translate(c);
        // Six arms at steps of 60 degrees fill the circle. The arm is drawn upwards once, with two
        // barbs leaving it at 45 degrees, and the turned axes do the rest.
        p.rotate(60 * k);
        p.drawLine(QPointF(0, 0), QPointF(0, -19));
        p.drawLine(QPointF(0, -11), QPointF(-5, -16));
        p.drawLine(QPointF(0, -11), QPointF(5, -16));
        p.restore();
      }
      break;
    }
    case 2: {  // spring: a sprout with a bud
      p.setPen(QPen(look.green.darker(110), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(27, 62), QPointF(27, 24));
      p.setPen(Qt::NoPen);
      p.setBrush(look.green);
      for (int side : {-1, 1}) {
        QPainterPath leaf;
        leaf.moveTo(27, 46);
        leaf.cubicTo(27 + side * 6, 34, 27 + side * 16, 34, 27 + side * 20, 38);
        leaf.cubicTo(27 + side * 16, 46, 27 + side * 8, 48, 27, 46);
        p.drawPath(leaf);
      }
      p.setBrush(QColor(236, 110, 150));
      p.drawEllipse(QPointF(27, 19), 5.5, 7.5);
      break;
    }
    case 3: {  // summer: the sun
      const QPointF c(27, 35);
      p.setBrush(QColor(245, 170, 30));
      // The rays cover 11.5 to 20.5 pixels from the centre, half a pixel clear of the sun's disc
      // of 11.
      Petals(p, c, 12, 16, 2.4, 4.5, 0);
      p.setBrush(look.flat ? QColor(250, 190, 40) : QColor(240, 120, 30));
      p.drawEllipse(c, 11, 11);
      // The highlight is moved up and left, towards the light of the shaded look, and stays inside
      // the disc.
      if (!look.flat) {
        p.setBrush(QColor(252, 210, 80));
        p.drawEllipse(c - QPointF(3, 3), 5, 5);
      }
      break;
    }
    default: {  // autumn: a falling leaf
      // The leaf and its veins are drawn upright in axes turned 30 degrees anticlockwise. The
      // restore at the end must come before CornerNumber, or the number would be moved and tilted
      // too.
      p.save();
      p.translate(27, 36);
      p.rotate(-30);
      p.setBrush(QColor(196, 84, 28));
      QPainterPath leaf;
      leaf.moveTo(0, -22);
      leaf.cubicTo(16, -12, 14, 10, 0, 18);
      leaf.cubicTo(-14, 10, -16, -12, 0, -22);
      p.drawPath(leaf);
      p.setPen(QPen(QColor(250, 210, 120), 1.3));
      // The middle vein runs on to 24 while the leaf ends at 18, so the last 6 pixels form the
      // stalk.
      p.drawLine(QPointF(0, -18), QPointF(0, 24));
      for (int k = -1; k <= 1; ++k) {
        p.drawLine(QPointF(0, k * 8), QPointF(7, k * 8 - 6));
        p.drawLine(QPointF(0, k * 8), QPointF(-7, k * 8 - 6));
      }
      p.restore();
      break;
    }
  }
  CornerNumber(p, n, look.blue);
}

}  // namespace

// Draws one face with its upper left corner at the painter's origin; a caller wanting it elsewhere
// has to translate first. An unknown letter leaves a blank face. The digit goes on unchecked, so
// for W it must be 1 to 4, and for R and V no more than 9.
void DrawFace(QPainter& p, char letter, int digit, TileSet set) {
  const Look& look = LookOf(set);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Clipping keeps strokes and smoothed edges within the face, away from whatever lies beside it
  // on the same picture. The restore gives the caller back its own clip and hints.
  p.setClipRect(QRect(0, 0, 54, 68));
  // The ground is opaque and covers the whole face, so it must come before the sign.
  Ground(p, look);
  switch (letter) {
    case 'R': Dots(p, digit, look); break;
    case 'V': Bamboos(p, digit, look); break;
    case 'A': Cracks(p, digit, look); break;
    case 'W': Winds(p, digit, look); break;
    case 'D': Dragons(p, digit, look); break;
    case 'F': Flowers(p, digit, look); break;
    case 'S': Seasons(p, digit, look); break;
    default: break;
  }
  p.restore();
}

}  // namespace mahjong
