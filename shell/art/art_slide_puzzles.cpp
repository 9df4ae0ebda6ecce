#include "shell/art/art_slide_puzzles.h"

#include "shell/art/art_lettering.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_painters.h"

#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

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

// --- Vendrosk's arrow buttons

constexpr std::array<QRect, kVendroskArrows> kArrowPlaces{{
    {0, 0, 32, 32}, {32, 0, 96, 32}, {128, 0, 32, 32}, {0, 32, 32, 96},
    {128, 32, 32, 96}, {0, 128, 32, 32}, {32, 128, 96, 32}, {128, 128, 32, 32},
}};

// A grey bar lit from the upper left, with a bevel.
void PaintBar(QPainter& p, QSize size) {
  const QRectF all(0, 0, size.width(), size.height());
  QLinearGradient wash(all.topLeft(), all.bottomRight());
  wash.setColorAt(0, QColor(170, 174, 182));
  wash.setColorAt(1, QColor(108, 112, 120));
  p.fillRect(all, wash);
  p.setPen(QPen(QColor(220, 224, 230), 1));
  p.drawLine(QPointF(0.5, 0.5), QPointF(size.width() - 1, 0.5));
  p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, size.height() - 1));
  p.setPen(QPen(QColor(64, 66, 72), 1));
  p.drawLine(QPointF(0.5, size.height() - 0.5), QPointF(size.width() - 0.5, size.height() - 0.5));
  p.drawLine(QPointF(size.width() - 0.5, 0.5), QPointF(size.width() - 0.5, size.height() - 0.5));
}

// A white arrow along `shaft`, its head at the shaft's end pointing on the way it runs, laid
// over a soft dark shadow and a thin outline so that it reads on the grey.
void PaintArrow(QPainter& p, const QPainterPath& shaft) {
  const double angle = shaft.angleAtPercent(1) * std::numbers::pi / 180;
  const QPointF tip = shaft.pointAtPercent(1);
  const QPointF along(std::cos(angle), -std::sin(angle));
  const QPointF across(-along.y(), along.x());
  QPainterPath head;
  head.moveTo(tip + along * 4);
  head.lineTo(tip - along * 3 + across * 5);
  head.lineTo(tip - along * 3 - across * 5);
  head.closeSubpath();
  const auto draw = [&](QColor colour, double width, QPointF shift) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(shaft.translated(shift));
    p.drawPath(head.translated(shift));
  };
  p.setRenderHint(QPainter::Antialiasing);
  p.save();
  draw(QColor(0, 0, 0, 90), 7.5, {1.2, 1.4});
  draw(QColor(40, 44, 60), 7.0, {0, 0});
  p.restore();
  p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shaft);
  p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(head);
}

// The arrow's way on each button: the corners turn along the ring (the upper left one left
// along the top and down the left side, the others its mirror images), the sides point the
// way the rows or columns shift.
QPainterPath ArrowShaft(int arrow) {
  // Its tail and its head's tip lie alike about the diagonal, so that the reversed mirror
  // images stay inside the button.
  QPainterPath corner(QPointF(24, 10));
  corner.lineTo(17, 10);
  corner.quadTo(10, 10, 10, 17);
  corner.lineTo(10, 20);
  QPainterPath path;
  switch (arrow) {
    case 0: return corner;
    case 2: return QTransform(-1, 0, 0, 1, 32, 0).map(corner);
    case 5: return QTransform(1, 0, 0, -1, 0, 32).map(corner).toReversed();
    case 7: return QTransform(-1, 0, 0, -1, 32, 32).map(corner).toReversed();
    case 1: path.moveTo(48, 26); path.lineTo(48, 12); break;
    case 6: path.moveTo(48, 6); path.lineTo(48, 20); break;
    case 3: path.moveTo(26, 48); path.lineTo(12, 48); break;
    case 4: path.moveTo(6, 48); path.lineTo(20, 48); break;
    default: break;
  }
  return path;
}

QImage VendroskArrow(int arrow) {
  const QSize size = kArrowPlaces[static_cast<std::size_t>(arrow)].size();
  QImage image = Blank(size.width(), size.height(), Qt::transparent);
  QPainter p(&image);
  PaintBar(p, size);
  PaintArrow(p, ArrowShaft(arrow));
  return image;
}

}  // namespace

void AddSlidePuzzleArt(const ArtAdder& add) {
  for (int ball = 1; ball <= kWostrelBalls; ++ball) add(WostrelBallName(ball), [ball] { return WostrelBall(ball); });
  for (int arrow = 0; arrow < kVendroskArrows; ++arrow)
    add(VendroskArrowName(arrow), [arrow] { return VendroskArrow(arrow); });
}

}  // namespace art

QRect VendroskArrowPlace(int arrow) {
  return arrow >= 0 && arrow < kVendroskArrows ? art::kArrowPlaces[static_cast<std::size_t>(arrow)] : QRect();
}

}  // namespace shell
