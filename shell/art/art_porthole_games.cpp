/*
 * Paints the portholes, picture tiles and flip buttons of the porthole games and registers each
 * under its art name. Both portholes come from one upright plate, whose shapes are built in
 * upright coordinates and pass through a transform as they are drawn. The flower, lifebelt and
 * question mark are painters run on a 32-pixel tinted tile, and the two flip buttons share
 * MirrorArrow. Within each picture the order of drawing matters, since later shapes cover the
 * joins and edges of earlier ones.
 */
#include "shell/art/art_porthole_games.h"

#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lettering.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

#include <cmath>

namespace shell::art {
namespace {

constexpr QColor kBoardGrey(128, 128, 128);

// A brass plate 30 x 20 with a round-topped opening in the middle of its lower edge, through
// which a piece drops into the board; `place` maps that upright plate onto the picture, so the
// row's porthole is the same plate opening to the left. The light stays at the upper left.
QImage Porthole(QSize size, const QTransform& place) {
  QImage image = BlankTransparent(size.width(), size.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath plate;
  plate.moveTo(0, 20);
  plate.lineTo(0, 6);
  plate.quadTo(0, 0, 6, 0);
  plate.lineTo(24, 0);
  plate.quadTo(30, 0, 30, 6);
  plate.lineTo(30, 20);
  plate.closeSubpath();
  const QColor brass(206, 160, 70);
  p.setPen(QPen(QColor(92, 60, 18), 1));
  // Laid across the finished picture and not passed through `place`, so the brass is lightest at
  // the upper left whichever way the plate is turned.
  QLinearGradient metal(0, 0, size.width(), size.height());
  metal.setColorAt(0, brass.lighter(140));
  metal.setColorAt(0.55, brass);
  metal.setColorAt(1, brass.darker(150));
  p.setBrush(metal);
  p.drawPath(place.map(plate));

  // The ellipse is centred on (15, 20), a point of the plate's lower edge, so only its upper half,
  // 13.5 pixels high, lies on the plate.
  const QRectF hole(5.5, 6.5, 19, 27);
  QPainterPath opening;
  opening.moveTo(hole.left(), 20);
  // Starts at the left end and sweeps clockwise over the top to (24.5, 20); a positive sweep would
  // take the lower half, outside the plate.
  opening.arcTo(hole, 180, -180);
  opening.closeSubpath();
  // Both ends go through `place`, unlike the brass gradient, so the dark end stays at the top of
  // the arch and the board's grey at the open edge after a turn.
  QLinearGradient depth(place.map(QPointF(15, 6.5)), place.map(QPointF(15, 20)));
  depth.setColorAt(0, QColor(40, 40, 44));
  depth.setColorAt(0.6, kBoardGrey.darker(125));
  depth.setColorAt(1, kBoardGrey);
  p.setPen(QPen(QColor(84, 52, 12), 2.2));
  p.setBrush(depth);
  p.drawPath(place.map(opening));
  // The rim's lit edge, on the side towards the light.
  QPainterPath glint;
  glint.arcMoveTo(hole.adjusted(-2, -2, 2, 2), 170);
  glint.arcTo(hole.adjusted(-2, -2, 2, 2), 170, -70);
  p.setPen(QPen(QColor(255, 240, 190, 200), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(place.map(glint));

  p.setPen(Qt::NoPen);
  for (QPointF rivet : {QPointF(3.6, 4.2), QPointF(26.4, 4.2), QPointF(2.8, 16.5), QPointF(27.2, 16.5)}) {
    // Only the rivet's centre is mapped. The dark disc's offset is added afterwards, in picture
    // coordinates, so it falls to the lower right on both portholes.
    const QPointF at = place.map(rivet);
    p.setBrush(QColor(90, 58, 16));
    p.drawEllipse(at + QPointF(0.3, 0.4), 1.3, 1.3);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(at, 1.1, 1.1);
  }
  // A chevron pointing into the board.
  QPainterPath chevron;
  // Upright, the tip at (15, 16.5) points down; the right porthole's transform takes it to (3.5,
  // 15), pointing left.
  chevron.moveTo(11, 12.5);
  chevron.lineTo(15, 16.5);
  chevron.lineTo(19, 12.5);
  QPen arrow(QColor(255, 255, 255, 230), 1.8);
  arrow.setCapStyle(Qt::RoundCap);
  arrow.setJoinStyle(Qt::RoundJoin);
  p.setPen(arrow);
  p.setBrush(Qt::NoBrush);
  p.drawPath(place.map(chevron));
  return image;
}

QImage TopPorthole() { return Porthole({30, 20}, QTransform()); }

// The upright plate turned a quarter clockwise: its lower edge becomes the left one.
QImage RightPorthole() { return Porthole({20, 30}, QTransform(0, 1, -1, 0, 20, 0)); }

QImage RedFlower() {
  return TintedTile(32, QColor(205, 238, 190), [](QPainter& p) {
    const QPointF c(16, 14.5);
    const QColor leaf(50, 150, 50);
    p.setPen(QPen(leaf.darker(160), 0.8));
    p.setBrush(LitFromAbove(18, 31, leaf.lighter(140), leaf.darker(120)));
    for (double side : {-1.0, 1.0}) {
      p.save();
      p.translate(16 + side * 6.5, 25.5);
      p.rotate(side * 35);
      p.drawEllipse(QPointF(0, 0), 6, 2.8);
      p.restore();
    }
    const QColor red(220, 24, 36);
    for (int i = 0; i < 5; ++i) {
      p.save();
      p.translate(c);
      // The first petal points straight up and the others follow every 72 degrees clockwise, each
      // overlapping the one before.
      p.rotate(72 * i - 90);
      // Given in the petal's own frame, so the bright spot sits towards its inner end and turns
      // with it.
      QRadialGradient petal(QPointF(4, -1.5), 7.5);
      petal.setColorAt(0, QColor(255, 130, 130));
      petal.setColorAt(0.5, red);
      petal.setColorAt(1, red.darker(170));
      p.setPen(QPen(red.darker(220), 0.7));
      p.setBrush(petal);
      p.drawEllipse(QPointF(6.2, 0), 6.3, 4.6);
      p.restore();
    }
    p.setPen(QPen(QColor(150, 90, 0), 0.7));
    // Drawn after the petals to cover the place where their inner ends meet.
    p.setBrush(LitRound(QRectF(c.x() - 3.6, c.y() - 3.6, 7.2, 7.2), QColor(255, 200, 30), {150, 0.45, 140}, 0.8));
    p.drawEllipse(c, 3.6, 3.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 90, 0, 170));
    for (int i = 0; i < 6; ++i)
      p.drawEllipse(c + QPointF(1.9 * std::cos(i * M_PI / 3), 1.9 * std::sin(i * M_PI / 3)), 0.45, 0.45);
  });
}

QImage Lifebelt() {
  return TintedTile(32, QColor(120, 190, 235), [](QPainter& p) {
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.1));
    p.setBrush(Qt::NoBrush);
    for (double y : {6.0, 27.5}) {
      QPainterPath wave;
      wave.moveTo(1, y);
      // Five waves of 6 pixels run from x = 1 to 31, each a crest and then a trough. A quadratic
      // curve rises half as far as its control point, so 1.6 gives a height of 0.8.
      for (double x = 1; x < 31; x += 6) {
        wave.quadTo(x + 1.5, y - 1.6, x + 3, y);
        wave.quadTo(x + 4.5, y + 1.6, x + 6, y);
      }
      p.drawPath(wave);
    }
    const QPointF c(16, 16);
    const double outer = 13.5, inner = 6.4;
    SoftShadow(p, QRectF(4.5, 6.5, 25, 25), 0.7);
    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    // The path's default odd-even fill turns this second circle into the hole; with a winding fill
    // the belt would be a solid disc.
    ring.addEllipse(c, inner, inner);
    const QRectF box(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    p.setPen(Qt::NoPen);
    p.setBrush(LitRound(box, QColor(238, 238, 232), {112, 0.45, 135}, 0.75));
    p.drawPath(ring);
    // Four red bands across the ring.
    const QColor red(225, 35, 30);
    for (int band = 0; band < 4; ++band) {
      QPainterPath sector;
      sector.moveTo(c);
      // The bands are centred on the diagonals, the first from 25 to 65 degrees, which leaves 50
      // degrees of white between neighbours. The sector is a full wedge from the centre, and
      // intersecting it with the ring cuts away the part over the hole.
      sector.arcTo(box, 45 + 90 * band - 20, 40);
      sector.closeSubpath();
      // Uses the same box as the white ring, so the light falls from the same point on both
      // colours.
      p.setBrush(LitRound(box, red, {135, 0.45, 150}, 0.75));
      p.drawPath(sector.intersected(ring));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 50, 40), 0.9));
    p.drawPath(ring);
    // The rope that runs round it, tied down on the white parts.
    p.setPen(QPen(QColor(200, 170, 110), 1.1, Qt::DashLine));
    p.drawEllipse(c, outer - 2.2, outer - 2.2);
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.4, Qt::SolidLine, Qt::RoundCap));
    // A highlight from 110 to 160 degrees, on the upper left of the belt and near the middle of
    // its width.
    p.drawArc(QRectF(c.x() - 10.5, c.y() - 10.5, 21, 21), 110 * 16, 50 * 16);
  });
}

QImage BlueQuestionMark() {
  return TintedTile(32, QColor(222, 232, 252), [](QPainter& p) {
    const QFont font = LetteringFont(27);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF bounds = mark.boundingRect();
    // Centres the ink's bounds on (16, 16), so the result does not depend on where the font places
    // the character about its baseline.
    mark.translate(16 - bounds.center().x(), 16 - bounds.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 80, 70));
    p.drawPath(mark.translated(1.2, 1.4));
    p.setPen(QPen(QColor(10, 30, 110), 1.1));
    p.setBrush(LitFromAbove(3, 29, QColor(90, 150, 255), QColor(20, 60, 190)));
    p.drawPath(mark);
  });
}

// A double-headed white arrow from `from` to `to` across a dashed mirror line.
void MirrorArrow(QPainter& p, QPointF from, QPointF to, QLineF mirror) {
  p.setPen(QPen(QColor(255, 255, 255, 150), 1, Qt::DashLine));
  p.drawLine(mirror);
  // A unit vector, so `from` and `to` must be different points; they should also be more than 10
  // pixels apart, as the shaft starts 5 pixels in from each tip.
  const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF across(-along.y(), along.x());
  QPainterPath arrow;
  // Each pair is a tip and the direction back from it into the arrow. For the arrow from (7, 16.5)
  // to (33, 16.5) the left head has its corners at (12.5, 20.8) and (12.5, 12.2).
  for (auto [tip, back] : {std::pair{from, along}, std::pair{to, -along}}) {
    QPolygonF head;
    head << tip << tip + back * 5.5 + across * 4.3 << tip + back * 5.5 - across * 4.3;
    arrow.addPolygon(head);
    arrow.closeSubpath();
  }
  QPainterPath shaft;
  shaft.moveTo(from + along * 5);
  shaft.lineTo(to - along * 5);
  QPainterPathStroker stroker;
  stroker.setWidth(3.2);
  // The shaft reaches half a pixel into each head, and the union makes one outline of the three.
  // Drawn separately, they would show pen lines at the joins and a darker shadow where they
  // overlap.
  arrow = arrow.united(stroker.createStroke(shaft));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPath(arrow.translated(0.7, 0.8));
  p.setPen(QPen(QColor(0, 0, 0, 110), 0.8));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
}

QImage FlipButton(bool horizontal) {
  return ButtonFace(QColor(40, 110, 210), [horizontal](QPainter& p) {
    // A horizontal flip swaps left and right, so its arrow lies across an upright mirror line; the
    // vertical one is the reverse. Both cross at (20, 16.5).
    if (horizontal) MirrorArrow(p, QPointF(7, 16.5), QPointF(33, 16.5), QLineF(20, 5, 20, 28));
    else MirrorArrow(p, QPointF(20, 5), QPointF(20, 28), QLineF(8, 16.5, 32, 16.5));
  });
}

}  // namespace

void AddPortholeGameArt(const ArtAdder& add) {
  add(QString::fromLatin1(kTopPortholeArt), TopPorthole);
  add(QString::fromLatin1(kRightPortholeArt), RightPorthole);
  add(QString::fromLatin1(kRedFlowerArt), RedFlower);
  add(QString::fromLatin1(kLifebeltArt), Lifebelt);
  add(QString::fromLatin1(kBlueQuestionArt), BlueQuestionMark);
  add(QString::fromLatin1(kFlipHorizontalArt), [] { return FlipButton(true); });
  add(QString::fromLatin1(kFlipVerticalArt), [] { return FlipButton(false); });
}

}  // namespace shell::art
