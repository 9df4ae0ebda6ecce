/*
 * Draws Monopoly's small marks on transparent square images from two shared shapes, a shaded disc
 * for players and a grey square for the rest. Colours come from two tables whose entry 0 is the
 * grey used for numbers out of range. Each call paints a new image, and nothing is cached here.
 */
#include "games/race/monopoly/monopoly_art.h"

#include <QPainter>
#include <QRadialGradient>

#include <array>

#include "shell/art/pack_fonts.h"

namespace monopoly {
namespace {

const std::array<QColor, 5> kPlayerColours{QColor(150, 150, 150), QColor(40, 200, 230), QColor(245, 210, 40),
                                           QColor(60, 180, 75), QColor(140, 140, 150)};
const std::array<QColor, 9> kGroupColours{QColor(128, 128, 128), QColor(120, 70, 40),   QColor(120, 190, 235),
                                          QColor(200, 60, 150),  QColor(240, 140, 30),  QColor(215, 40, 40),
                                          QColor(235, 210, 40),  QColor(40, 150, 70),   QColor(40, 70, 170)};

QImage Blank(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so without the fill the corners around a disc would show
  // garbage.
  image.fill(Qt::transparent);
  return image;
}

// A disc lit from the upper left, with a dark rim.
void PaintDisc(QPainter& p, const QRectF& place, QColor colour) {
  // For a square place the light sits 0.15 widths left of the disc's centre and 0.2 above it, 0.25
  // away, so the far rim lies 0.25 + 0.5 = 0.75 widths off: exactly the radius, where the darkest
  // shade falls.
  QRadialGradient light(place.left() + place.width() * 0.35, place.top() + place.height() * 0.3, place.width() * 0.75);
  light.setColorAt(0, colour.lighter(160));
  light.setColorAt(0.55, colour);
  light.setColorAt(1, colour.darker(150));
  p.setPen(QPen(colour.darker(220), 1));
  p.setBrush(light);
  p.drawEllipse(place);
}

void PaintGreySquare(QPainter& p, int side) {
  const QRect square(1, 1, side - 3, side - 3);
  QLinearGradient light(square.topLeft(), square.bottomRight());
  light.setColorAt(0, QColor(222, 222, 222));
  light.setColorAt(1, QColor(160, 160, 160));
  p.setPen(QPen(QColor(96, 96, 96), 1));
  p.setBrush(light);
  p.drawRoundedRect(square, 2, 2);
}

}  // namespace

QColor PlayerColour(int player) { return kPlayerColours[player >= 1 && player <= 4 ? player : 0]; }
QColor GroupColour(int group) { return kGroupColours[group >= 1 && group <= 8 ? group : 0]; }

QImage OwnerMark(int owner) {
  QImage image = Blank(kMarkSide);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Any owner but 1 to 4 gets the square, so a field at kLandedBank (7) still shows as the bank's.
  if (owner >= 1 && owner <= 4)
    PaintDisc(p, QRectF(1.5, 1.5, kMarkSide - 3, kMarkSide - 3), PlayerColour(owner));
  else
    PaintGreySquare(p, kMarkSide);
  return image;
}

QImage MortgageMark(int mortgaged) {
  QImage image = Blank(kMarkSide);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  PaintGreySquare(p, kMarkSide);
  if (mortgaged != 0) {
    p.setPen(Qt::black);
    p.setFont(shell::PackFont(7.5, true));
    // The 15 pixel box centres the letter at 7.5, the middle of the square's outline from 1 to 14.
    p.drawText(QRect(0, 0, kMarkSide - 1, kMarkSide - 1), Qt::AlignCenter, QStringLiteral("H"));
  }
  return image;
}

QImage PlayerIcon(int player) {
  QImage image = Blank(kIconSide);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawEllipse(QRectF(3, 4, kIconSide - 4, kIconSide - 4));
  // The disc covers most of the shadow, leaving a crescent 2 pixels to the right and 3 below.
  PaintDisc(p, QRectF(1, 1, kIconSide - 4, kIconSide - 4), PlayerColour(player));
  p.setPen(PlayerColour(player).darker(260));
  p.setFont(shell::PackFont(7, true));
  p.drawText(QRectF(1, 1, kIconSide - 4, kIconSide - 4), Qt::AlignCenter, QString::number(player));
  return image;
}

}  // namespace monopoly
