#include "shell/art/art_path_arrows.h"

#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace shell::art {
namespace {

// An arrow pointing down inside a square of that side: a broad shaft and a wide head.
QPainterPath DownArrow(double side) {
  const double u = side / 32.0;
  QPainterPath arrow;
  arrow.moveTo(11 * u, 4 * u);
  arrow.lineTo(21 * u, 4 * u);
  arrow.lineTo(21 * u, 15 * u);
  arrow.lineTo(28 * u, 15 * u);
  arrow.lineTo(16 * u, 28 * u);
  arrow.lineTo(4 * u, 15 * u);
  arrow.lineTo(11 * u, 15 * u);
  arrow.closeSubpath();
  return arrow;
}

// Turned a quarter clockwise, the down arrow points left.
QPainterPath Turned(const QPainterPath& path, double side, bool left) {
  if (!left) return path;
  QTransform turn;
  turn.translate(side / 2, side / 2);
  turn.rotate(90);
  turn.translate(-side / 2, -side / 2);
  return turn.map(path);
}

// White with a black outline, a soft shade toward the lower right so that it reads on any cell.
QImage PathArrow(bool left) {
  QImage image = BlankTransparent(32, 32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath arrow = Turned(DownArrow(32), 32, left);
  p.setPen(QPen(QColor(0, 0, 0, 90), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(arrow.translated(1.2, 1.2));
  QLinearGradient white(4, 4, 28, 28);
  white.setColorAt(0, Qt::white);
  white.setColorAt(1, QColor(214, 220, 228));
  p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(white);
  p.drawPath(arrow);
  return image;
}

// A round blue button lit from the upper left, the white arrow raised on it.
QImage DirectionButton(bool left) {
  constexpr int kSide = 25;
  QImage image = BlankTransparent(kSide, kSide);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(0.8, 0.8, kSide - 1.6, kSide - 1.6);
  QRadialGradient face(QPointF(8, 7), 18);
  face.setColorAt(0, QColor(120, 180, 255));
  face.setColorAt(0.6, QColor(30, 90, 200));
  face.setColorAt(1, QColor(10, 40, 110));
  p.setPen(QPen(QColor(8, 24, 70), 1.2));
  p.setBrush(face);
  p.drawEllipse(disc);
  QLinearGradient sheen(0, 1, 0, 12);
  sheen.setColorAt(0, QColor(255, 255, 255, 150));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawEllipse(QRectF(4, 2, kSide - 8, 10));
  const QPainterPath arrow = Turned(DownArrow(kSide), kSide, left);
  QTransform shrink;
  shrink.translate(kSide / 2.0, kSide / 2.0);
  shrink.scale(0.78, 0.78);
  shrink.translate(-kSide / 2.0, -kSide / 2.0);
  const QPainterPath small = shrink.map(arrow);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawPath(small.translated(0.8, 0.8));
  p.setPen(QPen(QColor(10, 30, 80), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(small);
  return image;
}

}  // namespace

void AddPathArrowArt(const ArtAdder& add) {
  add(QString::fromLatin1(kPathArrowDownArt), [] { return PathArrow(false); });
  add(QString::fromLatin1(kPathArrowLeftArt), [] { return PathArrow(true); });
  add(QString::fromLatin1(kDirectionButtonDownArt), [] { return DirectionButton(false); });
  add(QString::fromLatin1(kDirectionButtonLeftArt), [] { return DirectionButton(true); });
}

}  // namespace shell::art
