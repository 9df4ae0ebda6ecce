// Image sets of pastimes: food (6), music (7), sport (8) and transportation (9).
#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace shell::art {
namespace {

// Holds the one set of light settings used by the rounded shapes in these sets, so a change here
// alters fruit, note heads and balls alike. The centre is in the painter's current coordinates,
// which is why shapes drawn after a translate pass a point near the origin.
QRadialGradient Lit(QPointF centre, double radius, QColor base) {
  return LitGradient(centre, radius, base, {150, 0.55, 160});
}

// Draws the leaf along the x axis from its base and lets the painter turn it. Angle 0 points right
// and -90 points up, since positive angles turn clockwise on screen. The curves reach only half as
// far as their control points, so a leaf 9 long is about 3.6 wide. The restore also gives the
// caller its own pen and brush back.
void Leaf(QPainter& p, QPointF base, double angle, double length) {
  p.save();
  p.translate(base);
  p.rotate(angle);
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.quadTo(length * 0.5, -length * 0.4, length, 0);
  leaf.quadTo(length * 0.5, length * 0.4, 0, 0);
  p.setPen(Outline(0.8));
  p.setBrush(QColor(60, 170, 40));
  p.drawPath(leaf);
  p.restore();
}

// Indices 0 to 3 choose their own picture and any other value gives the pear, so there is no
// failing input. The same holds for the last case of Music, Sport and Transport.
QImage Food(int index) {
  switch (index) {
    case 0:  // an apple
      return TintedTile(32, QColor(255, 235, 200), [](QPainter& p) {
        QPainterPath apple;
        // The outline starts and ends at the dip under the stem, (16, 9), and has a second dip at
        // (16, 28). The left half mirrors the right about x 16, so a point moved on one side needs
        // its partner moved too.
        apple.moveTo(16, 9);
        apple.cubicTo(22, 5, 30, 8, 29, 17);
        apple.cubicTo(28, 26, 22, 31, 16, 28);
        apple.cubicTo(10, 31, 4, 26, 3, 17);
        apple.cubicTo(2, 8, 10, 5, 16, 9);
        p.setPen(Outline());
        p.setBrush(Lit({16, 17}, 13, QColor(220, 20, 30)));
        p.drawPath(apple);
        p.setPen(QPen(QColor(90, 50, 20), 1.6));
        p.drawLine(QPointF(16, 9), QPointF(17.5, 3));
        Leaf(p, {17.5, 5}, -20, 9);
      });
    case 1:  // a bunch of bananas
      return TintedTile(32, QColor(200, 230, 255), [](QPainter& p) {
        p.setPen(Outline());
        // The three bananas are one shape shifted by dy of 0, 4 and 8, each painted over the one
        // before. The shift is scaled differently along the curve: the stem ends move only to y 3,
        // 4.2 and 5.4 while the outer bend's control point moves by the full 4 and 8. That keeps
        // the bunch together at the top and fans it out in the middle.
        for (int k = 0; k < 3; ++k) {
          QPainterPath banana;
          const double dy = k * 4.0;
          banana.moveTo(24, 3 + dy * 0.3);
          banana.cubicTo(28, 14 + dy, 18, 26 + dy * 0.5, 4, 23 + dy * 0.4);
          banana.cubicTo(14, 22 + dy * 0.3, 22, 15 + dy * 0.6, 21, 4 + dy * 0.3);
          banana.closeSubpath();
          QLinearGradient g(10, 12, 22, 26);
          g.setColorAt(0, QColor(255, 245, 110));
          g.setColorAt(1, QColor(235, 180, 0));
          p.setBrush(g);
          p.drawPath(banana);
        }
        p.setBrush(QColor(110, 80, 20));
        p.drawRect(QRectF(21, 2, 3.5, 3));
      });
    case 2:  // grapes
      return TintedTile(32, QColor(225, 255, 200), [](QPainter& p) {
        p.setPen(QPen(QColor(90, 60, 20), 1.5));
        p.drawLine(QPointF(16, 8), QPointF(17, 2));
        Leaf(p, {17, 4}, 10, 10);
        // The rows hold 3, 2, 3 and 2 berries, with the short rows shifted by 3 to sit between
        // their neighbours. Centres in a row are 6 apart and each berry is 7.2 across, so they
        // overlap and the bunch shows no holes. Later entries lie in front.
        const QPointF berries[] = {{10, 11}, {16, 10}, {22, 11}, {13, 16}, {19, 16}, {10, 21}, {16, 21}, {22, 20},
                                   {13, 26}, {19, 26}};
        for (QPointF b : berries) {
          p.setPen(QPen(QColor(50, 10, 60), 0.8));
          // The gradient is made anew around each berry; one shared gradient would shade the bunch
          // as a single ball.
          p.setBrush(Lit(b, 3.5, QColor(140, 40, 170)));
          p.drawEllipse(b, 3.6, 3.6);
        }
      });
    case 3:  // a carrot
      return TintedTile(32, QColor(235, 225, 255), [](QPainter& p) {
        // The three angles become -80, -50 and -20 degrees, a fan leaning up and to the right. The
        // leaves go first because their common base at (22, 9) lies inside the carrot, which then
        // hides it.
        for (double a : {-120.0, -90.0, -60.0}) Leaf(p, {22, 9}, a + 40, 9);
        QPainterPath carrot;
        carrot.moveTo(18, 5.5);
        carrot.quadTo(27, 7, 26, 12);
        carrot.lineTo(5, 29);
        carrot.closeSubpath();
        QLinearGradient g(10, 10, 20, 20);
        g.setColorAt(0, QColor(255, 180, 60));
        g.setColorAt(1, QColor(230, 90, 0));
        p.setPen(Outline());
        p.setBrush(g);
        p.drawPath(carrot);
        p.setPen(QPen(QColor(180, 70, 0), 0.9));
        p.drawLine(QPointF(14, 14), QPointF(17, 16));
        p.drawLine(QPointF(10, 20), QPointF(13, 22));
        p.drawLine(QPointF(19, 10), QPointF(21, 12.5));
      });
    default:  // a pear
      return TintedTile(32, QColor(255, 220, 225), [](QPainter& p) {
        QPainterPath pear;
        pear.moveTo(16, 5);
        pear.cubicTo(21, 5, 20, 12, 24, 17);
        pear.cubicTo(29, 24, 24, 30, 16, 30);
        pear.cubicTo(8, 30, 3, 24, 8, 17);
        pear.cubicTo(12, 12, 11, 5, 16, 5);
        p.setPen(Outline());
        // The light is centred at y 20, in the wide lower part, so the belly looks round and the
        // neck falls off into shade.
        p.setBrush(Lit({16, 20}, 12, QColor(140, 210, 40)));
        p.drawPath(pear);
        p.setPen(QPen(QColor(90, 50, 20), 1.5));
        p.drawLine(QPointF(16, 5.5), QPointF(15, 1.5));
        Leaf(p, {16, 3}, -30, 8);
      });
  }
}

QImage Music(int index) {
  switch (index) {
    case 0:  // two beamed notes
      return TintedTile(32, QColor(210, 230, 255), [](QPainter& p) {
        const QColor ink(20, 60, 180);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The beam runs from x 11 to 27. The stems below are 2 wide and centred on 12 and 26, so
        // their outer edges line up with the beam's ends; a new pen width would need new stem
        // positions.
        p.drawPolygon(QPolygonF{{11, 5}, {27, 2}, {27, 6.5}, {11, 9.5}});
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(12, 6), QPointF(12, 24));
        p.drawLine(QPointF(26, 3), QPointF(26, 21));
        p.setPen(Qt::NoPen);
        // Each head is centred 3.5 left of its stem and half a unit below the stem's foot. The
        // second note is 3 units higher throughout, matching the slope of the beam.
        for (QPointF head : {QPointF(8.5, 24.5), QPointF(22.5, 21.5)}) {
          p.save();
          p.translate(head);
          p.rotate(-25);
          // The painter has been moved to the head, so the light is centred on the origin and
          // turns with the note.
          p.setBrush(Lit({0, 0}, 4, ink));
          p.drawEllipse(QPointF(0, 0), 4.6, 3.4);
          p.restore();
        }
      });
    case 1:  // a guitar
      return TintedTile(32, QColor(255, 235, 190), [](QPainter& p) {
        p.save();
        // The guitar is drawn upright around the origin and then turned 35 degrees clockwise, so
        // the coordinates below are relative to the middle of the tile. The neck goes before the
        // body, which covers its lower end.
        p.translate(16, 16);
        p.rotate(35);
        p.setPen(Outline(1.0));
        p.setBrush(QColor(80, 45, 20));
        p.drawRect(QRectF(-1.8, -15, 3.6, 15));
        p.drawRect(QRectF(-3, -16, 6, 4));
        QPainterPath body;
        body.addEllipse(QRectF(-7, -3, 14, 10));
        body.addEllipse(QRectF(-8.5, 4, 17, 12));
        p.setBrush(Lit({0, 6}, 10, QColor(235, 120, 20)));
        // The two ellipses overlap between y 4 and 7. Under the path's default odd-even fill that
        // overlap would be a hole, and both outlines would cross the waist. Simplifying merges
        // them into one shape with one outline.
        p.drawPath(body.simplified());
        p.setBrush(QColor(50, 25, 10));
        p.drawEllipse(QPointF(0, 4.5), 2.6, 2.6);
        p.drawRect(QRectF(-3.5, 10, 7, 1.8));
        p.setPen(QPen(QColor(240, 240, 220), 0.4));
        // The strings follow the sound hole and the bridge because they pass over both, ending on
        // the bridge at y 10.5.
        p.drawLine(QPointF(-0.7, -13), QPointF(-0.7, 10.5));
        p.drawLine(QPointF(0.7, -13), QPointF(0.7, 10.5));
        p.restore();
      });
    case 2:  // a drum
      return TintedTile(32, QColor(220, 240, 255), [](QPainter& p) {
        p.setPen(Outline(1.0));
        // The gradient runs sideways with its bright stop a third of the way across, which makes
        // the flat rectangle read as a cylinder lit from the left.
        QLinearGradient side(4, 0, 28, 0);
        side.setColorAt(0, QColor(150, 10, 20));
        side.setColorAt(0.35, QColor(255, 80, 80));
        side.setColorAt(1, QColor(130, 0, 10));
        p.setBrush(side);
        p.drawRect(QRectF(4.5, 12, 23, 13));
        p.drawEllipse(QRectF(4.5, 20, 23, 8));
        p.setPen(QPen(QColor(255, 215, 80), 1.0));
        for (double x : {8.0, 13.0, 19.0, 24.0}) p.drawLine(QPointF(x, 13), QPointF(x + 2.5, 25));
        p.setPen(Outline(1.0));
        p.setBrush(QColor(250, 245, 230));
        // The skin follows the side and the cords because it hides the rectangle's top edge at y
        // 12 and the cords' upper ends at y 13. The sticks come after it so that they rest on top.
        p.drawEllipse(QRectF(4.5, 8, 23, 8));
        p.setPen(QPen(QColor(150, 100, 50), 1.8));
        p.drawLine(QPointF(9, 10), QPointF(3, 2));
        p.drawLine(QPointF(22, 10), QPointF(29, 3));
      });
    case 3:  // a trumpet
      return TintedTile(32, QColor(230, 215, 255), [](QPainter& p) {
        const QColor brass(240, 190, 40);
        // One vertical gradient in tile coordinates serves the tube, bell, loop and valves, so the
        // shading runs on from part to part instead of starting afresh in each.
        QLinearGradient g(0, 10, 0, 22);
        g.setColorAt(0, brass.lighter(150));
        g.setColorAt(0.5, brass);
        g.setColorAt(1, brass.darker(160));
        p.setPen(Outline(0.9));
        p.setBrush(g);
        p.drawRect(QRectF(3, 14, 17, 4));
        QPainterPath bell;
        // The bell opens at x 19 with the tube's own height, from y 14 to 18, and overlaps the
        // tube's end by one unit so no gap shows between them.
        bell.moveTo(19, 14);
        bell.cubicTo(24, 13, 27, 8, 29.5, 7);
        bell.lineTo(29.5, 25);
        bell.cubicTo(27, 24, 24, 19, 19, 18);
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawRoundedRect(QRectF(7, 17, 10, 6), 2.5, 2.5);
        for (double x : {8.5, 11.5, 14.5}) p.drawRect(QRectF(x, 9.5, 2, 4.5));
        p.setBrush(brass.darker(130));
        p.drawRect(QRectF(1.5, 13.5, 2.5, 5));
      });
    default:  // piano keys
      return TintedTile(32, QColor(255, 225, 235), [](QPainter& p) {
        p.setPen(Outline(0.9));
        for (int k = 0; k < 5; ++k) {
          p.setBrush(LitFromAbove(5, 27, Qt::white, QColor(215, 215, 225)));
          p.drawRoundedRect(QRectF(3.5 + k * 5, 5.5, 5, 22), 1, 1);
        }
        // A black key is 3.4 wide and centred on the joint between two white ones: for k 0 it
        // spans 6.8 to 10.2 around the joint at 8.5. Leaving out 2 gives the piano's pattern of a
        // pair, a gap and then the next key. They must follow the white keys, which would
        // otherwise cover them.
        for (int k : {0, 1, 3}) {
          p.setBrush(LitFromAbove(5, 19, QColor(90, 90, 100), QColor(10, 10, 14)));
          p.drawRoundedRect(QRectF(6.8 + k * 5, 5.5, 3.4, 13), 0.8, 0.8);
        }
      });
  }
}

QImage Sport(int index) {
  switch (index) {
    case 0:  // a football on grass
      return TintedTile(32, QColor(120, 210, 90), [](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(Lit({16, 16}, 13, QColor(250, 250, 250)));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 35));
        QPolygonF patch;
        // The corners are 72 degrees apart, starting at -90, which is straight up because y grows
        // downwards; the first lies at (16, 11.2). The spots and seams below use the same five
        // angles, so the three loops have to stay in step.
        for (int i = 0; i < 5; ++i) {
          const double a = (-90 + 72.0 * i) * M_PI / 180;
          patch << QPointF(16 + 4.8 * std::cos(a), 16 + 4.8 * std::sin(a));
        }
        p.drawPolygon(patch);
        for (int i = 0; i < 5; ++i) {
          const double a = (-90 + 72.0 * i) * M_PI / 180;
          p.drawEllipse(QPointF(16 + 11.5 * std::cos(a), 16 + 11.5 * std::sin(a)), 2.6, 2.6);
        }
        p.setPen(QPen(QColor(60, 60, 60), 0.7));
        for (int i = 0; i < 5; ++i) {
          const double a = (-90 + 72.0 * i) * M_PI / 180;
          // Each seam runs from a corner of the patch to 9.5 from the centre. The spot there
          // begins at 8.9, so the seam ends inside it without a gap.
          p.drawLine(QPointF(16 + 4.8 * std::cos(a), 16 + 4.8 * std::sin(a)),
                     QPointF(16 + 9.5 * std::cos(a), 16 + 9.5 * std::sin(a)));
        }
      });
    case 1:  // a basketball
      return TintedTile(32, QColor(210, 225, 255), [](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(Lit({16, 16}, 13, QColor(240, 120, 20)));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(QColor(60, 25, 0), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(16, 3), QPointF(16, 29));
        // The side seams are parts of two ellipses centred near the ball's left and right edges.
        // The first keeps its right side, from -60 to 60 degrees, and the second its left side,
        // from 120 to 240, so they bulge towards each other and reach x 10 and 22. Angles are in
        // sixteenths of a degree.
        p.drawArc(QRectF(-6, 3, 16, 26), -60 * 16, 120 * 16);
        p.drawArc(QRectF(22, 3, 16, 26), 120 * 16, 120 * 16);
      });
    case 2:  // a tennis ball on the court
      return TintedTile(32, QColor(70, 130, 220), [](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(Lit({16, 16}, 12, QColor(215, 240, 40)));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setPen(QPen(Qt::white, 1.6));
        p.setBrush(Qt::NoBrush);
        // The same pair of facing arcs as on the basketball, with a longer sweep of 140 degrees
        // each and inner points at x 11 and 21.
        p.drawArc(QRectF(-5, 6, 16, 20), -70 * 16, 140 * 16);
        p.drawArc(QRectF(21, 6, 16, 20), 110 * 16, 140 * 16);
      });
    case 3:  // a trophy
      return TintedTile(32, QColor(235, 90, 90), [](QPainter& p) {
        const QColor gold(250, 200, 30);
        // The gradient spans x 8 to 24 and is shared by cup, stem and foot, so the bright band
        // near x 13.6 falls in line on each.
        QLinearGradient g(8, 0, 24, 0);
        g.setColorAt(0, gold.darker(140));
        g.setColorAt(0.35, gold.lighter(160));
        g.setColorAt(1, gold.darker(150));
        p.setPen(QPen(QColor(120, 80, 0), 1.0));
        p.setBrush(Qt::NoBrush);
        // The left handle is the left half of its ellipse, from 90 to 270 degrees, and the right
        // handle the right half, from -90 to 90. Their ends sit at x 7.5 and 24.5, the same as the
        // rim, so the cup and handles must be moved together.
        p.drawArc(QRectF(3, 5, 9, 10), 90 * 16, 180 * 16);
        p.drawArc(QRectF(20, 5, 9, 10), -90 * 16, 180 * 16);
        p.setBrush(g);
        QPainterPath cup;
        cup.moveTo(7.5, 4);
        cup.lineTo(24.5, 4);
        cup.cubicTo(24.5, 14, 20, 18, 16, 18);
        cup.cubicTo(12, 18, 7.5, 14, 7.5, 4);
        p.drawPath(cup);
        p.drawRect(QRectF(14.5, 18, 3, 5));
        p.drawRect(QRectF(9.5, 23, 13, 3));
        p.setBrush(QColor(90, 50, 20));
        p.drawRect(QRectF(8, 26, 16, 4));
      });
    default:  // a rugby ball
      return TintedTile(32, QColor(235, 250, 210), [](QPainter& p) {
        p.save();
        // The ball is drawn lying flat around the origin. The negative angle turns it
        // counter-clockwise, which lifts its right end.
        p.translate(16, 16);
        p.rotate(-35);
        p.setPen(Outline());
        p.setBrush(Lit({0, 0}, 12, QColor(150, 80, 30)));
        p.drawEllipse(QRectF(-14, -8.5, 28, 17));
        p.setPen(QPen(Qt::white, 1.2));
        p.drawLine(QPointF(-6, 0), QPointF(6, 0));
        // Gives four stitches, at -4.5, -1.5, 1.5 and 4.5. The limit of 4.6 leaves a little room
        // so the last one is included.
        for (double x = -4.5; x <= 4.6; x += 3) p.drawLine(QPointF(x, -2), QPointF(x, 2));
        p.restore();
      });
  }
}

QImage Transport(int index) {
  // Draws a tyre and a hub of 0.45 times its radius, so a wheel of 3.8 has a hub of about 1.7. It
  // sets its own pen and brush, so it can follow any other drawing, but it leaves the hub's brush
  // behind. The vehicles call it last so that the wheels cover the body's lower edge.
  const auto wheel = [](QPainter& p, QPointF c, double r) {
    p.setPen(Outline(0.9));
    p.setBrush(QColor(35, 35, 40));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(c, r * 0.45, r * 0.45);
  };
  switch (index) {
    case 0:  // a red car
      return TintedTile(32, QColor(215, 240, 255), [wheel](QPainter& p) {
        QPainterPath body;
        body.moveTo(2, 22);
        body.lineTo(2, 17);
        body.lineTo(8, 15.5);
        body.lineTo(12, 9);
        body.lineTo(22, 9);
        body.lineTo(26, 15.5);
        body.lineTo(30, 17);
        body.lineTo(30, 22);
        body.closeSubpath();
        p.setPen(Outline());
        p.setBrush(LitFromAbove(9, 22, QColor(255, 90, 80), QColor(170, 10, 10)));
        p.drawPath(body);
        p.setBrush(QColor(180, 225, 255));
        // The two windows stop at x 16.5 and start again at x 18, and the body colour left between
        // them forms the door pillar.
        p.drawPolygon(QPolygonF{{10, 15.5}, {13, 11}, {16.5, 11}, {16.5, 15.5}});
        p.drawPolygon(QPolygonF{{18, 15.5}, {18, 11}, {21.5, 11}, {24, 15.5}});
        wheel(p, {9, 22.5}, 3.8);
        wheel(p, {23, 22.5}, 3.8);
      });
    case 1:  // a yellow bus
      return TintedTile(32, QColor(210, 245, 215), [wheel](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(LitFromAbove(6, 24, QColor(255, 225, 60), QColor(220, 150, 0)));
        p.drawRoundedRect(QRectF(2, 6.5, 28, 17.5), 3, 3);
        p.setBrush(QColor(170, 215, 255));
        // The windows start at 4.5, 10.7, 16.9 and 23.1 and the last ends at 27.6, which keeps the
        // row inside the body's right edge at 30. A fifth would run past it.
        for (int k = 0; k < 4; ++k) p.drawRect(QRectF(4.5 + k * 6.2, 9, 4.5, 5.5));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawLine(QPointF(2.5, 18), QPointF(29.5, 18));
        wheel(p, {8.5, 24.5}, 3.4);
        wheel(p, {23.5, 24.5}, 3.4);
      });
    case 2:  // a sailing boat
      return TintedTile(32, QColor(255, 240, 200), [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 140, 230));
        // The water goes first and begins at y 25. The hull reaches down to 27 in front of it, so
        // the boat appears to sit in the water.
        p.drawRect(QRectF(0, 25, 32, 7));
        p.setPen(Outline(1.0));
        p.setBrush(LitFromAbove(20, 27, QColor(30, 70, 170), QColor(10, 30, 90)));
        p.drawPolygon(QPolygonF{{3, 21}, {29, 21}, {25, 27}, {7, 27}});
        p.drawLine(QPointF(16, 3), QPointF(16, 21));
        p.setBrush(Qt::white);
        // The sails stop one unit short of x 16 on either side, which leaves the mast showing
        // between them.
        p.drawPolygon(QPolygonF{{17, 4}, {28, 19}, {17, 19}});
        p.setBrush(QColor(250, 80, 60));
        p.drawPolygon(QPolygonF{{15, 6}, {15, 19}, {6, 19}});
      });
    case 3:  // an aeroplane
      return TintedTile(32, QColor(150, 210, 255), [](QPainter& p) {
        p.setPen(Outline(0.9));
        p.setBrush(QColor(200, 205, 215));
        // The nose points right, and the wing tips lie further left than the roots, giving the
        // wings their backward sweep. Wings and tail fin are drawn before the fuselage so that it
        // covers the roots at y 15.
        p.drawPolygon(QPolygonF{{13, 15}, {19, 15}, {12, 29}, {9, 29}});
        p.drawPolygon(QPolygonF{{13, 15}, {19, 15}, {12, 3}, {9, 3}});
        p.drawPolygon(QPolygonF{{4, 16}, {7, 16}, {3.5, 10}, {1.5, 10}});
        p.setBrush(LitFromAbove(12, 19, Qt::white, QColor(150, 155, 170)));
        QPainterPath fuselage;
        fuselage.addRoundedRect(QRectF(2, 13, 28, 5.5), 2.7, 2.7);
        p.drawPath(fuselage);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        p.drawRect(QRectF(4, 14.7, 22, 1.2));
        p.setBrush(QColor(40, 90, 180));
        p.drawEllipse(QPointF(26.5, 15), 1.5, 1.2);
      });
    default:  // a green locomotive
      return TintedTile(32, QColor(255, 225, 200), [wheel](QPainter& p) {
        p.setPen(Outline(1.0));
        p.setBrush(LitFromAbove(12, 24, QColor(90, 200, 90), QColor(20, 110, 30)));
        p.drawRect(QRectF(3.5, 13.5, 18, 10));
        // The cab overlaps the boiler from x 17.5 to 21.5 and is painted over it, hiding the
        // boiler's rear edge. The engine faces left, with the guard in front of it at x 0.5.
        p.drawRect(QRectF(17.5, 7.5, 11, 16));
        p.setBrush(QColor(40, 40, 45));
        p.drawRect(QRectF(6.5, 7.5, 4, 6));
        p.drawRect(QRectF(16.5, 6, 13, 2));
        p.setBrush(QColor(255, 235, 150));
        p.drawRect(QRectF(20.5, 10, 5, 5));
        p.setBrush(QColor(220, 40, 30));
        p.drawPolygon(QPolygonF{{3.5, 20}, {0.5, 25}, {3.5, 25}});
        // The smoke has no outline and is partly transparent, so the ground shows through. The
        // wheels that follow are still outlined because the helper sets its own pen.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 235, 200));
        p.drawEllipse(QPointF(9, 4.5), 2.6, 2);
        p.drawEllipse(QPointF(12.5, 2.5), 2, 1.5);
        wheel(p, {8, 25}, 3.5);
        wheel(p, {16, 25}, 3.5);
        wheel(p, {24.5, 25}, 3.5);
      });
  }
}

}  // namespace

// Only 6, 7 and 8 are matched by name; 9 and any other set go to Transport. As each set also has a
// default picture, odd input still gives an image: set 12 with index 7 yields the locomotive. A
// new set therefore needs its own case here, or it will silently show vehicles.
QImage TreatsPicture(int set, int index) {
  switch (set) {
    case 6: return Food(index);
    case 7: return Music(index);
    case 8: return Sport(index);
    default: return Transport(index);
  }
}

}  // namespace shell::art
