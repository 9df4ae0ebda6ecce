// The eight shaded 32 x 32 balls on white.
#include "shell/art/art_painters.h"

#include "shell/art/art_lighting.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace shell::art {
namespace {

// Eight rings around a point low on the right, every third one thicker. The largest is 25.6 by
// 20.8 in radius and relies on the clip that ShadedBall sets.
void WoodRings(QPainter& p, const QRectF& ball) {
  p.setBrush(Qt::NoBrush);
  const QPointF core(ball.left() + ball.width() * 0.7, ball.top() + ball.height() * 0.75);
  for (int i = 1; i < 9; ++i) {
    p.setPen(QPen(QColor(120, 56, 0, 150), i % 3 == 0 ? 1.3 : 0.8));
    p.drawEllipse(core, 3.2 * i, 2.6 * i);
  }
}

void Cracks(QPainter& p, const QRectF& ball) {
  p.setPen(QPen(QColor(140, 30, 80, 190), 0.9));
  p.setBrush(Qt::NoBrush);
  const QPointF c = ball.center();
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 radians make about a full turn. The noise has fixed arguments, so the
    // cracks come out the same each time, and it adds less than 0.6, so they keep their order
    // around the ball.
    const double a = i * 0.9 + Noise(i, 3, 11) * 0.6;
    QPainterPath crack(c + QPointF(std::cos(a), std::sin(a)) * 2.0);
    QPointF at = crack.currentPosition();
    for (int s = 1; s <= 4; ++s) {
      // A bend stays within 0.45 radians either way, so four steps of 4.2 carry every crack past
      // the rim of a 28.5 pixel ball.
      const double bend = (Noise(i, s, 12) - 0.5) * 0.9;
      at += QPointF(std::cos(a + bend), std::sin(a + bend)) * 4.2;
      crack.lineTo(at);
    }
    p.drawPath(crack);
  }
}

void Spots(QPainter& p, const QRectF& ball) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 140, 20));
  // Centres as fractions of the ball's width and height; the radii below are in pixels and do not
  // scale.
  static constexpr std::array<QPointF, 7> kSpots{{{0.3, 0.35}, {0.62, 0.25}, {0.7, 0.6}, {0.4, 0.7},
                                                  {0.18, 0.58}, {0.5, 0.47}, {0.85, 0.4}}};
  for (const QPointF& s : kSpots)
    p.drawEllipse(QPointF(ball.left() + s.x() * ball.width(), ball.top() + s.y() * ball.height()), 2.6, 2.3);
}

void Stripes(QPainter& p, const QRectF& ball) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 225, 255, 200));
  // The first band starts above the ball, at 0.18 - 0.3 = -0.12 of its height, so at most its
  // lower part shows.
  for (int i = -1; i < 3; ++i) {
    QPainterPath band;
    const double y = ball.top() + ball.height() * (0.18 + 0.3 * i);
    band.moveTo(ball.left() - 2, y);
    band.cubicTo(ball.left() + ball.width() * 0.35, y - 5, ball.left() + ball.width() * 0.65, y + 5,
                 ball.right() + 2, y);
    band.lineTo(ball.right() + 2, y + 5);
    // The upper edge run backwards and 5 pixels lower, which keeps the band equally thick along
    // its wave.
    band.cubicTo(ball.left() + ball.width() * 0.65, y + 10, ball.left() + ball.width() * 0.35, y, ball.left() - 2,
                 y + 5);
    band.closeSubpath();
    p.drawPath(band);
  }
}

struct BallLook {
  QColor base;
  // Null for a plain ball; ShadedBall then skips the clip and the second shading.
  void (*pattern)(QPainter&, const QRectF&);
};

const std::array<BallLook, 8> kBalls{{
    {QColor(30, 90, 230), nullptr},
    {QColor(245, 140, 30), WoodRings},
    {QColor(40, 170, 60), nullptr},
    {QColor(250, 130, 190), Cracks},
    {QColor(70, 72, 78), Spots},
    {QColor(140, 60, 210), Stripes},
    {QColor(220, 30, 35), nullptr},
    {QColor(250, 215, 20), nullptr},
}};

}  // namespace

// The index must be 0 to 7, as the table lookup does not check it. The shadow goes down first so
// that the ball covers its upper part.
QImage Ball32(int index) {
  QImage image = Blank(32, 32, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  SoftShadow(p, QRectF(4, 22, 26, 9), 0.5);
  const BallLook& look = kBalls[size_t(index)];
  ShadedBall(p, QRectF(1.5, 1, 28.5, 28.5), look.base, look.pattern);
  return image;
}

}  // namespace shell::art
