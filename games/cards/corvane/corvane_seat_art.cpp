/*
 * Paints small pictures with a clear background, each call starting a fresh image and keeping no
 * state, so calls may come in any order. For a seat, ShadesOf turns the shade into four colours,
 * Tile lays down the body and its gloss, and a chair outline or a number goes on top. The disc and
 * the mark carry their own colours. Outlined shapes start on half pixels, so that a thin rim fills
 * whole pixels and stays inside the image.
 */
#include "games/cards/corvane/corvane_seat_art.h"

#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

struct Shades {
  QColor light, dark, rim, ink;
};

// Empty leaves the switch for the return below it, which also gives a value outside the enum a
// colour set. Its ink equals its rim, so the chair matches the tile's edge.
Shades ShadesOf(SeatShade shade) {
  switch (shade) {
    case SeatShade::Green:
      return {QColor(150, 230, 140), QColor(30, 132, 52), QColor(12, 70, 24), QColor(250, 255, 240)};
    case SeatShade::Yellow:
      return {QColor(255, 248, 170), QColor(232, 176, 18), QColor(128, 86, 0), QColor(90, 52, 0)};
    case SeatShade::Empty:
      break;
  }
  return {QColor(212, 204, 190), QColor(128, 118, 104), QColor(70, 62, 52), QColor(70, 62, 52)};
}

// A rounded tile lit from the upper left, with a soft highlight along its upper edge.
void Tile(QPainter& p, const QRectF& r, const Shades& s, qreal radius) {
  QLinearGradient body(r.topLeft(), r.bottomRight());
  body.setColorAt(0, s.light);
  body.setColorAt(1, s.dark);
  p.setPen(QPen(s.rim, 1));
  p.setBrush(body);
  p.drawRoundedRect(r, radius, radius);
  QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 120));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  // The gloss ends where its gradient reaches zero, so no edge shows: on a 24-high tile from 0.5
  // it runs from 2.5 to 12.5, the tile's middle.
  p.drawRoundedRect(r.adjusted(2, 2, -2, -r.height() / 2), radius - 1, radius - 1);
}

}  // namespace

QImage SeatPicture(SeatShade shade, int seat) {
  QImage picture = shell::art::BlankTransparent(kSeatPictureSize, kSeatPictureSize);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const Shades s = ShadesOf(shade);
  Tile(p, QRectF(0.5, 0.5, kSeatPictureSize - 1, kSeatPictureSize - 1), s, 5);
  if (shade == SeatShade::Empty) {
    // An empty chair: its back and seat in outline.
    p.setPen(QPen(s.ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(8, 6), QPointF(8, 19));
    p.drawLine(QPointF(8, 13), QPointF(17, 13));
    p.drawLine(QPointF(17, 13), QPointF(17, 19));
    return picture;
  }
  QFont font = p.font();
  font.setPixelSize(15);
  font.setBold(true);
  p.setFont(font);
  p.setPen(s.ink);
  // Seats count from 0 and the picture from 1: seat 3 shows 4.
  p.drawText(picture.rect(), Qt::AlignCenter, QString::number(seat + 1));
  return picture;
}

QImage SeatInfoPicture() {
  QImage picture = shell::art::BlankTransparent(kSeatInfoSize, kSeatInfoSize);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The disc leaves a ring free inside the picture, where the right and bottom seats' marks lie.
  const QRectF r(8.5, 8.5, kSeatInfoSize - 17, kSeatInfoSize - 17);
  // The gradient's centre sits up and left of the disc's own, near (16.9, 15.7), so the disc looks
  // lit from the same side as the tiles.
  QRadialGradient disc(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3), r.width() * 0.75);
  disc.setColorAt(0, QColor(170, 212, 255));
  disc.setColorAt(1, QColor(28, 84, 168));
  p.setPen(QPen(QColor(14, 44, 96), 1));
  p.setBrush(disc);
  p.drawEllipse(r);
  // The letter i: its dot and its stem.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  const qreal cx = kSeatInfoSize / 2.0;
  p.drawEllipse(QPointF(cx, 15), 2.2, 2.2);
  p.drawRoundedRect(QRectF(cx - 2, 18.5, 4, 9), 1.3, 1.3);
  return picture;
}

QImage SeatMarkPicture(int position) {
  // Even positions give a picture of 15 x 5, odd ones 5 x 15.
  const bool across = position % 2 == 0;
  QImage picture = across ? shell::art::BlankTransparent(kSeatMarkLength, kSeatMarkThickness)
                          : shell::art::BlankTransparent(kSeatMarkThickness, kSeatMarkLength);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient red(r.topLeft(), r.bottomRight());
  red.setColorAt(0, QColor(255, 110, 90));
  red.setColorAt(1, QColor(176, 8, 8));
  p.setPen(QPen(QColor(100, 0, 0), 0.8));
  p.setBrush(red);
  p.drawRoundedRect(r, 2, 2);
  return picture;
}

}  // namespace corvane
