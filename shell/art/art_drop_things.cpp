// Image sets of things: gems (2), space (3) and computers (4).
#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace shell::art {

// Facet i joins edge i of the outline to edge i of the table, so both polygons need the same
// number of corners, listed in the same direction from matching starts. A shorter table would be
// read past its end.
void CutStone(QPainter& p, const QPolygonF& outline, const QPolygonF& table, QColor colour) {
  p.setPen(QPen(colour.darker(250), 1.0));
  p.setBrush(colour);
  p.drawPolygon(outline);
  p.setPen(QPen(colour.lighter(130), 0.5));
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    // The remainder brings the last corner back to the first, which closes the ring of facets.
    const QPointF a = outline[i], b = outline[(i + 1) % n];
    const QPointF c = table[(i + 1) % n], d = table[i];
    // The way the facet faces is taken as the direction from the stone's centre to the middle of
    // its outer edge, so a stone placed elsewhere would be lit wrongly.
    const QPointF mid = (a + b) / 2 - QPointF(16, 16);
    // The result runs from -1, facing away from the light, to 1, facing it. The top edge of the
    // green stone has mid (0, -12) and gets about 0.8, hence lighter(148); its bottom edge gets
    // about -0.8, hence darker(156). The lower limit of 1 keeps a middle at the centre from
    // dividing by zero.
    const double light = -(mid.x() * 0.6 + mid.y() * 0.8) / std::max(1.0, std::hypot(mid.x(), mid.y()));
    p.setBrush(light > 0 ? colour.lighter(100 + int(60 * light)) : colour.darker(100 - int(70 * light)));
    p.drawPolygon(QPolygonF{a, b, c, d});
  }
  QLinearGradient top(table.boundingRect().topLeft(), table.boundingRect().bottomRight());
  top.setColorAt(0, colour.lighter(175));
  top.setColorAt(1, colour);
  p.setBrush(top);
  p.drawPolygon(table);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  // Two thin ellipses crossed at one point make a small four-pointed sparkle.
  const QPointF glint = table.boundingRect().topLeft() + QPointF(2.5, 2.5);
  p.drawEllipse(glint, 1.8, 0.6);
  p.drawEllipse(glint, 0.6, 1.8);
}

// Angles start at three o'clock and go clockwise on the screen, since y grows downwards. With 8
// sides and a turn of 22.5 the corners fall either side of the vertical, so the top edge is flat.
QPolygonF Regular(int sides, QPointF c, double r, double turn) {
  QPolygonF poly;
  for (int i = 0; i < sides; ++i) {
    const double a = (turn + 360.0 * i / sides) * M_PI / 180;
    poly << c + QPointF(r * std::cos(a), r * std::sin(a));
  }
  return poly;
}

namespace {

// Each case gives CutStone an outline and a table with equal corner counts: 8, 8, 12, 3 and 4. The
// regular stones also use the same turn for both, which keeps the facets straight.
QImage Gem(int index) {
  return TintedTile(32, QColor(40, 30, 70), [index](QPainter& p) {
    const QPointF c(16, 16);
    switch (index) {
      case 0: CutStone(p, Regular(8, c, 13.5, 22.5), Regular(8, c, 7, 22.5), QColor(225, 20, 50)); break;
      case 1: CutStone(p, QPolygonF{{6, 4}, {26, 4}, {29, 8}, {29, 24}, {26, 28}, {6, 28}, {3, 24}, {3, 8}},
                       QPolygonF{{10, 9}, {22, 9}, {23, 10.5}, {23, 21.5}, {22, 23}, {10, 23}, {9, 21.5}, {9, 10.5}},
                       QColor(20, 185, 80)); break;
      case 2: CutStone(p, Regular(12, c, 13.5, 0), Regular(12, c, 7.5, 0), QColor(30, 90, 235)); break;
      case 3: CutStone(p, QPolygonF{{16, 2.5}, {30, 27}, {2, 27}}, QPolygonF{{16, 11}, {22.5, 22.5}, {9.5, 22.5}},
                       QColor(255, 190, 10)); break;
      default: CutStone(p, QPolygonF{{16, 1.5}, {28, 16}, {16, 30.5}, {4, 16}}, QPolygonF{{16, 9}, {21, 16}, {16, 23}, {11, 16}},
                        QColor(170, 60, 230)); break;
    }
  });
}

// The stars have fixed places and go down first, so the subject hides those behind it, as the
// planet does with the one at (24, 14).
void Stars(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  for (QPointF s : {QPointF(3, 4), QPointF(27, 3), QPointF(29, 27), QPointF(5, 28), QPointF(24, 14)})
    p.drawEllipse(s, 0.7, 0.7);
}

QImage SpacePicture(int index) {
  return TintedTile(32, QColor(25, 30, 80), [index](QPainter& p) {
    Stars(p);
    switch (index) {
      case 0: {  // a ringed planet
        // The gradient is centred up and to the left of the planet's own middle at (16, 16), which
        // puts the bright side there.
        QRadialGradient body(QPointF(12, 11), 14);
        body.setColorAt(0, QColor(255, 210, 120));
        body.setColorAt(0.6, QColor(240, 130, 30));
        body.setColorAt(1, QColor(140, 50, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(body);
        p.drawEllipse(QRectF(7, 7, 18, 18));
        p.save();
        p.translate(16, 16);
        p.rotate(-20);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 235, 170), 2.2));
        // Only the lower half of the ring is drawn, the part that passes in front of the planet.
        // Moving the origin to the planet's middle first makes the tilt turn about that point.
        p.drawArc(QRectF(-15, -4.5, 30, 9), 180 * 16, 180 * 16);
        p.restore();
        break;
      }
      case 1: {  // a rocket
        p.setPen(Outline(1.0));
        p.setBrush(QColor(220, 30, 40));
        // The fins go first so that the hull covers their inner corners.
        p.drawPolygon(QPolygonF{{10, 20}, {5, 27}, {11, 25}});
        p.drawPolygon(QPolygonF{{22, 20}, {27, 27}, {21, 25}});
        QPainterPath hull;
        hull.moveTo(16, 2);
        // The two curves mirror each other about x = 16: control points at 23 on the right answer
        // those at 9 on the left. A change to one side needs the same on the other.
        hull.cubicTo(23, 8, 23, 18, 21, 25);
        hull.lineTo(11, 25);
        hull.cubicTo(9, 18, 9, 8, 16, 2);
        QLinearGradient metal(10, 0, 22, 0);
        // The brightest stop, at 0.4 of the way from 10 to 22, falls at x = 14.8, a little left of
        // the middle.
        metal.setColorAt(0, QColor(170, 175, 190));
        metal.setColorAt(0.4, Qt::white);
        metal.setColorAt(1, QColor(140, 145, 160));
        p.setBrush(metal);
        p.drawPath(hull);
        p.setBrush(QColor(80, 180, 255));
        p.drawEllipse(QPointF(16, 12), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 160, 0));
        // The flame starts just below the hull's flat end at y = 25, and the shorter yellow one
        // lies over the orange.
        p.drawPolygon(QPolygonF{{12, 25.5}, {16, 31.5}, {20, 25.5}});
        p.setBrush(QColor(255, 240, 120));
        p.drawPolygon(QPolygonF{{14, 25.5}, {16, 29}, {18, 25.5}});
        break;
      }
      case 2: {  // a yellow star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
          // Ten corners 36 degrees apart alternate between radius 14 and 6, starting with a tip
          // straight up at (16, 3). The centre is at y = 17 because the lowest tips reach only
          // about 11 pixels below it, against 14 above.
          const double a = (-90 + 36.0 * i) * M_PI / 180, r = i % 2 ? 6 : 14;
          star << QPointF(16 + r * std::cos(a), 17 + r * std::sin(a));
        }
        QRadialGradient g(QPointF(13, 12), 15);
        g.setColorAt(0, QColor(255, 255, 200));
        g.setColorAt(0.5, QColor(255, 215, 0));
        g.setColorAt(1, QColor(220, 130, 0));
        p.setPen(QPen(QColor(150, 80, 0), 1.0));
        p.setBrush(g);
        p.drawPolygon(star);
        break;
      }
      case 3: {  // a crescent moon
        QPainterPath disc;
        disc.addEllipse(QRectF(4, 4, 24, 24));
        QPainterPath bite;
        bite.addEllipse(QRectF(11, 1, 22, 22));
        QRadialGradient g(QPointF(9, 10), 20);
        g.setColorAt(0, QColor(255, 255, 235));
        g.setColorAt(1, QColor(190, 200, 225));
        p.setPen(QPen(QColor(120, 130, 160), 0.9));
        p.setBrush(g);
        // Subtracting the paths leaves a true crescent, so the pen follows the inner curve as
        // well. The two craters must stay clear of the bite, as they are painted without any
        // clipping.
        p.drawPath(disc.subtracted(bite));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 170, 200));
        p.drawEllipse(QPointF(9, 18), 1.6, 1.6);
        p.drawEllipse(QPointF(13, 24), 1.1, 1.1);
        break;
      }
      default: {  // a flying saucer
        p.setPen(Outline(0.9));
        QRadialGradient dome(QPointF(14, 10), 9);
        dome.setColorAt(0, QColor(230, 255, 255));
        dome.setColorAt(1, QColor(80, 200, 230));
        p.setBrush(dome);
        // The upper half of the ellipse ends in a flat base at y = 13, which the hull drawn next
        // covers.
        p.drawChord(QRectF(9, 6, 14, 14), 0, 180 * 16);
        p.setBrush(LitFromAbove(12, 22, QColor(150, 255, 120), QColor(20, 130, 40)));
        p.drawEllipse(QRectF(2, 12, 28, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 80));
        for (double x : {8.0, 13.0, 19.0, 24.0}) p.drawEllipse(QPointF(x, 17), 1.4, 1.1);
        // The beam is translucent, so the tile shows through it.
        p.setBrush(QColor(160, 255, 160, 90));
        p.drawPolygon(QPolygonF{{11, 21}, {21, 21}, {26, 31}, {6, 31}});
        break;
      }
    }
  });
}

QImage ComputerPicture(int index) {
  switch (index) {
    case 0:  // a monitor
      return TintedTile(32, QColor(200, 225, 255), [](QPainter& p) {
        p.setPen(Outline(1.0));
        p.setBrush(QColor(225, 220, 200));
        // The stand comes first, and the case drawn over it reaches y = 24.5 and hides its top
        // edge.
        p.drawPolygon(QPolygonF{{11, 24}, {21, 24}, {23, 29}, {9, 29}});
        p.drawRoundedRect(QRectF(2.5, 3.5, 27, 21), 2, 2);
        p.setBrush(LitFromAbove(6, 21, QColor(90, 170, 255), QColor(10, 50, 160)));
        p.drawRect(QRectF(5.5, 6.5, 21, 15));
        p.setPen(QPen(QColor(200, 255, 200), 1.0));
        p.drawLine(QPointF(8, 10), QPointF(15, 10));
        p.drawLine(QPointF(8, 13), QPointF(20, 13));
        p.drawLine(QPointF(8, 16), QPointF(12, 16));
      });
    case 1:  // a floppy disk
      return TintedTile(32, QColor(255, 205, 200), [](QPainter& p) {
        p.setPen(Outline(1.0));
        p.setBrush(QColor(210, 35, 40));
        // The corner cut from (25, 3.5) to (28.5, 7) gives the disk its shape; the shutter and the
        // label below line up with the case's top and bottom edges.
        p.drawPolygon(QPolygonF{{3.5, 3.5}, {25, 3.5}, {28.5, 7}, {28.5, 28.5}, {3.5, 28.5}});
        QLinearGradient shutter(8, 0, 22, 0);
        shutter.setColorAt(0, QColor(150, 155, 165));
        shutter.setColorAt(0.5, QColor(240, 242, 248));
        shutter.setColorAt(1, QColor(150, 155, 165));
        p.setBrush(shutter);
        p.drawRect(QRectF(8.5, 3.5, 14, 9));
        p.setBrush(QColor(40, 40, 45));
        p.drawRect(QRectF(17, 5, 3, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 16.5, 19, 12));
        p.setPen(QPen(QColor(90, 120, 200), 0.8));
        for (double y : {19.5, 22.5, 25.5}) p.drawLine(QPointF(8.5, y), QPointF(23.5, y));
      });
    case 2:  // a mouse
      return TintedTile(32, QColor(225, 225, 232), [](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 70), 1.3));
        p.setBrush(Qt::NoBrush);
        QPainterPath cable;
        // The cable starts at y = 7, inside the body that begins at 6, so the body hides its end.
        cable.moveTo(16, 7);
        cable.cubicTo(16, 2, 24, 4, 27, 1);
        p.drawPath(cable);
        QLinearGradient shell(6, 0, 26, 0);
        shell.setColorAt(0, QColor(120, 125, 140));
        shell.setColorAt(0.4, QColor(250, 250, 255));
        shell.setColorAt(1, QColor(110, 115, 130));
        p.setPen(Outline(1.0));
        p.setBrush(shell);
        // A corner radius of 9 is half the width of 18, which rounds the top and bottom into half
        // circles.
        p.drawRoundedRect(QRectF(7, 6, 18, 24), 9, 9);
        p.drawLine(QPointF(16, 6.5), QPointF(16, 15));
        p.drawLine(QPointF(7.5, 15), QPointF(24.5, 15));
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(14.8, 8, 2.4, 5), 1.2, 1.2);
      });
    case 3:  // a compact disc
      return TintedTile(32, QColor(255, 240, 190), [](QPainter& p) {
        // The colours turn about the centre, starting at 30 degrees. The first and last stops are
        // the same colour, so no seam shows where the circle closes.
        QConicalGradient rainbow(QPointF(16, 16), 30);
        rainbow.setColorAt(0, QColor(230, 230, 240));
        rainbow.setColorAt(0.15, QColor(255, 160, 220));
        rainbow.setColorAt(0.3, QColor(200, 240, 255));
        rainbow.setColorAt(0.5, QColor(235, 235, 245));
        rainbow.setColorAt(0.65, QColor(255, 250, 160));
        rainbow.setColorAt(0.8, QColor(170, 255, 200));
        rainbow.setColorAt(1, QColor(230, 230, 240));
        p.setPen(QPen(QColor(110, 110, 130), 1.0));
        p.setBrush(rainbow);
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        p.setBrush(QColor(205, 210, 225));
        p.drawEllipse(QPointF(16, 16), 5, 5);
        // The hole is painted, not cut: it repeats the tint given to TintedTile, and the two must
        // change together.
        p.setBrush(QColor(255, 240, 190));
        p.drawEllipse(QPointF(16, 16), 2, 2);
      });
    default:  // a joystick
      return TintedTile(32, QColor(200, 245, 200), [](QPainter& p) {
        p.setPen(Outline(1.0));
        p.setBrush(LitFromAbove(20, 30, QColor(90, 90, 100), QColor(25, 25, 30)));
        p.drawRoundedRect(QRectF(3.5, 20.5, 25, 9), 3, 3);
        p.setBrush(QColor(70, 70, 80));
        // The stick overlaps the base below, and the ball drawn after it covers its top.
        p.drawRect(QRectF(14.5, 10, 3, 12));
        ShadedBall(p, QRectF(9.5, 2.5, 13, 13), QColor(225, 30, 30));
        p.setPen(Outline(0.8));
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(QPointF(24, 23.5), 2, 1.5);
      });
  }
}

}  // namespace

QImage ThingsPicture(int set, int index) {
  if (set == 2) return Gem(index);
  if (set == 3) return SpacePicture(index);
  // Set 4 ends up here, as does any set other than 2 and 3.
  return ComputerPicture(index);
}

}  // namespace shell::art
