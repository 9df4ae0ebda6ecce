// Tavrolin's pictures: the boards of grey and light squares, the attackers' dark stones, the
// defenders' light ones, the king with his gold ring and cross, the empty hole of a corner or
// the throne, and the '+' that marks those squares.
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

namespace shell::art {
namespace {

constexpr int kStone = 32;
const QRectF kStoneDisc(2.6, 2.0, 26.8, 26.8);  // the stock stone at 32 pixels

// The '+' of the corners, the throne and the king: a gold cross with a dark edge.
void GoldCross(QPainter& p, const QRectF& box) {
  const double arm = box.width() * 0.34;
  const QPointF c = box.center();
  QPainterPath cross;
  cross.addRect(QRectF(c.x() - arm / 2, box.top(), arm, box.height()));
  cross.addRect(QRectF(box.left(), c.y() - arm / 2, box.width(), arm));
  cross.setFillRule(Qt::WindingFill);
  cross = cross.simplified();
  QLinearGradient gold(box.topLeft(), box.bottomRight());
  gold.setColorAt(0, QColor(255, 238, 150));
  gold.setColorAt(0.5, QColor(230, 172, 36));
  gold.setColorAt(1, QColor(150, 96, 14));
  p.setPen(QPen(QColor(84, 50, 6), 0.9));
  p.setBrush(gold);
  p.drawPath(cross);
}

QImage Mark() {
  QImage image = BlankTransparent(10, 10);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  GoldCross(p, QRectF(0.5, 0.5, 9, 9));
  return image;
}

QImage Stone(int code) {
  QImage image = BlankTransparent(kStone, kStone);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  StoneDisc(p, kStoneDisc, code == 0 ? kDarkStone : kWhiteStone, code == 0 ? 22 : 21);
  if (code == 2) {
    // The king: a gold ring inside his rim, so that he reads at a glance among the defenders.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 140, 28), 2.0));
    p.drawEllipse(kStoneDisc.adjusted(3.2, 3.2, -3.2, -3.2));
    p.setPen(QPen(QColor(255, 232, 150, 170), 0.8));
    p.drawArc(kStoneDisc.adjusted(2.4, 2.4, -2.4, -2.4), 70 * 16, 110 * 16);
  }
  return image;
}

// An empty corner or throne: a round hollow pressed into the square, shaded away from the light.
QImage Hole() {
  QImage image = BlankTransparent(kStone, kStone);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF hole(4, 4, 24, 24);
  QRadialGradient dip(hole.center() + QPointF(2.5, 3), hole.width() * 0.62, hole.center() + QPointF(3, 3.5));
  dip.setColorAt(0, QColor(70, 72, 78, 150));
  dip.setColorAt(0.75, QColor(40, 42, 48, 190));
  dip.setColorAt(1, QColor(20, 20, 24, 220));
  p.setPen(Qt::NoPen);
  p.setBrush(dip);
  p.drawEllipse(hole);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
  p.drawArc(hole.adjusted(0.2, 0.2, -0.2, -0.2), 200 * 16, 190 * 16);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
  p.drawArc(hole.adjusted(0.6, 0.6, -0.6, -0.6), 30 * 16, 160 * 16);
  return image;
}

}  // namespace

void AddTavrolinArt(const ArtAdder& add) {
  for (const int n : {9, 11}) add(QStringLiteral("tavrolin/board/%1").arg(n), [n] { return GreyChequer(n, false); });
  for (int code = 0; code < 3; ++code) add(QStringLiteral("tavrolin/stone/%1").arg(code), [code] { return Stone(code); });
  add(QStringLiteral("tavrolin/hole"), Hole);
  add(QStringLiteral("tavrolin/mark"), Mark);
}

}  // namespace shell::art
