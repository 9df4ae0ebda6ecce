// Draws the card window's built-in deck, an Italian-suited deck of 40 cards, into data/cards:
//   corvane_deck <folder>
// corvane_faces.png  the 40 faces, 10 ranks across and 4 suits down: face k is 129 x 256
//                    pixels at (128 x (k mod 10), 255 x (k div 10)), so neighbours share an edge
// corvane_blank.png  the 153 x 279 card each face is laid on at (13, 12)
// corvane_back.png   the card back, 153 x 279
// corvane_mask.png   black where the card is, white where the table shows through
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Each step is one pixel less than the face size, so face 1 starts at x = 128, which is also face
// 0's last column. The card leaves room around a face laid at (13, 12): 153 - 13 - 129 and 279 -
// 12 - 256 both leave 11 pixels on the far sides. Change these sizes together.
constexpr int kCardW = 153, kCardH = 279, kFaceW = 129, kFaceH = 256, kStepX = 128, kStepY = 255;
constexpr int kFaceX = 13, kFaceY = 12;
// Blank, back and mask all take their corners from this radius through RoundedCard, so their
// outlines keep matching when it changes.
constexpr double kRadius = 11.0;
const QColor kPaper(252, 249, 240);

// The order matters: the value is the row in the face sheet and the index into kSuitLook, whose
// entries must stay in the same order.
enum Suit { Bastoni, Danari, Coppe, Spade };

struct SuitLook {
  QColor ink;    // the corner index and the figure panel
  QColor light;  // the panel's lighter side
};
const std::array<SuitLook, 4> kSuitLook = {{
    {QColor(38, 110, 52), QColor(120, 186, 108)},   // bastoni: green
    {QColor(176, 112, 10), QColor(246, 196, 72)},   // danari: gold
    {QColor(180, 28, 40), QColor(236, 104, 104)},   // coppe: red
    {QColor(30, 70, 150), QColor(110, 150, 220)},   // spade: blue
}};
// Ranks count from 0, so rank 0 is the ace, ranks 1 to 6 are the cards 2 to 7, and ranks 7 to 9
// are the figures.
const std::array<const char*, 10> kIndex = {"A", "2", "3", "4", "5", "6", "7", "J", "N", "K"};

QPainterPath RoundedCard(QRectF r) {
  QPainterPath p;
  p.addRoundedRect(r, kRadius, kRadius);
  return p;
}

// Every suit sign is drawn in a box of size s centred on the origin, lit from the upper left.
void DrawCoin(QPainter& p, double s) {
  // The radius leaves room for the pen: 0.46 s plus half of the 0.045 s line is 0.4825 s, just
  // inside the half box of 0.5 s.
  const double r = s * 0.46;
  QRadialGradient g(QPointF(-r * 0.35, -r * 0.4), r * 1.5);
  g.setColorAt(0, QColor(255, 236, 150));
  g.setColorAt(0.55, QColor(232, 176, 40));
  g.setColorAt(1, QColor(160, 100, 10));
  p.setPen(QPen(QColor(110, 66, 6), s * 0.045));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 92, 8), s * 0.035));
  p.drawEllipse(QPointF(0, 0), r * 0.74, r * 0.74);
  // An eight-petal rosette in the middle.
  QPainterPath petal;
  // The petal starts and ends at the origin, so turning the painter about the origin is enough to
  // form the rosette.
  petal.moveTo(0, 0);
  petal.cubicTo(r * 0.16, -r * 0.22, r * 0.12, -r * 0.5, 0, -r * 0.56);
  petal.cubicTo(-r * 0.12, -r * 0.5, -r * 0.16, -r * 0.22, 0, 0);
  p.setPen(QPen(QColor(140, 30, 30), s * 0.02));
  p.setBrush(QColor(196, 50, 40));
  for (int i = 0; i < 8; ++i) {
    p.save();
    // Rotations add up on a painter. The save and restore around each petal keep the angle at i *
    // 45, for example 135 degrees for i = 3, instead of the running sum.
    p.rotate(i * 45.0);
    p.drawPath(petal);
    p.restore();
  }
  p.setBrush(QColor(255, 230, 120));
  p.drawEllipse(QPointF(0, 0), r * 0.12, r * 0.12);
}

void DrawCup(QPainter& p, double s) {
  // This is half the bowl's width. The outline runs down the right side and back up the left with
  // mirrored coordinates, so a change to one side needs the same change on the other.
  const double w = s * 0.40;
  QPainterPath cup;
  cup.moveTo(-w, -s * 0.40);
  cup.lineTo(w, -s * 0.40);
  cup.cubicTo(w, -s * 0.02, w * 0.5, s * 0.08, w * 0.16, s * 0.12);
  cup.lineTo(w * 0.12, s * 0.30);
  cup.cubicTo(w * 0.5, s * 0.34, w * 0.8, s * 0.40, w * 0.82, s * 0.46);
  cup.lineTo(-w * 0.82, s * 0.46);
  cup.cubicTo(-w * 0.8, s * 0.40, -w * 0.5, s * 0.34, -w * 0.12, s * 0.30);
  cup.lineTo(-w * 0.16, s * 0.12);
  cup.cubicTo(-w * 0.5, s * 0.08, -w, -s * 0.02, -w, -s * 0.40);
  cup.closeSubpath();
  QLinearGradient g(-w, -s * 0.4, w, s * 0.4);
  g.setColorAt(0, QColor(244, 112, 104));
  g.setColorAt(0.5, QColor(196, 34, 44));
  g.setColorAt(1, QColor(120, 14, 24));
  p.setPen(QPen(QColor(96, 10, 18), s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(cup);
  // A gold rim and a gold band on the stem.
  p.setPen(QPen(QColor(120, 76, 6), s * 0.025));
  p.setBrush(QColor(240, 192, 64));
  // The rim spans -0.46 s to -0.37 s and is painted after the bowl, so it covers the bowl's
  // straight top edge at -0.40 s.
  p.drawRoundedRect(QRectF(-w * 1.06, -s * 0.46, w * 2.12, s * 0.09), s * 0.04, s * 0.04);
  p.drawRoundedRect(QRectF(-w * 0.28, s * 0.16, w * 0.56, s * 0.07), s * 0.02, s * 0.02);
}

void DrawSword(QPainter& p, double s) {
  const double b = s * 0.09;  // half the blade's width
  QPainterPath blade;
  // The sword points down, since y grows downwards: the tip is at 0.50 s and the hilt is at the
  // top. The blade's flat end at -0.22 s disappears under the guard, which spans -0.28 s to -0.20
  // s and is therefore drawn later.
  blade.moveTo(-b, -s * 0.22);
  blade.lineTo(b, -s * 0.22);
  blade.lineTo(b * 0.8, s * 0.36);
  blade.lineTo(0, s * 0.50);
  blade.lineTo(-b * 0.8, s * 0.36);
  blade.closeSubpath();
  QLinearGradient g(-b, 0, b, 0);
  g.setColorAt(0, QColor(236, 242, 252));
  g.setColorAt(0.5, QColor(150, 172, 206));
  g.setColorAt(1, QColor(80, 104, 150));
  p.setPen(QPen(QColor(30, 50, 100), s * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(blade);
  p.setPen(QPen(QColor(60, 84, 130), s * 0.02));
  p.drawLine(QPointF(0, -s * 0.2), QPointF(0, s * 0.40));
  // Guard, grip and pommel.
  p.setPen(QPen(QColor(100, 60, 6), s * 0.025));
  p.setBrush(QColor(236, 186, 60));
  p.drawRoundedRect(QRectF(-s * 0.30, -s * 0.28, s * 0.60, s * 0.08), s * 0.04, s * 0.04);
  p.setBrush(QColor(30, 62, 140));
  p.drawRoundedRect(QRectF(-b * 0.8, -s * 0.44, b * 1.6, s * 0.17), s * 0.02, s * 0.02);
  p.setBrush(QColor(236, 186, 60));
  p.drawEllipse(QPointF(0, -s * 0.46), s * 0.06, s * 0.06);
}

void DrawBaton(QPainter& p, double s) {
  // A knotted cudgel, thicker at the head, with two leaves.
  QPainterPath club;
  club.moveTo(-s * 0.06, s * 0.48);
  club.cubicTo(-s * 0.08, s * 0.1, -s * 0.16, -s * 0.2, -s * 0.15, -s * 0.38);
  club.cubicTo(-s * 0.14, -s * 0.50, s * 0.14, -s * 0.50, s * 0.15, -s * 0.38);
  club.cubicTo(s * 0.16, -s * 0.2, s * 0.08, s * 0.1, s * 0.06, s * 0.48);
  club.closeSubpath();
  QLinearGradient g(-s * 0.15, 0, s * 0.15, 0);
  g.setColorAt(0, QColor(214, 150, 86));
  g.setColorAt(0.5, QColor(160, 94, 38));
  g.setColorAt(1, QColor(96, 52, 18));
  p.setPen(QPen(QColor(70, 36, 10), s * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(club);
  p.setBrush(QColor(110, 62, 22));
  p.setPen(Qt::NoPen);
  // The two knots with negative y sit right of the middle and the lowest one sits left of it.
  for (const double y : {-0.28, -0.08, 0.14}) p.drawEllipse(QPointF(s * (y < 0 ? 0.05 : -0.04), s * y), s * 0.035, s * 0.05);
  QPainterPath leaf;
  // The leaf's stem is at the origin, so the translate calls below choose where it joins the club
  // and the rotations swing it about that joint. Angles of -30 and 210 degrees point one leaf
  // right and one left, both upwards.
  leaf.moveTo(0, 0);
  leaf.cubicTo(s * 0.08, -s * 0.06, s * 0.2, -s * 0.06, s * 0.26, 0);
  leaf.cubicTo(s * 0.2, s * 0.06, s * 0.08, s * 0.06, 0, 0);
  p.setPen(QPen(QColor(24, 84, 36), s * 0.02));
  p.setBrush(QColor(72, 160, 72));
  p.save();
  p.translate(s * 0.1, -s * 0.12);
  p.rotate(-30);
  p.drawPath(leaf);
  p.restore();
  p.save();
  p.translate(-s * 0.09, s * 0.08);
  p.rotate(210);
  p.drawPath(leaf);
  p.restore();
}

// Moves the origin to the centre, because the sign painters draw around (0, 0). The save and
// restore also give the caller back its pen, brush and transform, which those painters change.
// Sizes scale through the argument rather than the painter, and line widths follow it.
void DrawSuit(QPainter& p, int suit, QPointF centre, double size) {
  p.save();
  p.translate(centre);
  switch (suit) {
    case Bastoni: DrawBaton(p, size); break;
    case Danari: DrawCoin(p, size); break;
    case Coppe: DrawCup(p, size); break;
    default: DrawSword(p, size); break;
  }
  p.restore();
}

// Pip places for ranks 2..7 in the face's pip field, as fractions of its width and height.
const std::array<std::vector<QPointF>, 7> kPips = {{
    {},
    {{0.5, 0.22}, {0.5, 0.78}},
    {{0.5, 0.17}, {0.5, 0.5}, {0.5, 0.83}},
    {{0.26, 0.24}, {0.74, 0.24}, {0.26, 0.76}, {0.74, 0.76}},
    {{0.26, 0.2}, {0.74, 0.2}, {0.5, 0.5}, {0.26, 0.8}, {0.74, 0.8}},
    {{0.26, 0.16}, {0.74, 0.16}, {0.26, 0.5}, {0.74, 0.5}, {0.26, 0.84}, {0.74, 0.84}},
    {{0.22, 0.14}, {0.78, 0.14}, {0.5, 0.32}, {0.22, 0.5}, {0.78, 0.5}, {0.22, 0.84}, {0.78, 0.84}},
}};

// Fills and outlines with the pen and brush the caller has set, as the horse's head and the cap
// do. The balls are centred on the three tips, so they reach 0.07 of the width beyond the
// rectangle at the top and sides.
void DrawCrown(QPainter& p, QRectF r) {
  QPainterPath c;
  c.moveTo(r.left(), r.bottom());
  c.lineTo(r.left(), r.top() + r.height() * 0.3);
  c.lineTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.62);
  c.lineTo(r.center().x(), r.top());
  c.lineTo(r.right() - r.width() * 0.25, r.top() + r.height() * 0.62);
  c.lineTo(r.right(), r.top() + r.height() * 0.3);
  c.lineTo(r.right(), r.bottom());
  c.closeSubpath();
  p.drawPath(c);
  for (const double fx : {0.0, 0.5, 1.0}) {
    // The exact comparison holds because 0.5 is the same literal as in the list; it picks the
    // taller middle tip.
    const double y = fx == 0.5 ? r.top() : r.top() + r.height() * 0.3;
    p.drawEllipse(QPointF(r.left() + r.width() * fx, y), r.width() * 0.07, r.width() * 0.07);
  }
}

void DrawHorseHead(QPainter& p, QRectF r) {
  const auto at = [&](double fx, double fy) { return QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy); };
  QPainterPath h;
  h.moveTo(at(0.18, 1.0));
  h.cubicTo(at(0.18, 0.62), at(0.30, 0.40), at(0.38, 0.22));
  h.lineTo(at(0.40, 0.0));
  h.lineTo(at(0.52, 0.14));
  h.cubicTo(at(0.72, 0.16), at(0.92, 0.40), at(0.98, 0.58));
  h.cubicTo(at(1.0, 0.68), at(0.90, 0.74), at(0.80, 0.68));
  h.lineTo(at(0.60, 0.56));
  h.cubicTo(at(0.62, 0.74), at(0.84, 0.86), at(0.86, 1.0));
  h.closeSubpath();
  p.drawPath(h);
  p.save();
  // The eye is filled with the outline colour; the restore below brings back the caller's brush.
  p.setBrush(p.pen().color());
  p.drawEllipse(at(0.58, 0.32), r.width() * 0.05, r.width() * 0.05);
  p.restore();
}

void DrawCap(QPainter& p, QRectF r) {
  const auto at = [&](double fx, double fy) { return QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy); };
  QPainterPath cap;
  cap.moveTo(at(0.0, 1.0));
  cap.cubicTo(at(0.0, 0.45), at(0.3, 0.3), at(0.55, 0.32));
  cap.cubicTo(at(0.85, 0.34), at(1.0, 0.6), at(1.0, 1.0));
  cap.closeSubpath();
  p.drawPath(cap);
  QPainterPath feather;
  feather.moveTo(at(0.55, 0.4));
  // The feather's tip lies at 1.05 of the width, so it sticks out past the right edge of the
  // rectangle.
  feather.cubicTo(at(0.6, 0.05), at(0.9, -0.05), at(1.05, 0.0));
  feather.cubicTo(at(0.95, 0.15), at(0.8, 0.35), at(0.62, 0.45));
  feather.closeSubpath();
  p.drawPath(feather);
}

// The figure cards: a panel in the suit's colour with the rank's emblem above the suit sign.
void DrawFigure(QPainter& p, int suit, int rank, QRectF field) {
  const SuitLook& look = kSuitLook[suit];
  QLinearGradient g(field.topLeft(), field.bottomRight());
  g.setColorAt(0, look.light);
  g.setColorAt(1, look.ink);
  p.setPen(QPen(look.ink.darker(150), 1.6));
  p.setBrush(g);
  p.drawRoundedRect(field, 8, 8);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(field.adjusted(4, 4, -4, -4), 5, 5);

  // For the field DrawFace passes, 73 x 188 with its top at 34, the emblem spans y from 52.8 to
  // 109.2. The medallion below is centred at 161.84 with radius 27.74, so its top at 134.1 stays
  // clear of the emblem.
  const QRectF emblem(field.center().x() - field.width() * 0.32, field.top() + field.height() * 0.10,
                      field.width() * 0.64, field.height() * 0.30);
  p.setPen(QPen(QColor(110, 70, 8), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(250, 214, 96));
  // Only ranks 7 to 9 have an emblem. The crown and the cap get a lowered top edge, which leaves
  // space for the balls and the feather.
  if (rank == 9) DrawCrown(p, emblem.adjusted(0, emblem.height() * 0.2, 0, 0));
  if (rank == 8) DrawHorseHead(p, emblem.adjusted(emblem.width() * 0.12, 0, -emblem.width() * 0.12, 0));
  if (rank == 7) DrawCap(p, emblem.adjusted(0, emblem.height() * 0.25, 0, -emblem.height() * 0.05));

  // A white medallion holds the suit sign.
  const QPointF centre(field.center().x(), field.top() + field.height() * 0.68);
  const double r = field.width() * 0.38;
  QRadialGradient m(centre - QPointF(r * 0.3, r * 0.3), r * 1.4);
  m.setColorAt(0, QColor(255, 255, 255));
  m.setColorAt(1, QColor(228, 222, 206));
  p.setPen(QPen(look.ink.darker(140), 1.4));
  p.setBrush(m);
  p.drawEllipse(centre, r, r);
  DrawSuit(p, suit, centre, r * 1.45);
}

void DrawIndex(QPainter& p, int suit, int rank) {
  // Qt substitutes another font when this one is not installed, so the letters in the sheet can
  // depend on the machine that draws them.
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setBold(true);
  f.setPixelSize(rank == 8 ? 23 : 26);
  p.setFont(f);
  p.setPen(kSuitLook[suit].ink);
  // The 30 pixel box is centred on x = 16, the same as the suit sign. The larger sign, 23 pixels
  // around y = 43, starts at 31.5, just under the box.
  p.drawText(QRectF(1, 0, 30, 30), Qt::AlignCenter, QString::fromLatin1(kIndex[rank]));
  DrawSuit(p, suit, QPointF(16, 43), suit == Bastoni || suit == Spade ? 23 : 20);
}

QImage DrawFace(int suit, int rank) {
  QImage face(kFaceW, kFaceH, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be filled before anything is painted on it.
  face.fill(kPaper);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawIndex(p, suit, rank);
  p.save();
  // Moving to the bottom right corner and turning by 180 degrees maps (x, y) to (129 - x, 256 -
  // y). The second index is thus the first one upside down, with its sign at (113, 213).
  p.translate(kFaceW, kFaceH);
  p.rotate(180);
  DrawIndex(p, suit, rank);
  p.restore();

  const QRectF field(24, 26, kFaceW - 48, kFaceH - 52);
  if (rank == 0) {
    QRadialGradient halo(field.center(), field.width() * 0.7);
    halo.setColorAt(0, kSuitLook[suit].light.lighter(130));
    // The halo fades to the paper colour at 0.7 of the width, but the disc stops at 0.62, so the
    // blend is nearly complete at its edge.
    halo.setColorAt(1, kPaper);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(field.center(), field.width() * 0.62, field.width() * 0.62);
    DrawSuit(p, suit, field.center(), field.width() * 1.02);
  } else if (rank <= 6) {
    // A coin fills 0.92 of its box in both directions while swords and batons are narrow, so equal
    // boxes would make the coins look much bigger.
    const double pip = suit == Danari ? 34 : suit == Coppe ? 38 : 44;
    // The pip table ends at index 6, so figures must not get here. The fractions apply to a field
    // of 81 x 204 at (24, 26): the upper pip of a two, at (0.5, 0.22), lands at (64.5, 70.88).
    for (const QPointF& at : kPips[rank]) {
      DrawSuit(p, suit, QPointF(field.left() + field.width() * at.x(), field.top() + field.height() * at.y()), pip);
    }
  } else {
    DrawFigure(p, suit, rank, field.adjusted(4, 8, -4, -8));
  }
  return face;
}

QImage DrawBlank() {
  QImage blank(kCardW, kCardH, QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::white);
  QPainter p(&blank);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(150, 146, 134), 1.2));
  p.setBrush(kPaper);
  // The inset of 0.6 is half the pen's width, so the line's outer edge meets the image's edge. The
  // corners outside the outline stay white.
  p.drawPath(RoundedCard(QRectF(0.6, 0.6, kCardW - 1.2, kCardH - 1.2)));
  return blank;
}

QImage DrawBack() {
  QImage back(kCardW, kCardH, QImage::Format_ARGB32_Premultiplied);
  back.fill(Qt::white);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(0.6, 0.6, kCardW - 1.2, kCardH - 1.2);
  p.setPen(QPen(QColor(150, 146, 134), 1.2));
  p.setBrush(kPaper);
  p.drawPath(RoundedCard(card));

  const QRectF inner = card.adjusted(8, 8, -8, -8);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, QColor(40, 120, 128));
  g.setColorAt(1, QColor(12, 56, 72));
  QPainterPath panel;
  panel.addRoundedRect(inner, 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(panel);
  // A lattice of thin gold diamonds, clipped to the panel.
  p.save();
  // The clip lasts until the restore below, so lattice lines can run past the panel without
  // marking the card's border.
  p.setClipPath(panel);
  p.setPen(QPen(QColor(220, 190, 110, 110), 1.0));
  // Both ends differ by kCardH in x and y, so the lines run at 45 degrees in each direction. A
  // line leaning right from d reaches d + 279 at the bottom; starting at -300 therefore covers the
  // bottom left corner too.
  for (int d = -300; d < 300; d += 14) {
    p.drawLine(QPointF(d, 0), QPointF(d + kCardH, kCardH));
    p.drawLine(QPointF(d + kCardH, 0), QPointF(d, kCardH));
  }
  p.restore();
  p.setPen(QPen(QColor(232, 200, 118), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(inner.adjusted(4, 4, -4, -4), 4, 4);
  // The centre: a gold-ringed medallion with a coin rosette.
  const QPointF c = inner.center();
  p.setPen(QPen(QColor(232, 200, 118), 2.0));
  p.setBrush(QColor(14, 60, 74));
  p.drawEllipse(c, 36, 36);
  // The coin's radius is 54 * 0.46 = 24.84, which leaves about 11 pixels of the dark medallion
  // visible around it.
  DrawSuit(p, Danari, c, 54);
  return back;
}

QImage DrawMask() {
  QImage mask(kCardW, kCardH, QImage::Format_RGB32);
  mask.fill(Qt::white);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // The shape uses the full card size without the 0.6 inset, so the card's outline counts as part
  // of the card.
  p.drawPath(RoundedCard(QRectF(0, 0, kCardW, kCardH)));
  // Painting must be finished before the loop below reads and rewrites the same pixels directly.
  p.end();
  // Two colours only: the controls read it as a shape, not as shades.
  for (int y = 0; y < kCardH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
    // Smoothing leaves greys along the corners. A pixel more than about half covered by the card
    // becomes black: 127 turns black and 128 turns white. Format_RGB32 stores one QRgb per pixel,
    // which the cast above relies on.
    for (int x = 0; x < kCardW; ++x) line[x] = qGray(line[x]) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return mask;
}

// The conversion drops the alpha channel, and the 9 affects only compression, as PNG is lossless.
// QImage does not create folders, so a missing one ends in the error message and false.
bool Save(const QImage& image, const QString& folder, const char* name) {
  const QString path = folder + QLatin1Char('/') + QLatin1String(name);
  if (image.convertToFormat(QImage::Format_RGB32).save(path, "PNG", 9)) return true;
  std::fprintf(stderr, "corvane_deck: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvane_deck <folder>\n");
    return 2;
  }
  // Qt reads this variable while the application object is constructed, so it must be set before
  // that. The offscreen platform lets the tool run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);

  // The last column and row need a full face instead of a step, which gives 128 * 9 + 129 = 1281
  // by 255 * 3 + 256 = 1021 pixels.
  QImage sheet(kStepX * 9 + kFaceW, kStepY * 3 + kFaceH, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(kPaper);
  {
    // The enclosing block ends this painter before the sheet is saved.
    QPainter p(&sheet);
    // For k = 25 this draws suit 2, rank 5, the six of coppe, at (640, 510). Where faces overlap,
    // the later one wins.
    for (int k = 0; k < 40; ++k) p.drawImage(kStepX * (k % 10), kStepY * (k / 10), DrawFace(k / 10, k % 10));
  }
  // The chain stops at the first failure: later pictures are neither drawn nor saved, while files
  // already written stay in the folder.
  const bool ok = Save(sheet, folder, "corvane_faces.png") && Save(DrawBlank(), folder, "corvane_blank.png") &&
                  Save(DrawBack(), folder, "corvane_back.png") && Save(DrawMask(), folder, "corvane_mask.png");
  return ok ? 0 : 1;
}
