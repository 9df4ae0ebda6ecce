// Gallendo's pipes and junctions, and Pasqua's disappearing-way marks.
#include "shell/art/art_drop_painters.h"
#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <bit>

namespace shell::art {
namespace {

constexpr int kUp = kPipeUp, kRight = kPipeRight, kDown = kPipeDown, kLeft = kPipeLeft;
constexpr double kHalf = 16, kTube = 6;  // the tube runs 6 pixels either side of the middle line
const QColor kPipeDark(10, 40, 130), kPipeMid(40, 110, 225), kPipeLight(170, 215, 255);
const QColor kWayBlue(0, 162, 232);
constexpr int kWayMargin = 3;  // the white left round the bars keeps the corners clear for the empty sign

void TubeStops(QGradient& g) {
  g.setColorAt(0, kPipeDark);
  g.setColorAt(0.35, kPipeLight);
  g.setColorAt(0.55, kPipeMid);
  g.setColorAt(1, kPipeDark);
}

// A straight arm from the middle to one edge, with a flange where it meets the edge.
void Arm(QPainter& p, int side) {
  const bool vertical = side == kUp || side == kDown;
  QLinearGradient across = vertical ? QLinearGradient(kHalf - kTube, 0, kHalf + kTube, 0)
                                    : QLinearGradient(0, kHalf - kTube, 0, kHalf + kTube);
  TubeStops(across);
  QRectF tube, flange;
  switch (side) {
    case kUp: tube = {kHalf - kTube, 0, 2 * kTube, kHalf}; flange = {kHalf - kTube - 1.5, 0, 2 * kTube + 3, 3.5}; break;
    case kDown: tube = {kHalf - kTube, kHalf, 2 * kTube, kHalf}; flange = {kHalf - kTube - 1.5, 28.5, 2 * kTube + 3, 3.5}; break;
    case kLeft: tube = {0, kHalf - kTube, kHalf, 2 * kTube}; flange = {0, kHalf - kTube - 1.5, 3.5, 2 * kTube + 3}; break;
    default: tube = {kHalf, kHalf - kTube, kHalf, 2 * kTube}; flange = {28.5, kHalf - kTube - 1.5, 3.5, 2 * kTube + 3}; break;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(across);
  p.drawRect(tube);
  p.setBrush(across);
  p.setPen(QPen(kPipeDark, 0.8));
  p.drawRect(flange);
}

// A bend through the corner between two neighbouring sides, drawn as a quarter ring.
void Elbow(QPainter& p, QPointF corner) {
  QRadialGradient ring(corner, kHalf + kTube);
  const double inner = (kHalf - kTube) / (kHalf + kTube);
  ring.setColorAt(0, kPipeDark);
  ring.setColorAt(inner, kPipeDark);
  ring.setColorAt(inner + (1 - inner) * 0.35, kPipeLight);
  ring.setColorAt(inner + (1 - inner) * 0.55, kPipeMid);
  ring.setColorAt(1, kPipeDark);
  QPainterPath band;
  band.addEllipse(corner, kHalf + kTube, kHalf + kTube);
  QPainterPath hole;
  hole.addEllipse(corner, kHalf - kTube, kHalf - kTube);
  QPainterPath square;
  square.addRect(0, 0, 32, 32);
  p.setPen(Qt::NoPen);
  p.setBrush(ring);
  p.drawPath(band.subtracted(hole).intersected(square));
}

}  // namespace

int JunctionOpenings(int kind) {
  static const int kOpenings[] = {kUp | kDown | kRight, kLeft | kRight | kUp, kUp | kDown | kLeft,
                                  kLeft | kRight | kDown, kDown, kUp, kLeft, kRight};
  return kind >= 0 && kind < 8 ? kOpenings[kind] : 0;
}

QImage PipePicture(int openings) {
  return TintedTile(32, QColor(178, 182, 190), [openings](QPainter& p) {
    // Four rivets keep the plate on the board.
    p.setPen(Qt::NoPen);
    for (QPointF r : {QPointF(4, 4), QPointF(28, 4), QPointF(4, 28), QPointF(28, 28)}) {
      p.setBrush(QColor(120, 124, 134));
      p.drawEllipse(r, 1.6, 1.6);
      p.setBrush(QColor(235, 238, 244));
      p.drawEllipse(r - QPointF(0.5, 0.5), 0.7, 0.7);
    }
    const int count = std::popcount(static_cast<unsigned>(openings));
    const bool corner = count == 2 && openings != (kUp | kDown) && openings != (kLeft | kRight);
    if (corner) {
      const double x = (openings & kRight) ? 32 : 0, y = (openings & kDown) ? 32 : 0;
      Elbow(p, QPointF(x, y));
      for (int side : {kUp, kRight, kDown, kLeft})
        if (openings & side) {
          // Only the flanges of the arms: the bend itself is the tube.
          p.save();
          p.setClipRect(side == kUp ? QRectF(0, 0, 32, 3.5) : side == kDown ? QRectF(0, 28.5, 32, 3.5)
                        : side == kLeft ? QRectF(0, 0, 3.5, 32) : QRectF(28.5, 0, 3.5, 32));
          Arm(p, side);
          p.restore();
        }
      return;
    }
    for (int side : {kUp, kDown, kLeft, kRight})
      if (openings & side) Arm(p, side);
    if (count != 2) {
      // A hub where three or four arms meet, or the cap that closes an end.
      QRadialGradient hub(QPointF(14, 14), 9);
      hub.setColorAt(0, kPipeLight);
      hub.setColorAt(0.6, kPipeMid);
      hub.setColorAt(1, kPipeDark);
      p.setBrush(hub);
      p.setPen(QPen(kPipeDark, 0.9));
      p.drawEllipse(QPointF(kHalf, kHalf), count == 1 ? 8.0 : 8.5, count == 1 ? 8.0 : 8.5);
      if (count == 1) {
        p.setBrush(QColor(230, 60, 40));
        p.setPen(QPen(QColor(120, 20, 10), 0.8));
        p.drawEllipse(QPointF(kHalf, kHalf), 3.2, 3.2);
      }
    }
  });
}

QImage WayPicture(int way) {
  // Plain bars that read as + and - wherever the pictures are shown, also shrunk to a sign cell.
  QImage image = Blank(24, 24, Qt::white);
  QPainter p(&image);
  if (way != 1) p.fillRect(QRect(kWayMargin, 10, 24 - 2 * kWayMargin, 4), kWayBlue);
  if (way != 0) p.fillRect(QRect(10, kWayMargin, 4, 24 - 2 * kWayMargin), kWayBlue);
  return image;
}

}  // namespace shell::art
