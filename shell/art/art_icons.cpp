// The small icons and the pointing-hand pointer.
#include "shell/art/art_painters.h"

#include "shell/art/art_lighting.h"
#include "shell/art/shared_drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace shell::art {

// The outline runs along half-pixel coordinates, so its one-pixel pen fills pixels 1 to 14 and
// leaves a transparent margin of one pixel.
QImage SmallSquare() {
  QImage image = BlankTransparent(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(160, 70, 0), 1));
  p.setBrush(LitFromAbove(1, 15, QColor(255, 190, 90), QColor(230, 110, 10)));
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3.5, 3.5);
  p.setPen(QPen(QColor(255, 235, 190, 180), 1));
  p.drawLine(QPointF(4, 3.5), QPointF(12, 3.5));
  return image;
}

QImage Flower() {
  QImage image = Blank(16, 16, QColor(28, 80, 190));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF c(8, 8);
  // Each petal is drawn pointing up from the centre, then turned by 45, 135, 225 or 315 degrees
  // onto a diagonal. Save and restore keep one petal's shift and turn from adding to the next.
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(c);
    p.rotate(45 + 90 * i);
    QRadialGradient petal(QPointF(0, -4), 4);
    petal.setColorAt(0, Qt::white);
    petal.setColorAt(1, QColor(180, 205, 255));
    p.setBrush(petal);
    p.drawEllipse(QPointF(0, -4.3), 2.6, 4);
    p.restore();
  }
  p.setBrush(QColor(255, 215, 40));
  p.drawEllipse(c, 2, 2);
  p.setPen(QColor(16, 50, 130));
  // Without an empty brush the frame would be filled with the yellow of the flower's middle and
  // hide the flower.
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 15, 15));
  return image;
}

QImage Fire() {
  QImage image = BlankTransparent(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath outer;
  // Runs clockwise from the tip, down the right side, round the base and up to a second, lower tip
  // at (5.2, 3.8), then dips to (6.6, 8) and returns to its start.
  outer.moveTo(8, 0.5);
  outer.cubicTo(10, 4, 14.5, 6, 13.8, 10.5);
  outer.cubicTo(13.3, 13.8, 10.8, 15.5, 8, 15.5);
  outer.cubicTo(5, 15.5, 2.4, 13.6, 2.3, 10.5);
  outer.cubicTo(2.2, 7.5, 4.5, 6.4, 5.2, 3.8);
  outer.cubicTo(6.4, 5.5, 6.8, 6.8, 6.6, 8);
  outer.cubicTo(8.2, 6, 8.6, 3.5, 8, 0.5);
  QLinearGradient g(0, 0, 0, 16);
  g.setColorAt(0, QColor(255, 210, 40));
  g.setColorAt(0.55, QColor(255, 120, 10));
  g.setColorAt(1, QColor(200, 30, 0));
  p.setPen(QPen(QColor(150, 30, 0), 0.7));
  p.setBrush(g);
  p.drawPath(outer);
  QPainterPath inner;
  inner.moveTo(8, 7.5);
  inner.cubicTo(9.5, 9.5, 11, 10.5, 10.5, 12.5);
  inner.cubicTo(10, 14.3, 6, 14.3, 5.5, 12.5);
  inner.cubicTo(5.2, 11, 7, 10, 8, 7.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 245, 170));
  p.drawPath(inner);
  return image;
}

QImage SelectRing() {
  QImage image = BlankTransparent(32, 32);
  // The inside is dithered: every other pixel tinted, so the cell below shows through.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // 15.5 is the middle of pixels 0 to 31. The radius of 12 keeps the tint inside the ring,
      // whose own radius is 13.5.
      const double dx = x - 15.5, dy = y - 15.5;
      if ((x + y) % 2 == 0 && dx * dx + dy * dy < 12.0 * 12.0) image.setPixel(x, y, qRgba(150, 0, 0, 150));
    }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath ring;
  ring.addEllipse(QRectF(2.5, 2.5, 27, 27));
  DrawSelectionOutline(p, ring);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 150, 150), 1));
  // Angles are in sixteenths of a degree, counter-clockwise from three o'clock, so this highlight
  // runs from the top, 90, to 160 on the upper left.
  p.drawArc(QRectF(3, 3, 26, 26), 90 * 16, 70 * 16);
  return image;
}

QImage DragIcon() {
  // Two colours only: a black outline and a white four-way arrow, for the drag cursor.
  QImage image = BlankTransparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  // The centre, half the shaft's width, the head's length and half-width, and the distance from
  // centre to tip: 16 - 14 and 16 + 14 put the tips at 2 and 30.
  const double a = 16, s = 3.2, head = 7, tip = 14;
  // Goes clockwise from the upper tip, six points to an arm. The first arm's head corner is (23,
  // 9), its shaft starts at (19.2, 9) and meets the next arm at (19.2, 12.8).
  arrow.moveTo(a, a - tip);
  arrow.lineTo(a + head, a - tip + head);
  arrow.lineTo(a + s, a - tip + head);
  arrow.lineTo(a + s, a - s);
  arrow.lineTo(a + tip - head, a - s);
  arrow.lineTo(a + tip - head, a - head);
  arrow.lineTo(a + tip, a);
  arrow.lineTo(a + tip - head, a + head);
  arrow.lineTo(a + tip - head, a + s);
  arrow.lineTo(a + s, a + s);
  arrow.lineTo(a + s, a + tip - head);
  arrow.lineTo(a + head, a + tip - head);
  arrow.lineTo(a, a + tip);
  arrow.lineTo(a - head, a + tip - head);
  arrow.lineTo(a - s, a + tip - head);
  arrow.lineTo(a - s, a + s);
  arrow.lineTo(a - tip + head, a + s);
  arrow.lineTo(a - tip + head, a + head);
  arrow.lineTo(a - tip, a);
  arrow.lineTo(a - tip + head, a - head);
  arrow.lineTo(a - tip + head, a - s);
  arrow.lineTo(a - s, a - s);
  arrow.lineTo(a - s, a - tip + head);
  arrow.lineTo(a - head, a - tip + head);
  arrow.closeSubpath();
  p.setPen(QPen(Qt::black, 1.4));
  p.setBrush(Qt::white);
  p.drawPath(arrow);
  return image;
}

QImage Pointer() {
  // A hand pointing straight up, drawn with its fingertip at the origin, then laid along
  // the diagonal so that the finger points at the top-left corner, the hot spot.
  QPainterPath hand;
  // The parts overlap. Winding fill counts an overlap as inside, where the default odd-even rule
  // would leave holes.
  hand.setFillRule(Qt::WindingFill);
  hand.addRoundedRect(QRectF(-2.6, 0, 5.2, 15), 2.6, 2.6);              // index finger
  hand.addRoundedRect(QRectF(2.0, 9.5, 4.6, 8.5), 2.2, 2.2);            // middle finger
  hand.addRoundedRect(QRectF(6.2, 11, 4.4, 7.5), 2.1, 2.1);             // ring finger
  hand.addRoundedRect(QRectF(-2.6, 12, 13.2, 12.5), 3.5, 3.5);          // palm
  hand.addRoundedRect(QRectF(-7.4, 14.5, 7.5, 4.2), 2.1, 2.1);          // thumb
  // Merges the parts into one outline, so the pen draws no lines across the hand where they
  // overlap.
  hand = hand.simplified();
  QImage image = BlankTransparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The last transform set acts first on the points: shift, enlarge, turn, then move. The
  // fingertip at (0, 0) ends near (1.5, 1.5), which leaves room for the outline.
  p.translate(1.2, 1.2);
  p.rotate(-45);
  p.scale(1.22, 1.22);
  p.translate(0, 0.4);
  p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient skin(-6, 0, 10, 0);
  skin.setColorAt(0, Qt::white);
  skin.setColorAt(1, QColor(222, 226, 232));
  p.setBrush(skin);
  p.drawPath(hand);
  // Merging removed the edges between the fingers, so two short lines at the seams bring them
  // back.
  p.setPen(QPen(QColor(120, 120, 130), 0.8));
  p.drawLine(QPointF(2.2, 13), QPointF(2.2, 17));
  p.drawLine(QPointF(6.4, 14), QPointF(6.4, 18));
  return image;
}

}  // namespace shell::art
