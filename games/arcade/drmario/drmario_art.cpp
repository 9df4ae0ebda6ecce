#include "games/arcade/drmario/drmario_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace drmario {
namespace {

constexpr int kSide = 16;
const QColor kFaces[4] = {Qt::white, QColor(226, 48, 60), QColor(46, 104, 222), QColor(242, 196, 36)};

// A pill half: a capsule end rounded away from its partner, flat where the two meet.
QPainterPath HalfPath(int shape) {
  QPainterPath p;
  const QRectF round(1.5, 1.5, 13, 13);
  if (shape == 3) {
    p.addEllipse(round);
    return p;
  }
  QRectF flat;
  switch (shape) {
    case 4: flat = QRectF(8, 1.5, 8, 13); break;   // partner right
    case 5: flat = QRectF(0, 1.5, 8, 13); break;   // partner left
    case 6: flat = QRectF(1.5, 0, 13, 8); break;   // partner above
    default: flat = QRectF(1.5, 8, 13, 8); break;  // partner below
  }
  p.addEllipse(round);
  p.addRect(flat);
  return p.simplified();
}

// A virus: a round body with six knobs, turned a little between its two pictures.
QPainterPath VirusPath(int frame) {
  QPainterPath p;
  p.addEllipse(QPointF(8, 8.5), 5.2, 5.0);
  for (int k = 0; k < 6; ++k) {
    const double a = (k * 60 + (frame ? 30 : 0)) * M_PI / 180;
    p.addEllipse(QPointF(8 + 5.6 * std::cos(a), 8.5 + 5.4 * std::sin(a)), 1.7, 1.7);
  }
  return p.simplified();
}

// A dying cell: a burst of eight points.
QPainterPath BurstPath() {
  QPainterPath p;
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8, r = k % 2 ? 3.0 : 7.3;
    const QPointF at(8 + r * std::cos(a), 8 + r * std::sin(a));
    if (k == 0) p.moveTo(at);
    else p.lineTo(at);
  }
  p.closeSubpath();
  return p;
}

QPainterPath ShapePath(int shape) {
  if (shape <= 1) return VirusPath(shape);
  if (shape == 2) return BurstPath();
  return HalfPath(shape);
}

// The face of a shape: lit from the upper left, a darker rim, and on a virus its eyes and mouth.
void PaintFace(QPainter& p, int shape, QColor base) {
  const QPainterPath path = ShapePath(shape);
  QRadialGradient light(QPointF(5.5, 5), 12);
  light.setColorAt(0, base.lighter(165));
  light.setColorAt(0.45, base);
  light.setColorAt(1, base.darker(150));
  p.setPen(QPen(base.darker(190), 0.9));
  p.setBrush(light);
  p.drawPath(path);
  if (shape >= 3) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(4, 3.5, 4.5, 2.6));
  } else if (shape <= 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double lift = shape ? 0.6 : 0;
    p.drawEllipse(QRectF(4.6, 5.6 - lift, 2.8, 3.2));
    p.drawEllipse(QRectF(8.6, 5.6 - lift, 2.8, 3.2));
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QRectF(5.6 + lift, 6.6, 1.4, 1.8));
    p.drawEllipse(QRectF(9.6 + lift, 6.6, 1.4, 1.8));
    p.setPen(QPen(QColor(30, 20, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (shape) p.drawArc(QRectF(5.5, 9, 5, 3), 0, 180 * 16);
    else p.drawArc(QRectF(5.5, 8.6, 5, 3), 180 * 16, 180 * 16);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
  }
}

void PaintCard(QPainter& p, const QRectF& card, double radius) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(card.translated(2, 3), radius, radius);
  QLinearGradient face(card.topLeft(), card.bottomLeft());
  face.setColorAt(0, QColor(255, 255, 255, 235));
  face.setColorAt(1, QColor(222, 236, 246, 225));
  p.setBrush(face);
  p.setPen(QPen(QColor(40, 80, 130), 1.2));
  p.drawRoundedRect(card, radius, radius);
}

}  // namespace

QImage DrawSpriteSheet() {
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(0, 0, kSheetWidth, kSide, Qt::black);
  for (int shape = 0; shape < 8; ++shape) {
    p.save();
    p.translate(shape * kSide, 0);
    p.setPen(QPen(Qt::white, 0.9));
    p.setBrush(Qt::white);
    p.drawPath(ShapePath(shape));
    p.restore();
    for (int colour = 1; colour <= 3; ++colour) {
      p.save();
      p.translate(shape * kSide, colour * kSide);
      PaintFace(p, shape, kFaces[colour]);
      p.restore();
    }
  }
  return sheet;
}

QImage ShapePicture(const QImage& sheet, int shape, int colour) {
  QImage picture(kSide, kSide, QImage::Format_ARGB32);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int alpha = qGray(sheet.pixel(shape * kSide + x, y));
      const QRgb face = sheet.pixel(shape * kSide + x, colour * kSide + y);
      // The face was laid on white: at the soft edge, take the white back out.
      auto unblend = [alpha](int v) { return alpha == 0 ? 0 : std::clamp((v - (255 - alpha)) * 255 / alpha, 0, 255); };
      picture.setPixel(x, y, qRgba(unblend(qRed(face)), unblend(qGreen(face)), unblend(qBlue(face)), alpha));
    }
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage DrawBackground() {
  QImage back(kBackWidth, kBackHeight, QImage::Format_RGB32);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, kBackWidth, kBackHeight);
  sky.setColorAt(0, QColor(70, 150, 200));
  sky.setColorAt(1, QColor(22, 58, 110));
  p.fillRect(back.rect(), sky);
  // Faint diagonal stripes give the plain field some depth.
  p.setPen(QPen(QColor(255, 255, 255, 14), 9));
  for (int x = -kBackHeight; x < kBackWidth; x += 26) p.drawLine(x, kBackHeight, x + kBackHeight, 0);

  // The bottle around the 128 x 256 field at (24, 72): a neck at the top, glass walls.
  QPainterPath bottle;
  bottle.addRoundedRect(QRectF(15, 63, 146, 274), 14, 14);
  bottle.addRoundedRect(QRectF(60, 34, 56, 40), 6, 6);
  bottle = bottle.simplified();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPath(bottle.translated(3, 4));
  QLinearGradient glass(15, 0, 161, 0);
  glass.setColorAt(0, QColor(200, 236, 255));
  glass.setColorAt(0.25, QColor(150, 200, 235));
  glass.setColorAt(1, QColor(90, 140, 190));
  p.setBrush(glass);
  p.setPen(QPen(QColor(30, 60, 100), 1.5));
  p.drawPath(bottle);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawRoundedRect(QRectF(18, 70, 4, 250), 2, 2);
  // The field and the preview's window, sunk into the glass.
  p.setBrush(QColor(14, 20, 40));
  p.setPen(QPen(QColor(20, 40, 70), 1));
  p.drawRect(QRectF(23.5, 71.5, 129, 257));
  p.drawRoundedRect(QRectF(67.5, 37.5, 39, 21), 3, 3);

  // The cards behind the level, the score and the viruses left.
  for (int top : {210, 252, 292}) PaintCard(p, QRectF(190.5, top + 0.5, 116, 40), 7);
  // A magnifier over three viruses, the game's emblem.
  const QImage sheet = DrawSpriteSheet();
  p.setPen(QPen(QColor(60, 40, 30), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(285, 170), QPointF(305, 192));
  QRadialGradient lens(QPointF(238, 108), 70);
  lens.setColorAt(0, QColor(255, 255, 255, 120));
  lens.setColorAt(1, QColor(180, 220, 255, 60));
  p.setBrush(lens);
  p.setPen(QPen(QColor(90, 90, 100), 6));
  p.drawEllipse(QPointF(250, 125), 56, 56);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPointF places[3] = {{215, 95}, {250, 132}, {205, 140}};
  for (int c = 1; c <= 3; ++c)
    p.drawImage(QRectF(places[c - 1], QSizeF(40, 40)), ShapePicture(sheet, c == 2 ? 1 : 0, c));
  return back;
}

}  // namespace drmario
