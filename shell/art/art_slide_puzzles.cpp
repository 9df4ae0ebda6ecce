#include "shell/art/art_slide_puzzles.h"

#include "shell/art/art_lettering.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>

#include <array>

namespace shell {
namespace art {
namespace {

// --- Wostrel's balls

constexpr std::array<QColor, kWostrelBalls + 1> kBallColours{
    QColor(), QColor(255, 255, 0), QColor(0, 0, 255), QColor(255, 0, 0), QColor(128, 0, 128), QColor(255, 128, 0),
    QColor(0, 255, 0), QColor(255, 0, 255), QColor(34, 34, 38),  // black, lifted a little so that it shows its shape
    QColor(0, 162, 232), QColor(246, 246, 240)};

QImage WostrelBall(int ball) {
  QImage image = BlankTransparent(kWostrelBallSize.width(), kWostrelBallSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body(1.5, 1, 41, 41);
  SoftShadow(p, QRectF(6, 33.5, 37, 11), 0.6);
  ShadedBall(p, body, kBallColours[static_cast<std::size_t>(ball)]);
  if (ball == kWostrelBalls) return image;
  // The number's disc faces the player, a little towards the light like the ball's crown.
  const QRectF disc(body.center().x() - 10.5, body.center().y() - 11, 20, 20);
  QRadialGradient face(disc.center() - QPointF(3, 3), disc.width() * 0.75);
  face.setColorAt(0, Qt::white);
  face.setColorAt(1, QColor(214, 214, 208));
  p.setPen(QPen(QColor(0, 0, 0, 70), 0.8));
  p.setBrush(face);
  p.drawEllipse(disc);
  DrawLettering(p, disc.translated(0, 0.5), QString::number(ball), 14, Qt::black);
  // The gloss lies over the disc as well, so the disc sits on the ball's curve.
  QRadialGradient gloss(LitSpot(body), body.width() * 0.16);
  gloss.setColorAt(0, QColor(255, 255, 255, 200));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawEllipse(LitSpot(body), body.width() * 0.16, body.height() * 0.12);
  return image;
}

}  // namespace

void AddSlidePuzzleArt(const ArtAdder& add) {
  for (int ball = 1; ball <= kWostrelBalls; ++ball) add(WostrelBallName(ball), [ball] { return WostrelBall(ball); });
}

}  // namespace art

}  // namespace shell
