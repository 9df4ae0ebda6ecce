/*
 * Paints Harvesk's small pictures in code and keeps them for the whole run. Each painter starts
 * from a transparent 16 x 16 image and returns it finished; the public functions hold the results
 * in static locals, so the painting happens once, at the first call, and callers get references
 * that stay valid. The full yellow square alone comes from the shared art.
 */
#include "games/arcade/harvesk/harvesk_art.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "shell/art/art.h"
#include "shell/art/art_lighting.h"

namespace harvesk {
namespace {

// Thirteen wide from 1.5, so the centre lies at 8, the middle of the 16 pixel picture, with room
// at the edge for the outline.
constexpr QRectF kRound(1.5, 1.5, 13, 13);

QImage Blank() {
  // A new QImage holds undefined pixels, so the fill must come before any painting.
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage SquareImage(int state) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor slate(118, 128, 146);
  p.setPen(QPen(slate.darker(170), 1));
  p.setBrush(shell::art::LitFromAbove(0, 16, slate.lighter(135), slate.darker(120)));
  p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
  if (state == 1) {
    // The lower half painted, as the paint runs down.
    p.setPen(Qt::NoPen);
    p.setBrush(shell::art::LitFromAbove(8, 16, QColor(255, 236, 90), QColor(224, 176, 20)));
    QPainterPath half;
    half.addRoundedRect(QRectF(1, 1, 14, 14), 2, 2);
    // The rounded square cut at row 8 keeps its round corners at the bottom and gets a straight
    // edge on top.
    QPainterPath lower;
    lower.addRect(QRectF(0, 8, 16, 8));
    p.drawPath(half.intersected(lower));
  }
  return image;
}

QImage BallImage(int owner) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = owner == 0 ? QColor(150, 154, 162) : QColor(40, 110, 230);
  p.setPen(QPen(base.darker(220), 1));
  p.setBrush(shell::art::LitRound(kRound, base, {150, 0.5, 140}, 0.8));
  p.drawEllipse(kRound);
  return image;
}

// The left half of a paddle: a rounded cap, flat where the mirror image joins it.
QImage PaddleImage(bool computer) {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = computer ? QColor(26, 46, 140) : QColor(110, 190, 250);
  QPainterPath shape;
  shape.moveTo(16, 4);
  shape.lineTo(6, 4);
  // Both control points lie at 0.5, but the curve itself only reaches about 1.9, which leaves room
  // for the outline.
  shape.cubicTo(0.5, 4, 0.5, 13, 6, 13);
  shape.lineTo(16, 13);
  shape.closeSubpath();
  p.setPen(QPen(base.darker(200), 1));
  p.setBrush(shell::art::LitFromAbove(4, 13, base.lighter(150), base.darker(130)));
  p.drawPath(shape);
  return image;
}

QImage BumperImage() {
  QImage image = Blank();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base(226, 60, 44);
  p.setPen(QPen(base.darker(210), 1));
  p.setBrush(shell::art::LitRound(kRound, base, {150, 0.5, 140}, 0.8));
  p.drawEllipse(kRound);
  // A white ring: the spring that throws the ball back.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
  p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
  return image;
}

}  // namespace

const QImage& SquarePicture(int state) {
  static const std::array<QImage, 2> own{SquareImage(0), SquareImage(1)};
  // States from 2 up take the shared picture, so only 0 and 1 index the array; a negative state
  // must not come in.
  return state >= 2 ? shell::ArtPicture("main/imgSquare") : own[static_cast<std::size_t>(state)];
}

const QImage& BallPicture(int owner) {
  static const std::array<QImage, 2> balls{BallImage(0), BallImage(1)};
  // Every owner but 0 gives blue; for kNoBall the window draws fire instead of asking here.
  return balls[static_cast<std::size_t>(owner == 0 ? 0 : 1)];
}

const QImage& PaddleHalf(bool computer, bool right) {
  static const std::array<QImage, 4> halves{PaddleImage(false), PaddleImage(true), PaddleImage(false).mirrored(true, false),
                                            PaddleImage(true).mirrored(true, false)};
  // The index adds 1 for the computer and 2 for the right half, so the player's right half is 2
  // and the computer's is 3.
  return halves[(computer ? 1 : 0) + (right ? 2 : 0)];
}

const QImage& BumperPicture() {
  static const QImage picture = BumperImage();
  return picture;
}

}  // namespace harvesk
