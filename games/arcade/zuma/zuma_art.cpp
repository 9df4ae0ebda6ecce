/*
 * Draws the pictures the Zuma window shows: a track's background, the gun and the ball faces. The
 * background takes its groove from the same BuildPath points the rules move the balls along, so
 * the rolling chain stays on the groove. Track units become window pixels through kUnit, and half
 * a ball is added because the rules keep a ball's top left corner. Each function paints into a
 * fresh image and returns it, with no state kept between calls.
 */
#include "games/arcade/zuma/zuma_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "games/arcade/zuma/zuma_rules.h"
#include "shell/art/art.h"

namespace zuma {
namespace {

constexpr int kBallSide = 30;
constexpr double kHalfBall = kBallSide / 2.0;

// The ground of each track, light at the upper left.
struct Ground {
  QColor light, dark, groove;
};
constexpr Ground kGrounds[kTracks] = {
    {{104, 148, 92}, {46, 86, 52}, {196, 170, 118}},
    {{86, 128, 160}, {34, 62, 100}, {206, 192, 150}},
    {{170, 128, 84}, {96, 62, 40}, {220, 200, 160}},
    {{128, 104, 160}, {60, 44, 96}, {210, 196, 172}},
};

// The track's centre line in window pixels: a ball's corner is its top left.
QPainterPath CentreLine(int track) {
  // The stepped path is used, not the raw track points, so that rounding in the steps bends the
  // groove just as it bends the chain. A point with x = 100 is drawn at 100 * 0.625 + 15 = 77.5.
  const std::vector<TrackPoint> path = BuildPath(Track(track));
  QPainterPath line;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const QPointF at(path[i].x * kUnit + kHalfBall, path[i].y * kUnit + kHalfBall);
    if (i == 0) line.moveTo(at);
    else line.lineTo(at);
  }
  return line;
}

// The brush is cleared because drawPath would otherwise fill the area an open line encloses.
void Stroke(QPainter& p, const QPainterPath& line, QColor color, double width, QPointF offset = {}) {
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line.translated(offset));
}

// A new QImage holds undefined pixels, so it has to be filled before anything is painted over it.
QImage Clear(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QImage TrackBackground(int track) {
  const Ground& g = kGrounds[std::clamp(track, 1, kTracks) - 1];
  QImage image(480, 480, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 480, 480);
  ground.setColorAt(0, g.light);
  ground.setColorAt(1, g.dark);
  p.fillRect(image.rect(), ground);
  // A faint weave, so that the ground is not a bare gradient.
  p.setPen(QPen(QColor(255, 255, 255, 14), 1));
  // The diagonals start at -480 so that they also cross the lower left half: the first runs from
  // (-480, 0) to (0, 480).
  for (int d = -480; d < 480; d += 24) p.drawLine(d, 0, d + 480, 480);

  const QPainterPath line = CentreLine(track);
  // Widest first, as each stroke covers the middle of the one before: 36 under 31 leaves a rim of
  // 2.5 pixels on either side.
  Stroke(p, line, QColor(0, 0, 0, 70), 38, {2.5, 3});      // its shadow
  Stroke(p, line, g.groove.darker(150), 36);                // the rim
  Stroke(p, line, g.groove, 31);                            // the groove
  Stroke(p, line, g.groove.lighter(118), 12, {-3, -3});     // light on its far wall

  // BuildPath ends on this same last point, so the pit lies at the end of the groove.
  const TrackPoint hole = Track(track).back();
  const QPointF centre(hole.x * kUnit + kHalfBall, hole.y * kUnit + kHalfBall);
  QRadialGradient pit(centre + QPointF(4, 4), 24);
  pit.setColorAt(0, QColor(0, 0, 0));
  pit.setColorAt(0.7, QColor(24, 16, 10));
  pit.setColorAt(1, QColor(90, 70, 50));
  p.setPen(QPen(QColor(40, 28, 18), 2));
  p.setBrush(pit);
  p.drawEllipse(centre, 22, 22);
  return image;
}

QImage GunPicture(int side) {
  QImage image = Clear(side);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Inset by one pixel so that the outline, 2 wide and centred on the edge, is not cut off by the
  // image.
  const QRectF box(1, 1, side - 2, side - 2);
  QRadialGradient body(box.topLeft() + QPointF(side * 0.35, side * 0.3), side * 0.8);
  body.setColorAt(0, QColor(250, 236, 190));
  body.setColorAt(0.5, QColor(200, 160, 80));
  body.setColorAt(1, QColor(110, 76, 30));
  p.setPen(QPen(QColor(70, 46, 18), 2));
  p.setBrush(body);
  p.drawEllipse(box);
  p.setBrush(QColor(60, 40, 20, 90));
  p.setPen(Qt::NoPen);
  p.drawEllipse(box.center(), side * 0.18, side * 0.18);
  return image;
}

QImage BallPicture(int colour) {
  QImage image = Clear(kBallSide);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath round;
  round.addEllipse(QRectF(1, 1, 27, 27));
  p.setClipPath(round);
  p.drawImage(QRect(0, 0, kBallSide, kBallSide), shell::ArtPicture(QStringLiteral("main/kuglica32/%1").arg(colour)));
  return image;
}

}  // namespace zuma
