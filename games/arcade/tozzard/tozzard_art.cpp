/*
 * Paints two 16 x 16 item pictures in code with QPainter. Each starts from a cleared canvas, is
 * drawn on its first request and is then kept in a function-local static, so later callers get a
 * reference to the same image without repainting. The bag picture draws text, so its first request
 * has to come after the QGuiApplication exists.
 */
#include "games/arcade/tozzard/tozzard_art.h"

#include <QPainter>
#include <QPainterPath>

#include "shell/art/art_lighting.h"

namespace tozzard {
namespace {

QImage Blank() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; this fill is what makes the unpainted parts
  // transparent.
  image.fill(Qt::transparent);
  return image;
}

QImage Present() {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor paper(214, 40, 72);
  p.setPen(QPen(paper.darker(200), 1));
  p.setBrush(shell::art::LitFromAbove(3, 16, paper.lighter(135), paper.darker(130)));
  p.drawRoundedRect(QRectF(1.5, 4.5, 13, 11), 1.5, 1.5);
  // The ribbon across both ways, and its bow on top.
  const QColor ribbon(255, 214, 64);
  // Without a pen the bands keep their exact sizes: the upright one runs from 4.5 to 15.5, the
  // full height of the box.
  p.setPen(Qt::NoPen);
  p.setBrush(ribbon);
  p.drawRect(QRectF(6.5, 4.5, 3, 11));
  p.drawRect(QRectF(1.5, 8.5, 13, 2.5));
  p.setPen(QPen(ribbon.darker(150), 0.8));
  p.drawEllipse(QRectF(3.5, 1, 4.5, 4));
  p.drawEllipse(QRectF(8, 1, 4.5, 4));
  return image;
}

QImage Bag() {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor cloth(176, 132, 70);
  QPainterPath sack;
  sack.moveTo(6, 4.5);
  sack.cubicTo(0.5, 8, 0.5, 15.5, 8, 15.5);
  sack.cubicTo(15.5, 15.5, 15.5, 8, 10, 4.5);
  sack.closeSubpath();
  p.setPen(QPen(cloth.darker(210), 1));
  p.setBrush(shell::art::LitRound(QRectF(1, 4, 14, 12), cloth, {110, 0.5, 115}, 0.7));
  p.drawPath(sack);
  // The tied neck and its tuft.
  p.setBrush(cloth.darker(115));
  p.drawEllipse(QRectF(5, 0.8, 6, 3.6));
  p.setPen(QPen(QColor(120, 40, 30), 1.4));
  p.drawLine(QPointF(5.5, 4.8), QPointF(10.5, 4.8));
  // The coin mark.
  QFont font = p.font();
  // Sized in pixels, so the mark does not change with the image's resolution setting.
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(250, 214, 80));
  p.drawText(QRectF(0, 6, 16, 10), Qt::AlignCenter, QStringLiteral("$"));
  return image;
}

}  // namespace

const QImage& PresentPicture() {
  static const QImage picture = Present();
  return picture;
}

const QImage& BagPicture() {
  static const QImage picture = Bag();
  return picture;
}

}  // namespace tozzard
