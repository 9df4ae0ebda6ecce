/*
 * Paints the board skins and the column headings with QPainter. Each call builds and returns a new
 * image, and only the constant colour table is shared.
 */
#include "games/yamb/yamb/yamb_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace yamb {

namespace {

struct SkinColours {
  QColor light, dark, grain;
};
// Skin 1 a green baize, skin 2 a deep blue cloth; both lit from the upper left.
constexpr std::array<SkinColours, 2> kSkins{{
    {{46, 140, 84}, {12, 62, 34}, {255, 255, 255, 14}},
    {{52, 88, 160}, {16, 28, 70}, {255, 255, 255, 12}},
}};

// Draws with the caller's pen and brush. The body lies above the tip for a positive dy, so the
// arrow points down, and a negative dy turns it up. With the tip at 15 and dy 5 the tail ends at
// 15 - 13 = 2, inside the 18 pixel height.
void Arrow(QPainter& p, QPointF tip, double dy) {
  QPainterPath path;
  path.moveTo(tip);
  path.lineTo(tip.x() - 5, tip.y() - dy);
  path.lineTo(tip.x() - 1.6, tip.y() - dy);
  path.lineTo(tip.x() - 1.6, tip.y() - 2.6 * dy);
  path.lineTo(tip.x() + 1.6, tip.y() - 2.6 * dy);
  path.lineTo(tip.x() + 1.6, tip.y() - dy);
  path.lineTo(tip.x() + 5, tip.y() - dy);
  path.closeSubpath();
  p.drawPath(path);
}

}  // namespace

QImage SkinPicture(int skin, QSize size) {
  // Other numbers than 1 take the first entry, so the index stays in the table.
  const SkinColours& c = kSkins[std::size_t(skin == 1 ? 1 : 0)];
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient light(QPointF(size.width() * 0.25, size.height() * 0.2), size.width() * 1.1);
  light.setColorAt(0, c.light);
  light.setColorAt(1, c.dark);
  p.fillRect(image.rect(), light);
  p.setPen(QPen(c.grain, 1));
  // Starting at minus the height lets the slanted lines reach the lower left corner too.
  for (int x = -size.height(); x < size.width(); x += 4) p.drawLine(x, 0, x + size.height(), size.height());
  p.setPen(QPen(QColor(0, 0, 0, 90), 2));
  p.setBrush(Qt::NoBrush);
  // Inset by half the pen's width of 2, so the stroke is not cut off at the edge.
  p.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 6, 6);
  return image;
}

QImage ColumnPicture(int column, bool inPlay) {
  QImage image(kColumnPictureSize, QImage::Format_ARGB32_Premultiplied);
  // The rounded face leaves the corners unpainted, so they must start out transparent.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient face(0, 0, 0, kColumnPictureSize.height());
  face.setColorAt(0, inPlay ? QColor(255, 236, 170) : QColor(150, 150, 150));
  face.setColorAt(1, inPlay ? QColor(214, 160, 70) : QColor(96, 96, 96));
  p.setPen(QPen(QColor(72, 51, 34), 1));
  p.setBrush(face);
  // Half-pixel edges put the one-pixel outline on whole pixels under antialiasing.
  p.drawRoundedRect(QRectF(0.5, 0.5, kColumnPictureSize.width() - 1, kColumnPictureSize.height() - 1), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(inPlay ? QColor(90, 40, 20) : QColor(50, 50, 50));
  const double mid = kColumnPictureSize.width() / 2.0;
  switch (column) {
    case 0: Arrow(p, {mid, 15}, 5); break;
    case 1: Arrow(p, {mid, 3}, -5); break;
    case 2:
      Arrow(p, {mid - 6, 15}, 5);
      Arrow(p, {mid + 6, 3}, -5);
      break;
    default: {
      QFont font(QStringLiteral("Sans Serif"));
      font.setPixelSize(12);
      font.setBold(true);
      p.setFont(font);
      // Text is drawn with the pen, which was switched off for the arrows.
      p.setPen(inPlay ? QColor(90, 40, 20) : QColor(50, 50, 50));
      p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("N"));
    }
  }
  return image;
}

}  // namespace yamb
