// The drop games' joker, effect pictures, helpers and the buttons above them.
#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lettering.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace shell::art {
namespace {

// HelperPicture fills the bomb's whole image with this one colour, so it has to stay a single flat
// shade; a tint that varied across the cell could not be matched by one value.
const QColor kBombGround(147, 255, 147);

// Traces the heart clockwise from its bottom tip up the left side, into the notch and back down
// the mirrored right side. All offsets scale with s, so s sets the size and c stays put. With c at
// (16, 17) and s of 12 the tip lands at y 28.4 and the notch at y 11.6. The factors of 1.3 belong
// to control points, which the curve never reaches.
QPainterPath HeartPath(QPointF c, double s) {
  QPainterPath heart;
  heart.moveTo(c.x(), c.y() + 0.95 * s);
  heart.cubicTo(c.x() - 1.3 * s, c.y() + 0.1 * s, c.x() - 1.1 * s, c.y() - 1.0 * s, c.x() - 0.5 * s, c.y() - 0.95 * s);
  heart.cubicTo(c.x() - 0.2 * s, c.y() - 0.95 * s, c.x(), c.y() - 0.7 * s, c.x(), c.y() - 0.45 * s);
  heart.cubicTo(c.x(), c.y() - 0.7 * s, c.x() + 0.2 * s, c.y() - 0.95 * s, c.x() + 0.5 * s, c.y() - 0.95 * s);
  heart.cubicTo(c.x() + 1.1 * s, c.y() - 1.0 * s, c.x() + 1.3 * s, c.y() + 0.1 * s, c.x(), c.y() + 0.95 * s);
  return heart;
}

// Draws one upright ladder for a 32 by 32 cell and gets the lying one by turning the painter, so
// both share the same geometry. The save and restore pair keeps that turn from the caller.
void Ladder(QPainter& p, bool horizontal) {
  p.save();
  if (horizontal) {
    // The quarter turn is about the origin and would swing the ladder to negative x. The shift
    // brings it back: a point (x, y) lands at (32 - y, x), so the rail corner (6, 2) ends at (30,
    // 6).
    p.translate(32, 0);
    p.rotate(90);
  }
  const QColor wood(170, 100, 40);
  p.setPen(Outline(1.0));
  p.setBrush(LitFromAbove(0, 32, wood.lighter(130), wood));
  // Five rungs, centred at 6, 11.5, 17, 22.5 and 28. They go first because they reach 1.5 units
  // under each rail, and the rails then hide their ends.
  for (double rung = 6; rung < 29; rung += 5.5) p.drawRoundedRect(QRectF(8.5, rung - 1.3, 15, 2.6), 1, 1);
  QLinearGradient rail(0, 0, 4, 0);
  rail.setColorAt(0, wood.lighter(150));
  rail.setColorAt(1, wood.darker(140));
  p.setBrush(rail);
  p.drawRoundedRect(QRectF(6, 2, 4, 28), 1.5, 1.5);
  p.drawRoundedRect(QRectF(22, 2, 4, 28), 1.5, 1.5);
  p.restore();
}

// Builds a closed teardrop whose tip is at height h above bottom, with its two sides bent
// differently so it does not look stiff. The outer colour sits at the tip and the inner one at the
// base. It leaves the painter with no pen and its own brush, so a caller must set both before
// drawing anything outlined.
void FlameTongue(QPainter& p, double x, double bottom, double w, double h, QColor outer, QColor inner) {
  QPainterPath f;
  f.moveTo(x, bottom - h);
  f.cubicTo(x + w * 0.2, bottom - h * 0.6, x + w * 0.75, bottom - h * 0.55, x + w * 0.55, bottom - h * 0.1);
  f.cubicTo(x + w * 0.45, bottom + 1, x - w * 0.45, bottom + 1, x - w * 0.55, bottom - h * 0.1);
  f.cubicTo(x - w * 0.75, bottom - h * 0.5, x - w * 0.15, bottom - h * 0.6, x, bottom - h);
  QLinearGradient g(0, bottom - h, 0, bottom);
  g.setColorAt(0, outer);
  g.setColorAt(1, inner);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(f);
}

// A curved arrow about (cx, cy) from `start` degrees sweeping `sweep` degrees (Qt's sense:
// positive is counter-clockwise), its head at the end.
void CurvedArrow(QPainter& p, QPointF c, double radius, double start, double sweep) {
  QPainterPath arc;
  const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
  // Without this move the arc would begin with a straight line from the path's default start at
  // the origin.
  arc.arcMoveTo(box, start);
  arc.arcTo(box, start, sweep);
  // The shadow is the same arc, wider and slightly offset, laid down before the white one. Flat
  // caps stop both strokes at the arc's end so they do not push out beyond it.
  QPen shadow(QColor(0, 0, 0, 90), 4.4, Qt::SolidLine, Qt::FlatCap);
  QPen white(Qt::white, 3.2, Qt::SolidLine, Qt::FlatCap);
  p.setBrush(Qt::NoBrush);
  p.setPen(shadow);
  p.drawPath(arc.translated(0.7, 0.8));
  p.setPen(white);
  p.drawPath(arc);
  // Qt's arc angles run counter-clockwise while y grows downwards, hence the minus before the sine
  // in the tip. For a start of 150 and a sweep of -270 the end is -120 degrees, which puts the tip
  // below and left of the centre.
  const double end = (start + sweep) * M_PI / 180;
  const QPointF tip(c.x() + radius * std::cos(end), c.y() - radius * std::sin(end));
  // The head points along the sweep's direction at its end.
  const double dir = sweep > 0 ? 1 : -1;
  // This is the derivative of the point on the circle, with its sign flipped for clockwise sweeps.
  // At -120 degrees going clockwise it is about (-0.87, -0.5), up and to the left.
  const QPointF along(-std::sin(end) * dir, -std::cos(end) * dir);
  const QPointF across(std::cos(end), -std::sin(end));
  QPolygonF head;
  // The point lies 4.5 units past the arc's end and the base 1.5 units behind it, so the head
  // overlaps the stroke and leaves no gap.
  head << tip + along * 4.5 << tip + across * 4.2 - along * 1.5 << tip - across * 4.2 - along * 1.5;
  p.setPen(QPen(QColor(0, 0, 0, 110), 0.8));
  p.setBrush(Qt::white);
  p.drawPolygon(head);
}

}  // namespace

// Paints the frame shared by TurnButton and RandomButton, then runs draw on top in the same 40 by
// 32 coordinates. The painter still holds the highlight's pen and the face's gradient brush at
// that point, so draw must set its own. An empty function would throw when called.
QImage ButtonFace(QColor colour, const std::function<void(QPainter&)>& draw) {
  return TintedTile(40, 32, QColor(226, 232, 240), [&](QPainter& p) {
    p.setPen(QPen(colour.darker(200), 1));
    p.setBrush(LitFromAbove(1, 31, colour.lighter(160), colour.darker(120)));
    p.drawRoundedRect(QRectF(1.5, 1.5, 37, 29), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(6, 3.5), QPointF(34, 3.5));
    draw(p);
  });
}

QImage Joker() {
  return TintedTile(32, QColor(255, 246, 200), [](QPainter& p) {
    const QColor green(30, 170, 60), red(220, 30, 40);
    p.setPen(Outline(1.0));
    p.setBrush(LitFromAbove(14, 30, green.lighter(130), green.darker(130)));
    p.drawRect(QRectF(6.5, 14.5, 19, 15));
    p.setBrush(LitFromAbove(10, 15, green.lighter(150), green));
    // The lid is 2 units wider than the box on each side and overlaps its top by 1, so it must
    // follow the box to cover that edge. The ribbon then crosses both.
    p.drawRect(QRectF(4.5, 10.5, 23, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRect(QRectF(14, 11, 4, 18.5));
    p.setBrush(red.lighter(130));
    p.drawRect(QRectF(5, 12, 22, 2.2));
    // The bow: two loops and a knot.
    p.setPen(QPen(red.darker(170), 0.9));
    p.setBrush(red);
    p.drawEllipse(QRectF(8.5, 4, 7.5, 6.5));
    p.drawEllipse(QRectF(16, 4, 7.5, 6.5));
    p.setBrush(red.lighter(140));
    // The knot comes after the loops because it covers the place at x 16 where they meet.
    p.drawEllipse(QRectF(13.8, 7.2, 4.4, 4.4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // Each sparkle is two thin ellipses crossed at one point.
    for (QPointF s : {QPointF(4, 5), QPointF(28, 6.5), QPointF(27.5, 25)}) {
      p.drawEllipse(s, 1.4, 0.45);
      p.drawEllipse(s, 0.45, 1.4);
    }
  });
}

// Any holder other than 7, 8 or 9 gets the weight, so an unknown number still yields a picture.
QImage EffectPicture(int holder) {
  switch (holder) {
    case 7: {
      // On black, which a borrower keys out to lay the burst over its own cell.
      QImage burst = Blank(32, 32, Qt::black);
      QPainter p(&burst);
      p.setRenderHint(QPainter::Antialiasing);
      // The tongues go from back to front. The last three share x 16 and the base at 31 while
      // shrinking from 29 to 19 to 10 high, so each hotter colour sits inside the one before.
      FlameTongue(p, 9, 31, 11, 22, QColor(255, 90, 0), QColor(200, 20, 0));
      FlameTongue(p, 23, 31, 11, 24, QColor(255, 90, 0), QColor(200, 20, 0));
      FlameTongue(p, 16, 31, 15, 29, QColor(255, 140, 0), QColor(230, 40, 0));
      FlameTongue(p, 16, 31, 9, 19, QColor(255, 230, 60), QColor(255, 140, 0));
      FlameTongue(p, 16, 31, 4.5, 10, QColor(255, 255, 220), QColor(255, 230, 90));
      // The return value is built before local objects are destroyed, so the painter has to be
      // finished by hand first.
      p.end();
      return burst;
    }
    case 8:
      return TintedTile(32, QColor(190, 240, 180), [](QPainter& p) {
        const QColor sack(205, 165, 95);
        QPainterPath bag;
        bag.moveTo(12, 10);
        bag.cubicTo(3, 15, 3, 30, 16, 30);
        bag.cubicTo(29, 30, 29, 15, 20, 10);
        bag.closeSubpath();
        p.setPen(Outline(1.1));
        QRadialGradient body(QPointF(12, 16), 16);
        body.setColorAt(0, sack.lighter(130));
        body.setColorAt(1, sack.darker(140));
        p.setBrush(body);
        p.drawPath(bag);
        p.drawEllipse(QRectF(11, 3, 10, 6));  // the gathered top
        p.setBrush(QColor(140, 60, 20));
        // The tie covers the seam between the gathered top, which ends at y 9, and the sack, which
        // opens at y 10.
        p.drawRoundedRect(QRectF(10, 8.5, 12, 2.5), 1, 1);
        DrawLettering(p, QRectF(4, 12, 24, 17), "$", 15, QColor(20, 110, 30));
      });
    case 9:
      return TintedTile(32, QColor(200, 225, 255), [](QPainter& p) {
        // A spring rising from a box, a clown's head on top.
        p.setPen(QPen(QColor(90, 90, 100), 1.4));
        // Four slanted strokes, each 2.6 units above the last, stand in for the coils. They go
        // first so that the box and the head cover the spring's two ends.
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(12.5, 21 - 2.6 * i), QPointF(19.5, 19.7 - 2.6 * i));
        p.setPen(Outline(1.0));
        p.setBrush(LitFromAbove(20, 31, QColor(255, 80, 80), QColor(180, 20, 30)));
        p.drawRect(QRectF(6.5, 21.5, 19, 9));
        p.setBrush(QColor(255, 210, 40));
        p.drawRect(QRectF(5, 20, 22, 2.5));
        p.setBrush(QColor(255, 226, 200));
        p.drawEllipse(QRectF(10, 3, 12, 11));
        p.setBrush(QColor(60, 140, 255));
        QPolygonF hat;
        hat << QPointF(10.5, 6) << QPointF(16, -1.5) << QPointF(21.5, 6);
        p.drawPolygon(hat);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 30, 30));
        p.drawEllipse(QPointF(16, 9.5), 1.7, 1.7);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(13.5, 7.5), 0.9, 0.9);
        p.drawEllipse(QPointF(18.5, 7.5), 0.9, 0.9);
        p.setPen(QPen(QColor(200, 20, 20), 0.9));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree. Running from 200 to 340 degrees passes through
        // the bottom of the ellipse, which makes the mouth a smile.
        p.drawArc(QRectF(13, 9, 6, 3.5), 200 * 16, 140 * 16);
      });
    default:
      return TintedTile(32, QColor(215, 218, 224), [](QPainter& p) {
        QPainterPath weight;
        weight.moveTo(9, 11);
        weight.lineTo(23, 11);
        weight.lineTo(29, 29);
        weight.lineTo(3, 29);
        weight.closeSubpath();
        p.setPen(Outline(1.0));
        p.setBrush(LitFromAbove(11, 29, QColor(95, 100, 110), QColor(25, 26, 30)));
        p.drawPath(weight);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 40, 46), 2.2));
        p.drawArc(QRectF(11, 3, 10, 11), 0, 180 * 16);
        DrawLettering(p, QRectF(3, 16, 26, 11), "1000", 8, Qt::white);
      });
  }
}

// Helpers 2 and 3 are the same ladder, lying and upright, and any number other than 1 to 3 falls
// through to the heart.
QImage HelperPicture(int helper) {
  switch (helper) {
    case 1: {
      // A flat ground of one colour: borrowers key it out, or take its corner as a colour.
      QImage bomb = Blank(32, 32, kBombGround);
      QPainter p(&bomb);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(QColor(120, 80, 40), 1.6));
      p.setBrush(Qt::NoBrush);
      QPainterPath fuse;
      fuse.moveTo(20, 9);
      fuse.cubicTo(22, 4, 25, 5, 26, 4);
      p.drawPath(fuse);
      // The flame sits at the fuse's free end near (26, 4). It switches the pen off, so the
      // outline has to be set again for the neck and ball.
      FlameTongue(p, 26.5, 6, 5, 6, QColor(255, 250, 120), QColor(255, 120, 0));
      p.setPen(Outline(0.9));
      p.setBrush(QColor(60, 60, 66));
      p.drawRect(QRectF(16.5, 7.5, 5, 4));
      // The ball is last because its top at y 9 covers the foot of the neck and the start of the
      // fuse.
      ShadedBall(p, QRectF(4, 9, 21, 21), QColor(45, 45, 52));
      p.end();
      return bomb;
    }
    case 2: return TintedTile(32, QColor(120, 235, 240), [](QPainter& p) { Ladder(p, true); });
    case 3: return TintedTile(32, QColor(255, 250, 175), [](QPainter& p) { Ladder(p, false); });
    default:
      return TintedTile(32, QColor(255, 190, 215), [](QPainter& p) {
        const QPainterPath heart = HeartPath(QPointF(16, 17), 12);
        QRadialGradient g(QPointF(12, 11), 16);
        g.setColorAt(0, QColor(255, 120, 130));
        g.setColorAt(0.5, QColor(225, 20, 40));
        g.setColorAt(1, QColor(130, 0, 15));
        p.setPen(QPen(QColor(100, 0, 10), 1.0));
        p.setBrush(g);
        p.drawPath(heart);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QRectF(9, 9.5, 4.5, 3));
      });
  }
}

// Turn 1 sweeps clockwise from upper left to lower left, turn 2 is its mirror image, and each
// leaves a quarter of the circle open. Any other value gets a half circle over the top, from left
// to right, with its label beneath the arch.
QImage TurnButton(int turn) {
  return ButtonFace(QColor(40, 110, 210), [turn](QPainter& p) {
    const QPointF c(20, 16.5);
    if (turn == 1) CurvedArrow(p, c, 8.5, 150, -270);
    else if (turn == 2) CurvedArrow(p, c, 8.5, 30, 270);
    else {
      CurvedArrow(p, QPointF(20, 18), 9, 180, -180);
      DrawLettering(p, QRectF(8, 17, 24, 11), "180", 8, Qt::white);
    }
  });
}

QImage RandomButton() {
  return ButtonFace(QColor(40, 170, 80), [](QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(9, 4.5, 22, 18), 7, 7);
    QPainterPath tail;
    tail.moveTo(14, 20);
    tail.lineTo(11, 28);
    tail.lineTo(20, 21);
    tail.closeSubpath();
    p.setPen(QPen(QColor(20, 70, 30), 1));
    p.setBrush(Qt::white);
    // Uniting the two paths gives one outline. Drawn separately, the tail's upper edge would show
    // as a line inside the bubble.
    p.drawPath(bubble.united(tail));
    DrawLettering(p, QRectF(9, 4.5, 22, 18), "?", 15, QColor(220, 30, 40));
  });
}

}  // namespace shell::art
