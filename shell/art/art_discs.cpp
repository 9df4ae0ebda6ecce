// The 40 x 40 discs on green felt and the strip of round pieces: three balls and a hole.
#include "shell/art/art_painters.h"

#include "shell/art/art_lighting.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace shell::art {
namespace {

// Felt repeats every 40 pixels, so tiled discs join without seams.
QImage Felt(int width, int height) {
  QImage image = Blank(width, height, Qt::black);
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double soft = SmoothNoise(x, y, 8, 40, 40, 5);
      const double grain = Noise(x % 40, y % 40, 6);
      const double v = 0.82 + 0.12 * soft + 0.1 * grain;
      line[x] = qRgb(int(22 * v), int(128 * v), int(58 * v));
    }
  }
  return image;
}

}  // namespace

void StoneDisc(QPainter& p, const QRectF& disc, QColor base, std::uint32_t seed) {
  const double k = disc.width() / 33.5;  // the stock discs' stone is 33.5 pixels across
  SoftShadow(p, QRectF(disc.left() + k, disc.top() + 4.5 * k, 35 * k, 33 * k), 0.9);
  p.setPen(Qt::NoPen);
  p.setBrush(LitRound(disc, base, {135, 0.6, 170}, 0.6));
  p.drawEllipse(disc);
  // A faint mottling gives the stone its grain.
  for (int i = 0; i < 26; ++i) {
    const QPointF at(disc.left() + 6 * k + Noise(i, 1, seed) * 22 * k, disc.top() + 6 * k + Noise(i, 2, seed) * 22 * k);
    p.setBrush(QColor(base.lightness() > 128 ? 150 : 200, base.lightness() > 128 ? 150 : 200, 160, 22));
    p.drawEllipse(at, (1.5 + Noise(i, 3, seed) * 2) * k, (1.2 + Noise(i, 4, seed) * 1.5) * k);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.2 * k));
  p.drawArc(disc.adjusted(2 * k, 2 * k, -2 * k, -2 * k), 60 * 16, 100 * 16);
  p.setPen(QPen(base.darker(250), 0.9));
  p.drawEllipse(disc);
}

namespace {

// An empty cell of the upright board: a hole through it, whose near (upper left) wall lies in
// shadow while the far one catches the light, ringed by the board's lit lip.
void HoleThroughBoard(QPainter& p, const QRectF& round) {
  QLinearGradient wall(round.topLeft(), round.bottomRight());
  wall.setColorAt(0, QColor(104, 118, 156));
  wall.setColorAt(0.45, QColor(208, 216, 234));
  wall.setColorAt(1, QColor(244, 247, 252));
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  p.drawEllipse(round);
  QRadialGradient face(round.center() + QPointF(2, 2), round.width() * 0.42);
  face.setColorAt(0, QColor(236, 240, 249));
  face.setColorAt(0.75, QColor(226, 232, 245, 210));
  face.setColorAt(1, QColor(226, 232, 245, 0));
  p.setBrush(face);
  p.drawEllipse(round.adjusted(3, 3, -1, -1));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(14, 36, 96), 1.4));
  p.drawEllipse(round);
  p.setPen(QPen(QColor(150, 190, 255, 160), 1.1));
  p.drawArc(round.adjusted(-1.3, -1.3, 1.3, 1.3), 95 * 16, 80 * 16);
}

}  // namespace

QImage Disc40(int index) {
  QImage image = Felt(40, 40);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0: StoneDisc(p, kStockStone, kWhiteStone, 21); break;
    case 1: StoneDisc(p, kStockStone, kDarkStone, 22); break;
    case 3: {
      // A shallow hollow in the felt. It marks where a move may go or a piece must end, so
      // its rim is pale enough to stand out of the felt all round (at least 3:1), also
      // shrunk to a 32-pixel square; the shade inside its near wall keeps it a hollow.
      const QRectF hole(4, 4, 32, 32);
      QRadialGradient dip(hole.center(), 16, hole.center() + QPointF(2, 3));
      dip.setColorAt(0, QColor(0, 40, 10, 30));
      dip.setColorAt(0.85, QColor(0, 40, 10, 80));
      dip.setColorAt(1, QColor(0, 0, 0, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(dip);
      p.drawEllipse(hole);
      const QRectF rim = hole.adjusted(1.5, 1.5, -1.5, -1.5);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(0, 30, 8, 120), 1.4));
      p.drawArc(rim.adjusted(2, 2, -2, -2), 40 * 16, 190 * 16);
      QLinearGradient light(rim.topLeft(), rim.bottomRight());
      light.setColorAt(0, QColor(196, 238, 204));
      light.setColorAt(1, QColor(226, 250, 230));
      p.setPen(QPen(QBrush(light), 2.6));
      p.drawEllipse(rim);
      break;
    }
    default: break;  // 2 is the plain felt
  }
  return image;
}

QImage PiecesStrip() {
  QImage image(43, 159, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&image);
    QLinearGradient blue(0, 0, 43, 0);
    blue.setColorAt(0, QColor(28, 70, 160));
    blue.setColorAt(0.5, QColor(40, 92, 190));
    blue.setColorAt(1, QColor(28, 70, 160));
    p.fillRect(image.rect(), blue);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[3] = {QColor(40, 175, 70), QColor(250, 210, 30), QColor(220, 35, 40)};
    for (int i = 0; i < 3; ++i) {
      const double top = 2 + i * 39.5;
      SoftShadow(p, QRectF(4, top + 27, 37, 11), 0.9);
      ShadedBall(p, QRectF(3, top, 36, 36), colours[i]);
    }
    HoleThroughBoard(p, QRectF(3, 2 + 3 * 39.5, 36, 36));
  }
  return image;
}

}  // namespace shell::art
