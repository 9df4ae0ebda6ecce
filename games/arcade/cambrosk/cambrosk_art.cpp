/*
 * Paints the game's pictures in code: the ball cells, the glass cover, the arrows and the
 * background. The cells and the cover are painted once and handed out by reference, while an arrow
 * or a background is painted anew at each call, so a caller should keep the result. The background
 * takes the places of its grooves from shared constants, and its marks for the pointer and the
 * drop point are measured from those places, so they move along with the frames.
 */
#include "games/arcade/cambrosk/cambrosk_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace cambrosk {
namespace {

// The shapes in DrawCell are placed by fixed numbers that suit this size, so a change here needs
// changes there.
constexpr int kBall = 20;
constexpr int kCodes = 6;

// The five ball colours, codes 2..6.
constexpr std::array<QRgb, 5> kBallColours{qRgb(222, 52, 52), qRgb(48, 118, 232), qRgb(58, 184, 72),
                                           qRgb(246, 196, 36), qRgb(170, 76, 214)};

// A recessed well: darker at the top left, lit at the bottom right edge.
void Groove(QPainter& p, const QRectF& place, double radius) {
  // Three layers, each over the last: a light shape reaching 2 pixels past the bottom right, a
  // dark one shifted 2 pixels to the top left, then the well itself, which leaves only the rims of
  // the first two in view. The painter keeps the changed pen and brush afterwards.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 46));
  p.drawRoundedRect(place.adjusted(-1, -1, 2, 2), radius, radius);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawRoundedRect(place.adjusted(-2, -2, 0, 0), radius, radius);
  QLinearGradient inside(place.topLeft(), place.bottomLeft());
  inside.setColorAt(0, QColor(14, 18, 36));
  inside.setColorAt(1, QColor(24, 30, 56));
  p.setBrush(inside);
  p.drawRoundedRect(place, radius, radius);
}

QImage DrawCell(int code) {
  QImage cell(kBall, kBall, QImage::Format_ARGB32_Premultiplied);
  cell.fill(Qt::transparent);
  QPainter p(&cell);
  p.setRenderHint(QPainter::Antialiasing);
  // The empty cell: a shallow dimple, so that the grid's places read even when bare.
  QRadialGradient dimple(QPointF(11, 11), 10);
  dimple.setColorAt(0, QColor(10, 12, 26));
  dimple.setColorAt(1, QColor(40, 48, 84));
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  p.setBrush(dimple);
  p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
  // Code 1 is the bare dimple; a ball is painted on top of it.
  if (code <= 1) return cell;

  // Code 2 takes the first colour, red, and code 6 the fifth.
  const QColor base = QColor::fromRgb(kBallColours[static_cast<std::size_t>(code - 2)]);
  p.setPen(Qt::NoPen);
  // The shadow sits lower and further right than the ball, so just its edge shows, and it ends at
  // 19.5, inside the cell.
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(QRectF(2.5, 3.5, 16, 16));
  // The focal point lies up and left of the ball's middle, which puts the brightest spot there, on
  // the same side as the small gloss painted last.
  QRadialGradient ball(QPointF(7, 6.5), 13, QPointF(6.5, 6));
  ball.setColorAt(0, base.lighter(175));
  ball.setColorAt(0.45, base);
  ball.setColorAt(1, base.darker(210));
  p.setBrush(ball);
  p.drawEllipse(QRectF(1.5, 1.5, 16.5, 16.5));
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(5, 4.5, 4.5, 3));
  return cell;
}

}  // namespace

const QImage& BallPicture(int code) {
  static const std::array<QImage, kCodes> cells = [] {
    std::array<QImage, kCodes> made;
    for (int c = 1; c <= kCodes; ++c) made[static_cast<std::size_t>(c - 1)] = DrawCell(c);
    return made;
  }();
  // Codes out of range are clamped: 0 gives the empty cell and 9 the last ball.
  return cells[static_cast<std::size_t>(std::clamp(code, 1, kCodes) - 1)];
}

const QImage& CoverPicture() {
  static const QImage cover = [] {
    QImage made(40, 40, QImage::Format_ARGB32_Premultiplied);
    made.fill(Qt::transparent);
    QPainter p(&made);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient glass(0, 0, 40, 40);
    // Both ends of the glass are partly transparent, so what lies beneath the cover shows through.
    glass.setColorAt(0, QColor(150, 170, 220, 170));
    glass.setColorAt(1, QColor(40, 50, 96, 200));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(0.5, 0.5, 39, 39), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // Each stripe rises 40 pixels to the right over the full height. Starting at -40 brings
    // stripes to the upper left half too; the painter cuts off the ends outside the image.
    for (int d = -40; d < 40; d += 6) p.drawLine(QPointF(d, 40), QPointF(d + 40, 0));
    return made;
  }();
  return cover;
}

QImage ArrowPicture(QSize size, bool pointsLeft) {
  QImage arrow(size, QImage::Format_ARGB32_Premultiplied);
  arrow.fill(Qt::transparent);
  QPainter p(&arrow);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body(1.5, 1.5, size.width() - 3, size.height() - 3);
  QLinearGradient face(body.topLeft(), body.topRight());
  face.setColorAt(0, QColor(92, 108, 170));
  face.setColorAt(1, QColor(44, 54, 100));
  p.setPen(QPen(QColor(180, 196, 255, 120), 1));
  p.setBrush(face);
  p.drawRoundedRect(body, 6, 6);
  const double mid = size.height() / 2.0;
  // The two directions mirror each other: at a width of 40 the left arrow runs from 5 to 34 and
  // the right one from 35 to 6. The head is 16 pixels high whatever the size, so a lower picture
  // would cut it.
  const double tip = pointsLeft ? 5 : size.width() - 5;
  const double back = pointsLeft ? size.width() - 6 : 6;
  QPainterPath head;
  head.moveTo(tip, mid);
  head.lineTo(back, mid - 8);
  head.lineTo(back, mid + 8);
  head.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(QColor(250, 236, 170));
  p.drawPath(head);
  return arrow;
}

QImage DrawBackground() {
  QImage back(kBackWidth, kBackHeight, QImage::Format_RGB32);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, kBackWidth * 0.3, kBackHeight);
  sky.setColorAt(0, QColor(58, 64, 122));
  sky.setColorAt(1, QColor(22, 20, 52));
  // A new QImage has undefined pixels, so this fill has to cover everything before the translucent
  // shapes go on.
  p.fillRect(back.rect(), sky);
  // Faint bubbles of the five colours drifting in the dark.
  for (int i = 0; i < 26; ++i) {
    // Products and remainders scatter the bubbles without random numbers, so each call paints the
    // same picture. For i = 3, y is 110 + 159 % 150 = 119 and the radius 4 + 21 % 11 = 14.
    const double x = (i * 97) % kBackWidth;
    const double y = 110 + (i * 53) % 150;
    const double r = 4 + (i * 7) % 11;
    QColor c = QColor::fromRgb(kBallColours[static_cast<std::size_t>(i % 5)]);
    c.setAlpha(34);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
  }
  Groove(p, kTableFramePlace, 6);
  // The pointer: the table place above the drop point, marked by a lit band and two notches.
  const double pointerX = kTableFramePlace.left() + 240;
  // The gradient spans the band's own 20 pixels, one cell, and is brightest in the middle.
  QLinearGradient band(pointerX, 0, pointerX + 20, 0);
  band.setColorAt(0, QColor(255, 230, 140, 20));
  band.setColorAt(0.5, QColor(255, 230, 140, 70));
  band.setColorAt(1, QColor(255, 230, 140, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  p.drawRect(QRectF(pointerX, kTableFramePlace.top(), 20, kTableFramePlace.height()));
  p.setBrush(QColor(255, 214, 90));
  for (double y : {kTableFramePlace.top() - 7.0, kTableFramePlace.bottom() + 8.0}) {
    // Both notches point at the frame: the upper one has its base 7 pixels above the frame and its
    // tip 6 lower, so it stops 1 pixel short.
    const double dir = y < kTableFramePlace.top() ? 1 : -1;
    QPainterPath notch;
    notch.moveTo(pointerX + 10, y + dir * 6);
    notch.lineTo(pointerX + 4, y);
    notch.lineTo(pointerX + 16, y);
    notch.closeSubpath();
    p.drawPath(notch);
  }
  // The lower grid's frame, with the drop point's column lit.
  Groove(p, kDropFramePlace, 8);
  // Groove has left the painter without a pen, so the lit column gets no outline. It starts 60
  // pixels, three cells, from the frame's left.
  p.setBrush(QColor(255, 230, 140, 26));
  p.drawRect(QRectF(kDropFramePlace.left() + 60, kDropFramePlace.top() + 4, 20, kDropFramePlace.height() - 8));
  for (const QRect& kept : kKeptPlaces) Groove(p, kept, 4);
  // Panels behind the level and the score.
  for (const QRectF& panel : {QRectF(22, 200, 106, 34), QRectF(420, 194, 100, 54)}) {
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(panel, 7, 7);
  }
  return back;
}

}  // namespace cambrosk
