/*
 * Paints the cell pictures of Noxwell and hands them out by cell code. The first request paints
 * the whole set into a table indexed by code, and later requests only look it up. Balls and homes
 * start from a transparent cell and take their shades from one base colour, so a colour is changed
 * in a single place. The wall covers its cell completely.
 */
#include "games/ballpath/noxwell/noxwell_art.h"

#include <QPainter>
#include <QRadialGradient>

#include <array>

#include "games/ballpath/noxwell/noxwell_rules.h"

namespace noxwell {
namespace {

// The six colours: yellow, green, blue, red, magenta, cyan.
constexpr std::array<QColor, kColourCount> kColours = {QColor(250, 214, 30), QColor(40, 190, 60),
                                                       QColor(40, 100, 235), QColor(225, 35, 35),
                                                       QColor(215, 50, 205), QColor(30, 205, 215)};

// The fill is needed because a new QImage holds undefined pixels.
QImage Blank() {
  QImage image(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Ball(QColor colour) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));  // a soft shadow below and to the right
  // Painted before the ball, which covers most of it: the shadow reaches x = 18.7 and the ball
  // 17.6, so about a pixel shows at the right.
  p.drawEllipse(QRectF(3.2, 3.6, 15.5, 15.5));
  // The third argument is the focal point; set up and left of the centre, it puts the brightest
  // spot there.
  QRadialGradient shine(QPointF(7, 6.5), 11, QPointF(6.5, 6));
  shine.setColorAt(0, colour.lighter(185));
  shine.setColorAt(0.45, colour);
  shine.setColorAt(1, colour.darker(210));
  p.setBrush(shine);
  p.drawEllipse(QRectF(1.8, 1.8, 15.8, 15.8));
  return image;
}

// A home: a round well rimmed in its balls' colour, dark inside.
QImage Home(QColor colour) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient rim(QPointF(1, 1), QPointF(19, 19));
  rim.setColorAt(0, colour.lighter(150));
  rim.setColorAt(1, colour.darker(190));
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawRoundedRect(QRectF(1, 1, 18, 18), 4, 4);
  // Here the focal point lies down and right of the centre, opposite to the ball's, which makes
  // the well look sunk in.
  QRadialGradient well(QPointF(11, 11), 7, QPointF(12, 12.5));
  well.setColorAt(0, QColor(10, 10, 14));
  well.setColorAt(0.75, QColor(28, 28, 34));
  well.setColorAt(1, colour.darker(260));
  p.setBrush(well);
  p.drawEllipse(QRectF(4.5, 4.5, 11, 11));
  return image;
}

// No transparent fill is needed, as the first rectangle covers the cell. The strips overlap at the
// corners, where the later, darker ones win. Their numbers assume a cell of 20 pixels and must
// change with kCellPixels.
QImage Wall() {
  QImage image(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  const QColor grey(140, 142, 148);
  p.fillRect(image.rect(), grey);
  p.fillRect(QRect(0, 0, 20, 2), grey.lighter(135));
  p.fillRect(QRect(0, 0, 2, 20), grey.lighter(125));
  p.fillRect(QRect(0, 18, 20, 2), grey.darker(160));
  p.fillRect(QRect(18, 0, 2, 20), grey.darker(145));
  p.fillRect(QRect(5, 5, 10, 10), grey.darker(108));
  return image;
}

// Colour codes count from 1 and kColours from 0, so red, code 4, is kColours[3]. Entry 0 stays a
// null image, which is what an empty cell returns.
std::array<QImage, kWall + 1> Pictures() {
  std::array<QImage, kWall + 1> pictures{};
  for (int c = 1; c <= kColourCount; ++c) {
    pictures[static_cast<std::size_t>(c)] = Ball(kColours[static_cast<std::size_t>(c - 1)]);
    pictures[static_cast<std::size_t>(HomeOf(c))] = Home(kColours[static_cast<std::size_t>(c - 1)]);
  }
  pictures[kWall] = Wall();
  return pictures;
}

}  // namespace

const QImage& CellPicture(int code) {
  // Both objects live until the program ends, so the returned reference may be kept.
  static const std::array<QImage, kWall + 1> pictures = Pictures();
  static const QImage none;
  return code >= 0 && code <= kWall ? pictures[static_cast<std::size_t>(code)] : none;
}

}  // namespace noxwell
