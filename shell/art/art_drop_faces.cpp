// Image sets of faces and creatures: cartoon animals (0), animals (1) and cartoon faces (5).
#include "shell/art/art_drop_painters.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace shell::art {
namespace {

// Centre and radius are in tile coordinates, not relative to the shape being filled, so one brush
// can run on across several shapes.
QRadialGradient Lit(QPointF centre, double radius, QColor base) {
  return LitGradient(centre, radius, base, {140, 0.6, 150});
}

// The pupil sits slightly right of and below the centre and the glint slightly left and above;
// these shifts are fixed and do not grow with r. The painter comes back with no pen and a white
// brush, so a caller must set a pen again before drawing anything outlined.
void Eye(QPainter& p, QPointF at, double r) {
  p.setPen(Outline(0.8));
  p.setBrush(Qt::white);
  p.drawEllipse(at, r, r * 1.15);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 30));
  p.drawEllipse(at + QPointF(0.3, 0.4), r * 0.55, r * 0.65);
  p.setBrush(Qt::white);
  p.drawEllipse(at + QPointF(-0.2, -0.3), r * 0.2, r * 0.2);
}

// The box is that of the whole ellipse, but only 200 to 340 degrees is drawn, the bottom of it.
// For the cat's box, 20 to 24 in y, the mouth therefore runs from about 22.7 down to 24.
void Smile(QPainter& p, QRectF box, double width = 1.3) {
  p.setPen(Outline(width));
  p.setBrush(Qt::NoBrush);
  p.drawArc(box, 200 * 16, 140 * 16);
}

// Each animal is built from back to front in the coordinates of a 32-pixel tile, with a tint of
// its own. Any index other than 0 to 3 gives the mouse.
QImage CartoonAnimal(int index) {
  switch (index) {
    case 0:  // a ginger cat
      return TintedTile(32, QColor(255, 245, 170), [](QPainter& p) {
        const QColor fur(245, 140, 30);
        p.setPen(Outline());
        p.setBrush(fur);
        // The ears come before the head so that its ellipse hides their lower corners.
        p.drawPolygon(QPolygonF{{5, 14}, {7, 2.5}, {14, 9}});
        p.drawPolygon(QPolygonF{{27, 14}, {25, 2.5}, {18, 9}});
        p.setBrush(Lit({16, 18}, 12, fur));
        p.drawEllipse(QRectF(4, 7, 24, 22));
        p.setPen(Qt::NoPen);
        // The pink inner ears go on after the head and partly overlap it, without an outline.
        p.setBrush(QColor(255, 190, 200));
        p.drawPolygon(QPolygonF{{7, 11}, {8, 5}, {12, 9}});
        p.drawPolygon(QPolygonF{{25, 11}, {24, 5}, {20, 9}});
        p.setBrush(QColor(200, 90, 10));
        p.drawRect(QRectF(14.5, 7.5, 3, 4));
        Eye(p, {11.5, 16}, 2.6);
        Eye(p, {20.5, 16}, 2.6);
        // The nose has no outline because Eye left the pen switched off.
        p.setBrush(QColor(240, 90, 120));
        p.drawPolygon(QPolygonF{{14.5, 20}, {17.5, 20}, {16, 22}});
        p.setPen(QPen(QColor(60, 30, 10), 0.7));
        // The sign mirrors the whiskers about x = 16: the upper one runs from 12 to 4 on the left
        // and from 20 to 28 on the right.
        for (int s : {-1, 1}) {
          p.drawLine(QPointF(16 + 4 * s, 22), QPointF(16 + 12 * s, 20.5));
          p.drawLine(QPointF(16 + 4 * s, 23), QPointF(16 + 12 * s, 24));
        }
        Smile(p, QRectF(13, 20, 6, 4), 1.0);
      });
    case 1:  // a frog
      return TintedTile(32, QColor(180, 235, 255), [](QPainter& p) {
        const QColor skin(70, 190, 50);
        p.setPen(Outline());
        p.setBrush(Lit({16, 19}, 13, skin));
        p.drawEllipse(QRectF(2.5, 10, 27, 19));
        // The bumps for the eyes keep the head's brush, so their colour follows the head's
        // gradient. Each Eye below is centred on its bump.
        p.drawEllipse(QRectF(5, 4, 9.5, 9.5));
        p.drawEllipse(QRectF(17.5, 4, 9.5, 9.5));
        Eye(p, {9.8, 8.8}, 3);
        Eye(p, {22.2, 8.8}, 3);
        p.setPen(Outline(1.4));
        p.setBrush(QColor(200, 40, 60));
        // Two curves share their end points, and the lower one is pulled further down. In the
        // middle they pass y = 23.5 and y = 21, so the open mouth is 2.5 pixels deep there and
        // closes to a point at each corner.
        QPainterPath mouth;
        mouth.moveTo(7, 19);
        mouth.quadTo(16, 28, 25, 19);
        mouth.quadTo(16, 23, 7, 19);
        p.drawPath(mouth);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 140, 140, 150));
        p.drawEllipse(QPointF(6.5, 17), 2, 1.3);
        p.drawEllipse(QPointF(25.5, 17), 2, 1.3);
      });
    case 2:  // a pig
      return TintedTile(32, QColor(215, 205, 255), [](QPainter& p) {
        const QColor skin(255, 160, 185);
        p.setPen(Outline());
        p.setBrush(skin.darker(115));
        p.drawPolygon(QPolygonF{{4, 12}, {5, 3}, {13, 8}});
        p.drawPolygon(QPolygonF{{28, 12}, {27, 3}, {19, 8}});
        p.setBrush(Lit({16, 17}, 13, skin));
        p.drawEllipse(QRectF(3, 5.5, 26, 24));
        Eye(p, {11, 13.5}, 2.3);
        Eye(p, {21, 13.5}, 2.3);
        // Eye switched the pen off, so the snout needs its outline set again.
        p.setPen(Outline(1.0));
        p.setBrush(QColor(255, 120, 150));
        p.drawEllipse(QRectF(10, 17, 12, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 40, 70));
        p.drawEllipse(QPointF(13.8, 21), 1.3, 1.8);
        p.drawEllipse(QPointF(18.2, 21), 1.3, 1.8);
        // The drawn part of this arc starts at about y = 26, just under the snout, which ends at
        // 25.
        Smile(p, QRectF(12, 23, 8, 4.5), 1.0);
      });
    case 3:  // a panda
      return TintedTile(32, QColor(185, 240, 160), [](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(QColor(35, 35, 40));
        p.drawEllipse(QRectF(2.5, 3, 9, 9));
        p.drawEllipse(QRectF(20.5, 3, 9, 9));
        p.setBrush(Lit({16, 17}, 13, QColor(250, 250, 250)));
        p.drawEllipse(QRectF(3, 5.5, 26, 23.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(35, 35, 40));
        // Each patch is turned about its own centre, with the tops leaning apart. The restore is
        // needed so that the second patch and the rest of the face are not moved and tilted too.
        p.save();
        p.translate(10.5, 15);
        p.rotate(-30);
        p.drawEllipse(QPointF(0, 0), 4, 5);
        p.restore();
        p.save();
        p.translate(21.5, 15);
        p.rotate(30);
        p.drawEllipse(QPointF(0, 0), 4, 5);
        p.restore();
        // Eye is not used here: its outline and dark pupil would be lost against the patches, so a
        // plain white dot stands for each eye.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(11, 14.5), 1.6, 1.6);
        p.drawEllipse(QPointF(21, 14.5), 1.6, 1.6);
        p.setBrush(QColor(35, 35, 40));
        p.drawEllipse(QRectF(13.5, 19.5, 5, 3.2));
        Smile(p, QRectF(12.5, 20.5, 7, 5), 1.0);
      });
    default:  // a mouse
      return TintedTile(32, QColor(255, 225, 190), [](QPainter& p) {
        const QColor fur(150, 150, 175);
        p.setPen(Outline());
        p.setBrush(Lit({8, 9}, 7, fur));
        p.drawEllipse(QRectF(1, 2, 13, 13));
        p.drawEllipse(QRectF(18, 2, 13, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 170, 190));
        p.drawEllipse(QRectF(3.5, 4.5, 8, 8));
        p.drawEllipse(QRectF(20.5, 4.5, 8, 8));
        // The head is drawn over both the ears and their pink middles, so the pen that was off for
        // the pink has to come back.
        p.setPen(Outline());
        p.setBrush(Lit({16, 19}, 11, fur));
        p.drawEllipse(QRectF(6, 9, 20, 20));
        Eye(p, {12.5, 17}, 2.3);
        Eye(p, {19.5, 17}, 2.3);
        p.setPen(Outline(0.8));
        p.setBrush(QColor(255, 110, 140));
        p.drawEllipse(QPointF(16, 22.5), 2, 1.6);
        p.setPen(QPen(QColor(50, 50, 60), 0.6));
        for (int s : {-1, 1}) {
          p.drawLine(QPointF(16 + 3 * s, 23), QPointF(16 + 11 * s, 21.5));
          p.drawLine(QPointF(16 + 3 * s, 24), QPointF(16 + 11 * s, 25.5));
        }
      });
  }
}

// Works like CartoonAnimal, with index 4 and any other unlisted value giving the turtle.
QImage Animal(int index) {
  switch (index) {
    case 0:  // a goldfish in water
      return TintedTile(32, QColor(150, 205, 255), [](QPainter& p) {
        const QColor scale(255, 130, 20);
        p.setPen(Outline());
        p.setBrush(scale.darker(110));
        // The tail starts at x = 22, inside the body's right end at 25, so the body drawn next
        // hides the join. The third corner, at x = 28, makes the notch.
        p.drawPolygon(QPolygonF{{22, 16}, {30.5, 8}, {28, 16}, {30.5, 24}});
        p.setBrush(Lit({13, 16}, 11, scale));
        p.drawEllipse(QRectF(2, 8, 23, 16));
        p.setBrush(scale.lighter(120));
        p.drawPolygon(QPolygonF{{10, 9}, {15, 3.5}, {18, 9.5}});
        p.setPen(QPen(QColor(200, 80, 0), 0.9));
        // From -60 to 60 degrees only the right-hand bulge of the ellipse is drawn, which puts the
        // gill line behind the eye.
        p.drawArc(QRectF(10, 10, 6, 12), -60 * 16, 120 * 16);
        Eye(p, {7.5, 14.5}, 2.2);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(5, 5), 1.5, 1.5);
        p.drawEllipse(QPointF(8, 2.8), 1, 1);
      });
    case 1:  // a bluebird
      return TintedTile(32, QColor(255, 245, 175), [](QPainter& p) {
        const QColor feather(40, 120, 230);
        p.setPen(Outline());
        p.setBrush(feather.darker(120));
        // The tail goes first so that the body covers its root.
        p.drawPolygon(QPolygonF{{5, 19}, {0.5, 24}, {4, 26}, {9, 22}});
        p.setBrush(Lit({16, 18}, 11, feather));
        p.drawEllipse(QRectF(5, 8, 21, 19));
        p.setBrush(QColor(255, 230, 200));
        p.drawEllipse(QRectF(12, 17, 12, 9));
        p.setBrush(feather.darker(115));
        // Both curves join (8, 15) and (18, 19), one bowed upwards and one downwards, to give a
        // closed leaf shape.
        QPainterPath wing;
        wing.moveTo(8, 15);
        wing.quadTo(15, 12, 18, 19);
        wing.quadTo(12, 23, 8, 15);
        p.drawPath(wing);
        p.setBrush(QColor(255, 170, 0));
        p.drawPolygon(QPolygonF{{24.5, 12}, {31, 14.5}, {24.5, 17}});
        Eye(p, {20.5, 12.5}, 2.2);
        // The legs are lines, so they need a pen after Eye; they start at y = 27, where the body
        // ends.
        p.setPen(QPen(QColor(230, 120, 0), 1.2));
        p.drawLine(QPointF(14, 27), QPointF(13, 30.5));
        p.drawLine(QPointF(18, 27), QPointF(19, 30.5));
      });
    case 2:  // a butterfly
      return TintedTile(32, QColor(255, 205, 230), [](QPainter& p) {
        const QColor wing(150, 60, 220);
        p.setPen(Outline());
        // Each pass paints one side's wings, moving shapes and gradients together by the sign so
        // that each wing is lit about its own middle.
        for (int s : {-1, 1}) {
          p.setBrush(Lit({16 + 7.0 * s, 10}, 8, wing));
          p.drawEllipse(QPointF(16 + 7.5 * s, 10), 7, 7.5);
          p.setBrush(Lit({16 + 6.0 * s, 22}, 6, wing.lighter(125)));
          p.drawEllipse(QPointF(16 + 6 * s, 22.5), 5, 5.5);
          p.setPen(Qt::NoPen);
          p.setBrush(QColor(255, 220, 60));
          p.drawEllipse(QPointF(16 + 8 * s, 9.5), 2.4, 2.4);
          p.setBrush(Qt::white);
          p.drawEllipse(QPointF(16 + 6.5 * s, 23), 1.5, 1.5);
          // The spots switched the pen off. Without this the second pair of wings and the body
          // would have no outline.
          p.setPen(Outline());
        }
        p.setBrush(QColor(60, 40, 30));
        // The body covers x from 14.5 to 17.5, which hides the inner edges of the wings where they
        // meet.
        p.drawRoundedRect(QRectF(14.5, 6, 3, 21), 1.5, 1.5);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(15.5, 6.5), QPointF(12.5, 1.5));
        p.drawLine(QPointF(16.5, 6.5), QPointF(19.5, 1.5));
      });
    case 3:  // a ladybird
      return TintedTile(32, QColor(175, 235, 140), [](QPainter& p) {
        p.setPen(Outline());
        p.setBrush(QColor(30, 30, 34));
        p.drawEllipse(QRectF(10, 3, 12, 9));
        // The wing cases start at y = 7 and cover the back of the head, which reaches down to 12.
        // The eyes at 6.5 are painted last and stay on the visible part.
        p.setBrush(Lit({16, 18}, 12, QColor(230, 25, 25)));
        p.drawEllipse(QRectF(4, 7, 24, 23));
        p.drawLine(QPointF(16, 8), QPointF(16, 29.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(25, 25, 30));
        for (QPointF s : {QPointF(10, 14), QPointF(22, 14), QPointF(9.5, 22), QPointF(22.5, 22), QPointF(13, 27),
                          QPointF(19, 27)})
          p.drawEllipse(s, 2.3, 2.3);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(13, 6.5), 1.2, 1.2);
        p.drawEllipse(QPointF(19, 6.5), 1.2, 1.2);
      });
    default:  // a turtle
      return TintedTile(32, QColor(245, 225, 170), [](QPainter& p) {
        const QColor skin(140, 200, 90), shell(40, 140, 60);
        p.setPen(Outline());
        p.setBrush(skin);
        p.drawEllipse(QRectF(23, 12, 8, 7.5));
        for (QPointF leg : {QPointF(8, 24), QPointF(21, 24)}) p.drawEllipse(QRectF(leg.x() - 3, leg.y() - 2, 6, 6));
        p.setBrush(Lit({14, 16}, 11, shell));
        // Half a turn from 0 degrees keeps the upper half of the ellipse, so the shell's flat base
        // lies at the middle of its box, y = 20.
        p.drawChord(QRectF(2, 7, 24, 26), 0, 180 * 16);
        p.drawLine(QPointF(2, 20), QPointF(26, 20));
        p.setPen(QPen(QColor(200, 230, 120), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF{{10, 19.5}, {11, 13}, {17, 13}, {18, 19.5}});
        p.drawLine(QPointF(11, 13), QPointF(7, 10.5));
        p.drawLine(QPointF(17, 13), QPointF(21, 10.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(28, 14.5), 1, 1);
      });
  }
}

// All five faces share the head and the shine, and only the features differ. The index must not be
// negative, because index % 5 picks the colours from the tables.
QImage Face(int index) {
  static const QColor kSkins[] = {QColor(255, 210, 20), QColor(240, 60, 40), QColor(70, 150, 240), QColor(80, 200, 80),
                                  QColor(180, 100, 230)};
  static const QColor kTints[] = {QColor(255, 240, 200), QColor(255, 220, 205), QColor(215, 235, 255),
                                  QColor(220, 250, 210), QColor(240, 225, 255)};
  const QColor skin = kSkins[index % 5];
  return TintedTile(32, kTints[index % 5], [index, skin](QPainter& p) {
    p.setPen(Outline());
    p.setBrush(Lit({16, 16}, 13, skin));
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    // The features start with this pen and dark brush; a case that needs others for its mouth or
    // tear changes them after drawing the eyes.
    p.setPen(Outline(1.4));
    p.setBrush(QColor(30, 20, 20));
    switch (index) {
      case 0:  // a broad grin
        p.drawEllipse(QPointF(11, 12), 1.8, 2.6);
        p.drawEllipse(QPointF(21, 12), 1.8, 2.6);
        p.setBrush(Qt::white);
        // The lower half of the ellipse closed by a straight line gives an open mouth, flat along
        // y = 17.5.
        p.drawChord(QRectF(8, 11, 16, 13), 180 * 16, 180 * 16);
        break;
      case 1:  // cross
        p.drawLine(QPointF(7.5, 9), QPointF(13.5, 11.5));
        p.drawLine(QPointF(24.5, 9), QPointF(18.5, 11.5));
        p.drawEllipse(QPointF(11.5, 14), 1.6, 1.6);
        p.drawEllipse(QPointF(20.5, 14), 1.6, 1.6);
        p.setBrush(Qt::NoBrush);
        // From 20 to 160 degrees is the top of the ellipse, the reverse of the part Smile draws,
        // so the mouth turns down.
        p.drawArc(QRectF(10, 19.5, 12, 7), 20 * 16, 140 * 16);
        break;
      case 2:  // sad, with a tear
        p.drawEllipse(QPointF(11, 12.5), 1.6, 2.2);
        p.drawEllipse(QPointF(21, 12.5), 1.6, 2.2);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(10, 20, 12, 7), 20 * 16, 140 * 16);
        p.setPen(QPen(QColor(20, 60, 160), 0.8));
        p.setBrush(QColor(190, 235, 255));
        p.drawEllipse(QRectF(8, 16, 3.4, 4.6));
        break;
      case 3:  // a tongue out and a wink
        p.drawLine(QPointF(8.5, 12), QPointF(13.5, 12));
        p.drawEllipse(QPointF(21, 12), 1.8, 2.5);
        p.setBrush(QColor(240, 90, 110));
        p.drawChord(QRectF(14, 18.5, 7, 9), 180 * 16, 180 * 16);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(10, 21), QPointF(22, 21));
        break;
      default:  // surprised
        p.drawEllipse(QPointF(11, 11.5), 2.2, 2.8);
        p.drawEllipse(QPointF(21, 11.5), 2.2, 2.8);
        p.setBrush(QColor(120, 20, 40));
        p.drawEllipse(QRectF(12.5, 17.5, 7, 8));
        break;
    }
    // The shine comes last, over whatever pen and brush the case left, and is translucent so that
    // the skin shows through.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawEllipse(QRectF(7, 5, 7, 4));
  });
}

}  // namespace

QImage FacesAndCreatures(int set, int index) {
  if (set == 0) return CartoonAnimal(index);
  if (set == 1) return Animal(index);
  // DropSetPicture sends only sets 0, 1 and 5 here, so this is set 5; any other number would also
  // get a face.
  return Face(index);
}

}  // namespace shell::art
