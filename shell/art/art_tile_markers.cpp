#include "shell/art/art_tile_markers.h"

#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace shell::art {
namespace {

// A bevelled square of milk-chocolate brown with a faint grain, lit from the upper left.
QImage BrownSquare() {
  QImage image = Blank(32, 32, QColor(120, 72, 36));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double light = 1.0 - 0.35 * (x + y) / 62.0;
      const double grain = 0.06 * std::sin(y * 0.9 + 2.5 * SmoothNoise(x, y, 8, 32, 32, 71)) + 0.05 * Noise(x, y, 19);
      const double f = std::clamp(light + grain, 0.0, 1.3);
      image.setPixel(x, y, qRgb(std::min(255, int(168 * f)), std::min(255, int(104 * f)), std::min(255, int(54 * f))));
    }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The bevel: a light rim above and to the left, a dark one below and to the right.
  QPainterPath upper;
  upper.moveTo(0, 32);
  upper.lineTo(0, 0);
  upper.lineTo(32, 0);
  upper.lineTo(28, 4);
  upper.lineTo(4, 4);
  upper.lineTo(4, 28);
  upper.closeSubpath();
  p.fillPath(upper, QColor(232, 186, 136, 150));
  QPainterPath lower;
  lower.moveTo(32, 0);
  lower.lineTo(32, 32);
  lower.lineTo(0, 32);
  lower.lineTo(4, 28);
  lower.lineTo(28, 28);
  lower.lineTo(28, 4);
  lower.closeSubpath();
  p.fillPath(lower, QColor(52, 26, 8, 150));
  p.setPen(QPen(QColor(60, 32, 12), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 31, 31));
  QLinearGradient sheen(4, 4, 20, 20);
  sheen.setColorAt(0, QColor(255, 230, 200, 70));
  sheen.setColorAt(1, QColor(255, 230, 200, 0));
  p.fillRect(QRectF(4, 4, 24, 24), sheen);
  return image;
}

// A red cross outlined in white inside a black square frame, on a pale-yellow ground pierced
// by a regular pattern of transparent dots, so that the marked cell shows through.
QImage RedCross() {
  QImage image = BlankTransparent(32, 32);
  for (int y = 2; y < 30; ++y)
    for (int x = 2; x < 30; ++x)
      if ((x + y) % 2 == 0 || y % 2 == 0) image.setPixel(x, y, qRgba(255, 246, 170, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1, 1, 30, 30));
  // A plus of twelve corners, turned by half a right angle into an X.
  const double arm = 3.0, reach = 10.5;
  const QPointF c(16, 16);
  QPolygonF plus;
  for (QPointF corner : {QPointF(-arm, -reach), QPointF(arm, -reach), QPointF(arm, -arm), QPointF(reach, -arm),
                         QPointF(reach, arm), QPointF(arm, arm), QPointF(arm, reach), QPointF(-arm, reach),
                         QPointF(-arm, arm), QPointF(-reach, arm), QPointF(-reach, -arm), QPointF(-arm, -arm)})
    plus << corner;
  QTransform turn;
  turn.translate(c.x(), c.y());
  turn.rotate(45);
  QPainterPath cross;
  cross.addPolygon(turn.map(plus));
  cross.closeSubpath();
  QPen outline(Qt::white, 3.4);
  outline.setJoinStyle(Qt::MiterJoin);
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawPath(cross);
  QLinearGradient red(8, 8, 24, 24);
  red.setColorAt(0, QColor(255, 70, 60));
  red.setColorAt(1, QColor(178, 0, 0));
  p.setPen(QPen(QColor(120, 0, 0), 0.8));
  p.setBrush(red);
  p.drawPath(cross);
  return image;
}

// A grey card in a two-pixel white frame, lit from the upper left, with a faint lattice of
// diamonds so that it reads as the back of a card; the white numbers shown over it stay clear.
// The frame's inner ring is white too: a borrower takes pixel (1, 1) as its white.
QImage CardBack() {
  QImage image = Blank(32, 32, QColor(128, 128, 128));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF inside(1, 1, 30, 30);
  QLinearGradient wash(inside.topLeft(), inside.bottomRight());
  wash.setColorAt(0, QColor(158, 160, 166));
  wash.setColorAt(0.55, QColor(128, 128, 132));
  wash.setColorAt(1, QColor(100, 100, 106));
  p.fillRect(inside, wash);
  p.save();
  p.setClipRect(inside.adjusted(2, 2, -2, -2));
  p.setPen(QPen(QColor(255, 255, 255, 34), 1));
  for (int d = -32; d <= 64; d += 6) {
    p.drawLine(QPointF(d, 0), QPointF(d + 32, 32));
    p.drawLine(QPointF(d + 32, 0), QPointF(d, 32));
  }
  p.restore();
  p.setPen(QPen(QColor(70, 70, 76, 160), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2.5, 2.5, 27, 27));
  QLinearGradient gloss(0, 0, 0, 16);
  gloss.setColorAt(0, QColor(255, 255, 255, 60));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(1, 1, 30, 15), gloss);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(QRect(0, 0, 31, 31));
  p.drawRect(QRect(1, 1, 29, 29));
  return image;
}

}  // namespace

void AddTileMarkerArt(const ArtAdder& add) {
  add(QString::fromLatin1(kBrownSquareArt), BrownSquare);
  add(QString::fromLatin1(kRedCrossArt), RedCross);
  add(QString::fromLatin1(kCardBackArt), CardBack);
}

}  // namespace shell::art
