// The large textures: the hole swirl, wooden planks, the log wall, sky and gravel.
#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace shell::art {

QImage HoleTexture() {
  constexpr int kSize = 390, kHalf = kSize / 2;
  QImage image = Blank(kSize, kSize, Qt::black);
  const double c = (kSize - 1) / 2.0;
  const SmoothNoiseField swirl(24, 390, 390, 3);
  PaintLinesInParallel(image, [&](int y, QRgb* line) {
    // The left half of a line mirrors the right in its places' distance and angle from the
    // middle: those are worked out once for both.
    struct Ring {
      double angle, spiral, depth;
    };
    std::array<Ring, kHalf> rings;
    const double dy = y - c;
    for (int i = 0; i < kHalf; ++i) {
      const double dx = i + 0.5;
      const double r = std::sqrt(dx * dx + dy * dy) / c;
      rings[std::size_t(i)] = {std::atan2(dy, dx), 9 * std::log(r + 0.08),
                               std::clamp(0.18 + 0.95 * std::pow(std::min(r, 1.25), 0.8), 0.0, 1.1)};
    }
    for (int x = 0; x < kSize; ++x) {
      const bool left = x < kHalf;
      const Ring& ring = rings[std::size_t(left ? kHalf - 1 - x : x - kHalf)];
      const double a = left ? (dy < 0 ? -std::numbers::pi : std::numbers::pi) - ring.angle : ring.angle;
      // Arms that wind tighter towards the middle, softened by a little noise.
      const double arm = 0.5 + 0.5 * std::sin(5 * a + ring.spiral + 1.5 * swirl(x, y));
      const double grain = 0.93 + 0.07 * Noise(x, y, 4);
      const double v = ring.depth * (0.62 + 0.38 * arm) * grain;
      line[x] = qRgb(std::clamp(int(30 * v + 8 * arm * ring.depth), 0, 255), std::clamp(int(150 * v), 0, 255),
                     std::clamp(int(158 * v), 0, 255));
    }
  });
  return image;
}

QImage WoodPlanks() {
  constexpr int kW = 320, kH = 183, kPlank = 31;
  constexpr int kPlanks = (kH + kPlank - 1) / kPlank;
  QImage image = Blank(kW, kH, Qt::black);
  // Each plank's grain wobbles along its length alike on all its lines.
  std::vector<double> wobbles(std::size_t(kPlanks) * kW);
  for (int plank = 0; plank < kPlanks; ++plank)
    for (int x = 0; x < kW; ++x)
      wobbles[std::size_t(plank * kW + x)] = 6 * SmoothNoise(x, plank * 40, 40, 640, 400, 31 + plank);
  const SmoothNoiseField rings(16, 320, 200, 32);
  PaintLinesInParallel(image, [&](int y, QRgb* line) {
    const int plank = y / kPlank;
    const int inPlank = y % kPlank;
    const double* wobble = &wobbles[std::size_t(plank * kW)];
    for (int x = 0; x < kW; ++x) {
      const double grain = 0.5 + 0.5 * std::sin((inPlank + wobble[x]) * 0.9 + plank * 2.1 + 3 * rings(x, y));
      const double fine = Noise(x, y, 33);
      double v = 0.86 + 0.08 * grain + 0.05 * fine + 0.04 * (plank % 2);
      if (inPlank == 0) v *= 0.55;  // the gap between planks
      if (inPlank == 1) v *= 1.08;  // the lit edge below it
      if (inPlank == kPlank - 1) v *= 0.85;
      line[x] = qRgb(std::clamp(int(232 * v), 0, 255), std::clamp(int(192 * v), 0, 255), std::clamp(int(138 * v), 0, 255));
    }
  });
  // Butt joints, staggered from plank to plank.
  QPainter p(&image);
  for (int plank = 0; plank * kPlank < kH; ++plank) {
    const int x = 60 + (plank * 97) % 220;
    p.setPen(QColor(120, 85, 45));
    p.drawLine(x, plank * kPlank + 1, x, plank * kPlank + kPlank - 1);
    p.setPen(QColor(250, 222, 178));
    p.drawLine(x + 1, plank * kPlank + 1, x + 1, plank * kPlank + kPlank - 1);
  }
  return image;
}

QImage LogWall() {
  constexpr int kW = 147, kH = 168, kLog = 28;
  QImage image = Blank(kW, kH, Qt::black);
  for (int y = 0; y < kH; ++y) {
    const int log = y / kLog;
    const double t = (y % kLog + 0.5) / kLog;  // 0 at the top of a log, 1 at its bottom
    const double round = std::sin(t * std::numbers::pi);
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kW; ++x) {
      const double bark = 0.5 + 0.5 * std::sin(x * 0.22 + 6 * SmoothNoise(x, y, 10, 150, 170, 40 + log));
      const double v = (0.35 + 0.75 * std::pow(round, 0.6) - 0.25 * std::max(0.0, t - 0.6)) *
                       (0.85 + 0.1 * bark + 0.08 * Noise(x, y, 41));
      line[x] = qRgb(std::clamp(int(170 * v), 0, 255), std::clamp(int(110 * v), 0, 255), std::clamp(int(62 * v), 0, 255));
    }
  }
  return image;
}

QImage Sky() {
  constexpr int kW = 162, kH = 100;
  QImage image = Blank(kW, kH, Qt::black);
  {
    QPainter p(&image);
    // One even blue: the scenes tile this picture, and a gradient would show every seam.
    p.fillRect(image.rect(), QColor(110, 178, 238));
  }
  // Clouds from soft noise, kept away from the edges so the picture tiles.
  for (int y = 0; y < kH; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kW; ++x) {
      const double n = 0.6 * SmoothNoise(x, y, 22, 162, 110, 50) + 0.4 * SmoothNoise(x, y, 9, 162, 99, 51);
      const double ex = std::min(x, kW - 1 - x) / 24.0, ey = std::min(y, kH - 1 - y) / 18.0;
      const double fade = std::clamp(std::min(ex, ey), 0.0, 1.0);
      const double cloud = std::clamp((n - 0.5) * 4.0, 0.0, 1.0) * fade;
      const QColor base = QColor::fromRgb(line[x]);
      const QColor white(250, 252, 255);
      line[x] = Mix(base, white, cloud).rgb();
    }
  }
  return image;
}

QImage GroundStrip() {
  constexpr int kTile = 30;
  QImage image = Blank(350, 30, QColor(150, 70, 52));
  QImage tile = Blank(kTile, kTile, QColor(150, 72, 55));
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const double v = 0.8 + 0.25 * Noise(x, y, 60);
      tile.setPixel(x, y, qRgb(int(150 * v), int(72 * v), int(55 * v)));
    }
  {
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    // Pebbles are drawn at every wrapped position, so the tile joins without a seam.
    for (int i = 0; i < 22; ++i) {
      const double cx = Noise(i, 0, 61) * kTile, cy = Noise(i, 1, 61) * kTile;
      const double r = 1.6 + Noise(i, 2, 61) * 2.6;
      const int shade = int(Noise(i, 3, 61) * 60);
      const QColor stone(170 + shade / 2, 92 + shade / 3, 70 + shade / 4);
      for (int ox = -kTile; ox <= kTile; ox += kTile)
        for (int oy = -kTile; oy <= kTile; oy += kTile) {
          const QPointF at(cx + ox, cy + oy);
          p.setPen(Qt::NoPen);
          p.setBrush(QColor(70, 28, 20, 150));
          p.drawEllipse(at + QPointF(0.7, 0.9), r, r * 0.8);
          QRadialGradient g(at - QPointF(r * 0.35, r * 0.35), r * 1.2);
          g.setColorAt(0, stone.lighter(130));
          g.setColorAt(1, stone.darker(130));
          p.setBrush(g);
          p.drawEllipse(at, r, r * 0.8);
        }
    }
  }
  QPainter p(&image);
  p.drawImage(0, 0, tile);
  return image;
}

}  // namespace shell::art
