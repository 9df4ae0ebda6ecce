/*
 * Paints the board and the seven apple cards in code, with no image files. CardPicture builds the
 * whole set on its first call by running MakeCard for stages 0 to 6, then hands out references to
 * the stored images. MakeCard lays down the card face, the plate and then the apple, whose shape
 * comes from subtracting the bite ellipses from the body outline. BoardPicture is separate and
 * paints a new image on each call.
 */
#include "games/rotation/trannic/trannic_art.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

#include "shell/art/art_lighting.h"

namespace trannic {
namespace {

constexpr QColor kSkin(206, 30, 36);
constexpr QColor kFlesh(250, 240, 200);
constexpr QColor kPlate(60, 120, 210);

// The apple's outline about its middle: two lobes at the top, a dimple for the stem.
QPainterPath AppleBody(QPointF c, double r) {
  // The outline runs clockwise from the dimple: right lobe, right flank to the bottom, then the
  // same control points with x negated, so the two halves stay mirror images. With r = 22 it
  // reaches about 22.4 either side of the middle and 20.2 below it.
  QPainterPath body;
  body.moveTo(c + QPointF(0, -r * 0.72));
  body.cubicTo(c + QPointF(r * 0.35, -r * 1.05), c + QPointF(r * 1.1, -r * 0.95), c + QPointF(r * 1.02, -r * 0.1));
  body.cubicTo(c + QPointF(r * 0.98, r * 0.7), c + QPointF(r * 0.45, r * 1.02), c + QPointF(0, r * 0.92));
  body.cubicTo(c + QPointF(-r * 0.45, r * 1.02), c + QPointF(-r * 0.98, r * 0.7), c + QPointF(-r * 1.02, -r * 0.1));
  body.cubicTo(c + QPointF(-r * 1.1, -r * 0.95), c + QPointF(-r * 0.35, -r * 1.05), c + QPointF(0, -r * 0.72));
  body.closeSubpath();
  return body;
}

// Stage 0 is whole; each stage bites deeper from both sides until only the core is left.
QPainterPath Bites(QPointF c, double r, int stage) {
  QPainterPath bites;
  if (stage == 0) return bites;
  // Each ellipse is centred so that its inner edge lies 1.02r - depth from the middle. Stage 1
  // gives a depth of 0.25r and an edge at 0.77r; stage 6 gives 0.90r and 0.12r, which for r = 22
  // leaves a core about 5 pixels wide at its narrowest.
  const double depth = r * (0.12 + 0.13 * stage);  // how far into the apple the bites reach
  const double biteX = r * 0.6;
  const double biteY = r * 0.82;
  for (int side : {1, -1}) {
    if (side == -1 && stage < 2) continue;  // the first bite is taken from one side only
    bites.addEllipse(QPointF(c.x() + side * (r * 1.02 + biteX - depth), c.y() + r * 0.05), biteX, biteY);
  }
  return bites;
}

// Works by path subtraction, so the bitten parts are never painted and the card and plate drawn
// earlier show through them.
void Apple(QPainter& p, QPointF c, double r, int stage) {
  const QPainterPath body = AppleBody(c, r);
  const QPainterPath bites = Bites(c, r, stage);
  const QPainterPath eaten = body.subtracted(bites);
  p.setPen(Qt::NoPen);
  if (stage > 0) {
    // The flesh shows in a band round each bite; the skin covers the rest.
    QPainterPathStroker stroke;
    stroke.setWidth(r * 0.22);
    // The stroke is centred on the bite's edge, so only its inner half, 0.11r wide, falls on the
    // apple; the intersection drops the half that lies in the bitten space.
    const QPainterPath rim = stroke.createStroke(bites).intersected(body.subtracted(bites));
    p.setBrush(kFlesh);
    // Flesh goes under the whole remaining shape and the skin is laid over it, so no gap can open
    // between the two along their antialiased border.
    p.drawPath(eaten);
    const QPainterPath skin = eaten.subtracted(rim);
    p.setBrush(shell::art::LitGradient(c, r, kSkin, {150, 0.5, 170}));
    p.drawPath(skin);
    p.setPen(QPen(QColor(200, 180, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(eaten);
    // Pips show once the core is reached.
    if (stage >= 4) {
      // The outline pen is still set here and would ring the pips. Their offsets and radii are in
      // pixels and do not scale with r.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 40, 20));
      p.drawEllipse(c + QPointF(-1.8, 0), 1.3, 2.4);
      p.drawEllipse(c + QPointF(1.8, 0.5), 1.3, 2.4);
    }
  } else {
    p.setBrush(shell::art::LitGradient(c, r, kSkin, {150, 0.5, 170}));
    p.setPen(QPen(kSkin.darker(200), 0.8));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    // The white gloss at the upper left is given to the whole apple only.
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(-r * 0.45, -r * 0.35), r * 0.18, r * 0.28);
  }
  // Stem and leaf.
  p.setPen(QPen(QColor(100, 60, 20), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(0, -r * 0.7), c + QPointF(r * 0.12, -r * 1.08));
  QPainterPath leaf;
  // The two curves start and end at this same point near the stem's tip, so the leaf is closed
  // without a closing call.
  leaf.moveTo(c + QPointF(r * 0.12, -r * 1.0));
  leaf.quadTo(c + QPointF(r * 0.5, -r * 1.3), c + QPointF(r * 0.7, -r * 1.0));
  leaf.quadTo(c + QPointF(r * 0.4, -r * 0.85), c + QPointF(r * 0.12, -r * 1.0));
  p.setPen(QPen(QColor(30, 110, 30), 0.8));
  p.setBrush(QColor(60, 170, 50));
  p.drawPath(leaf);
}

QImage MakeCard(int stage) {
  QImage card(kCardSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; the transparent fill is what keeps the corners outside
  // the rounded face see-through.
  card.fill(Qt::transparent);
  QPainter p(&card);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the one-pixel border on whole pixels, keeping it sharp and inside
  // the image.
  const QRectF face(0.5, 0.5, kCardSize.width() - 1, kCardSize.height() - 1);
  p.setPen(QPen(QColor(150, 150, 160), 1));
  p.setBrush(shell::art::LitFromAbove(0, kCardSize.height(), QColor(255, 255, 255), QColor(226, 228, 234)));
  p.drawRoundedRect(face, 8, 8);
  // The plate under the apple.
  const QRectF plate(8, 58, 58, 20);
  p.setPen(QPen(kPlate.darker(160), 1));
  p.setBrush(shell::art::LitGradient(plate.center(), 29, kPlate, {150, 0.5, 140}));
  p.drawEllipse(plate);
  p.setPen(QPen(QColor(255, 255, 255, 110), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(plate.adjusted(7, 4, -7, -4));
  // Drawn after the plate because the apple's bottom, near y = 64, overlaps the plate, which
  // starts at y = 58.
  Apple(p, QPointF(37, 44), 22, stage);
  return card;
}

}  // namespace

QImage BoardPicture() {
  QImage board(kBoardSize, QImage::Format_RGB32);
  QPainter p(&board);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(board.rect(), shell::art::LitFromAbove(0, kBoardSize.height(), QColor(92, 94, 100), QColor(56, 58, 62)));
  // A darker frame round the row of places, lighter over and under the middle place.
  const QRectF frame(8, 5, 536, 99);
  p.setPen(QPen(QColor(24, 24, 28), 1));
  p.setBrush(QColor(36, 37, 41));
  p.drawRoundedRect(frame, 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(140, 142, 150));
  // Place 3 starts at 14 + 3 * 75 = 239, so these bars run from 237 to 315, two pixels beyond its
  // well on either side.
  p.drawRoundedRect(QRectF(14 + 3 * 75 - 2, 5.5, 78, 5), 2, 2);
  p.drawRoundedRect(QRectF(14 + 3 * 75 - 2, 98.5, 78, 5), 2, 2);
  p.setBrush(QColor(28, 29, 32));
  // The wells repeat kRowLeft, kPlacePitch and kRowTop from the rules and the card size as plain
  // numbers; change them together or the cards will no longer sit in their wells.
  for (int place = 0; place < 7; ++place) p.drawRoundedRect(QRectF(14 + 75 * place, 11, 74, 87), 8, 8);
  QFont font(QStringLiteral("DejaVu Serif"), 1, QFont::Bold);
  // The pixel size replaces the point size of 1 passed to the constructor.
  font.setPixelSize(18);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  p.setFont(font);
  p.setPen(QColor(20, 20, 22));
  // The dark copy, one pixel right and down, must come first so that the light title lies over it
  // as over a shadow.
  p.drawText(QRectF(1, 106, kBoardSize.width(), 22), Qt::AlignCenter, QStringLiteral("TRANNIC"));
  p.setPen(QColor(214, 200, 150));
  p.drawText(QRectF(0, 105, kBoardSize.width(), 22), Qt::AlignCenter, QStringLiteral("TRANNIC"));
  return board;
}

// The images are made on the first call and live until the program ends, so the reference stays
// valid. The stage must be 0 to 6, as it indexes the array directly.
const QImage& CardPicture(int stage) {
  static const std::array<QImage, 7> cards = [] {
    std::array<QImage, 7> made;
    for (int k = 0; k < 7; ++k) made[static_cast<std::size_t>(k)] = MakeCard(k);
    return made;
  }();
  return cards[static_cast<std::size_t>(stage)];
}

}  // namespace trannic
