#include "shell/art/art_well_frame.h"

#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace shell::art {
namespace {

// Across a strip, from its lit side (left or top) to its far side: a dark rim, a bright
// bevel, a rounded steel-blue body with a fine groove, and the shaded far rim.
QLinearGradient StripProfile(QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0.00, QColor(26, 36, 60));
  g.setColorAt(0.08, QColor(176, 202, 232));
  g.setColorAt(0.22, QColor(128, 158, 198));
  g.setColorAt(0.50, QColor(80, 108, 152));
  g.setColorAt(0.60, QColor(60, 84, 124));
  g.setColorAt(0.65, QColor(150, 176, 212));
  g.setColorAt(0.71, QColor(72, 96, 138));
  g.setColorAt(0.90, QColor(42, 58, 92));
  g.setColorAt(1.00, QColor(16, 22, 38));
  return g;
}

// A faint brushed grain that runs along the strip, so that stretching it keeps it smooth.
void BrushAlong(QImage& image, bool vertical, std::uint32_t seed) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double grain = (Noise(vertical ? x : 0, vertical ? 0 : y, seed) - 0.5) * 10 +
                           (Noise(x / (vertical ? 1 : 9), y / (vertical ? 9 : 1), seed + 1) - 0.5) * 4;
      const QColor c = QColor::fromRgba(line[x]);
      const auto shift = [&](int v) { return std::clamp(v + static_cast<int>(grain), 0, 255); };
      line[x] = qRgba(shift(c.red()), shift(c.green()), shift(c.blue()), c.alpha());
    }
  }
}

QImage SideStrip() {
  QImage image = Blank(kWellSideStripSize.width(), kWellSideStripSize.height(), Qt::black);
  QPainter p(&image);
  p.fillRect(image.rect(), StripProfile({0, 0}, {double(image.width()), 0}));
  // The light from above: the strip's upper part a little brighter.
  QLinearGradient fade(0, 0, 0, image.height());
  fade.setColorAt(0, QColor(255, 255, 255, 36));
  fade.setColorAt(1, QColor(0, 0, 0, 30));
  p.fillRect(image.rect(), fade);
  p.end();
  BrushAlong(image, true, 41);
  return image;
}

QImage FloorStrip() {
  QImage image = Blank(kWellFloorStripSize.width(), kWellFloorStripSize.height(), Qt::black);
  QPainter p(&image);
  p.fillRect(image.rect(), StripProfile({0, 0}, {0, double(image.height())}));
  QLinearGradient fade(0, 0, image.width(), 0);
  fade.setColorAt(0, QColor(255, 255, 255, 30));
  fade.setColorAt(1, QColor(0, 0, 0, 24));
  p.fillRect(image.rect(), fade);
  // Its ends close the frame's lower corners.
  p.fillRect(QRect(0, 0, 1, image.height()), QColor(26, 36, 60));
  p.fillRect(QRect(image.width() - 1, 0, 1, image.height()), QColor(16, 22, 38));
  p.end();
  BrushAlong(image, false, 43);
  return image;
}

// Deep blue night in the well: lighter where the light falls in at the upper left, a few
// soft rays from there, and a fine grain.
QImage WellBack() {
  const QSize size = kWellBackSize;
  QImage image = Blank(size.width(), size.height(), Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient depth(0, 0, 0, size.height());
  depth.setColorAt(0.0, QColor(34, 44, 92));
  depth.setColorAt(0.55, QColor(22, 52, 96));
  depth.setColorAt(1.0, QColor(12, 72, 100));
  p.fillRect(image.rect(), depth);
  QRadialGradient glow(QPointF(size.width() * 0.2, size.height() * 0.08), size.width() * 1.1);
  glow.setColorAt(0, QColor(170, 200, 255, 70));
  glow.setColorAt(0.5, QColor(120, 160, 240, 22));
  glow.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(image.rect(), glow);
  p.setPen(Qt::NoPen);
  const QPointF source(-size.width() * 0.3, -size.height() * 0.15);
  for (const auto& [angle, spread, alpha] : {std::tuple{0.95, 0.06, 16}, {1.12, 0.05, 12}, {1.28, 0.07, 10}}) {
    const double reach = size.height() * 1.6;
    QPolygonF ray;
    ray << source << source + QPointF(reach * std::cos(angle - spread), reach * std::sin(angle - spread))
        << source + QPointF(reach * std::cos(angle + spread), reach * std::sin(angle + spread));
    QLinearGradient fall(source, source + QPointF(size.width(), size.height()));
    fall.setColorAt(0, QColor(200, 220, 255, alpha));
    fall.setColorAt(1, QColor(200, 220, 255, 0));
    p.setBrush(fall);
    p.drawPolygon(ray);
  }
  p.end();
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const int grain = static_cast<int>((SmoothNoise(x, y, 3, size.width(), size.height(), 47) - 0.5) * 8);
      const QColor c = QColor::fromRgb(line[x]);
      line[x] = qRgb(std::clamp(c.red() + grain, 0, 255), std::clamp(c.green() + grain, 0, 255),
                     std::clamp(c.blue() + grain, 0, 255));
    }
  }
  return image;
}

}  // namespace

void AddWellFrameArt(const ArtAdder& add) {
  add(kWellSideStripName, SideStrip);
  add(kWellFloorStripName, FloorStrip);
  add(kWellBackName, WellBack);
}

}  // namespace shell::art
