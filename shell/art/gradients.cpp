/*
 * Fills rectangles with linear, radial and four-corner gradients. The linear and radial painters
 * first compute a table of colours and then only work out an index for each pixel, while the
 * four-corner one interpolates each channel in floating point. All three write to a buffer of
 * their own, which PutBuffer copies to the target, and paint nothing when width or height is not
 * positive. The PictureSurface overloads run the same painters on the surface's image and then
 * mark the rectangle dirty.
 */
#include "shell/art/gradients.h"

#include "shell/art/art_painters.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace shell {
namespace {

// These agree with the exact values to only seven or eight digits. Their results are rounded to
// whole numbers, so more exact constants could tip a borderline table length or step.
constexpr double kDegreesPerRadian = 57.2957763671875;
constexpr double kRadiansPerDegree = 0.01745329238474369;
constexpr double kQuarterTurn = 1.5707963146269321;

// Per channel from a at entry 0 to b at the last entry; one entry is the average.
std::vector<QRgb> ColourTable(QColor a, QColor b, int entries) {
  std::vector<QRgb> table(static_cast<size_t>(std::max(entries, 1)));
  if (entries <= 1) {
    // Each half is truncated on its own, so 255 and 255 average to 254.
    table[0] = qRgb(a.red() / 2 + b.red() / 2, a.green() / 2 + b.green() / 2, a.blue() / 2 + b.blue() / 2);
    return table;
  }
  const int last = entries - 1;
  for (int i = 0; i < entries; ++i) {
    // Multiplying before dividing makes the last entry exactly b: from 0 to 255 in five entries
    // gives 0, 63, 127, 191, 255.
    table[size_t(i)] = qRgb(a.red() + (b.red() - a.red()) * i / last, a.green() + (b.green() - a.green()) * i / last,
                            a.blue() + (b.blue() - a.blue()) * i / last);
  }
  return table;
}

void PutBuffer(QImage& target, int x, int y, const QImage& buffer) {
  if (target.isNull()) return;
  QPainter p(&target);
  // Source mode replaces the target's pixels instead of blending with them. Whatever falls outside
  // the target is clipped.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, buffer);
}

// std::round for the channel values of a ramp (well inside the range of an int), without the
// library call that made the four-sided gradients the slowest part of opening some games: the
// difference from the truncated value is exact in single precision.
float RoundChannel(float v) {
  const int whole = static_cast<int>(v);
  const float rest = v - static_cast<float>(whole);
  // Halves go away from zero: 2.5 gives 3, and -2.5 has whole -2 and rest -0.5, which gives -3.
  return static_cast<float>(whole + (rest >= 0.5f) - (rest <= -0.5f));
}

// The single-precision step of the painter's ramp of n steps from a to b.
float RampStep(float a, float b, int n) { return (n == 0 || b == a) ? 0.0f : (b - a) / float(n); }

// A ramp of n steps from a to b, n + 1 entries.
void Ramp(float a, float b, int n, std::vector<float>& out) {
  out.resize(size_t(n) + 1);
  const float step = RampStep(a, b, n);
  // Each entry is computed from a, so rounding errors do not add up along the ramp.
  for (int i = 0; i <= n; ++i) out[size_t(i)] = RoundChannel(a + step * float(i));
}

}  // namespace

void LinearGradient(QImage& target, int x, int y, int width, int height, QColor color1, QColor color2, float angle) {
  if (width <= 0 || height <= 0) return;
  // Turns the caller's angle, counted from left to right, into one counted from bottom to top: 0
  // becomes 90 and 180 becomes 270. The remainder keeps its sign in C++, hence the correction
  // below.
  int d = (90 - static_cast<int>(std::lround(angle))) % 360;
  if (d < 0) d += 360;
  const int quadrant = d / 90;
  d %= 90;
  const bool odd = quadrant % 2 == 1;
  // The table gets one entry per pixel of the rectangle's extent along the gradient. For 30 x 40
  // at angle 0, d is 0 and e about 53.13, so the length is 50 * sin(36.87) = 30, the width.
  const double e = std::atan(odd ? double(height) / width : double(width) / height) * kDegreesPerRadian;
  const double diagonal = std::sqrt(double(width) * width + double(height) * height);
  const int length =
      std::max(1, static_cast<int>(std::lround(diagonal * std::sin((90.0 - std::fabs(d - e)) * kRadiansPerDegree))));
  // The upper two quadrants run opposite to the lower two, so swapping the colours lets the same
  // walk serve both.
  if (quadrant >= 2) std::swap(color1, color2);
  const std::vector<QRgb> table = ColourTable(color1, color2, length);

  const double g = d * kRadiansPerDegree;
  // Steps are hundredths of a table entry per pixel. Angle 0 gives sx = 100 and sy = 0, so the
  // index is simply the column; angle 90 gives 0 and 100, so it is the row counted from the
  // bottom.
  const int sx = static_cast<int>(std::lround(odd ? std::sin(kQuarterTurn - g) * 100 : std::sin(g) * 100));
  const int sy = static_cast<int>(std::lround(odd ? std::cos(kQuarterTurn - g) * 100 : std::cos(g) * 100));
  const bool rowsFromBottom = !odd;
  const long long lastEntry = length - 1;

  QImage buffer(width, height, kSurfaceFormat);
  for (int row = 0; row < height; ++row) {
    const long long i = rowsFromBottom ? height - 1 - row : row;
    QRgb* line = reinterpret_cast<QRgb*>(buffer.scanLine(row));
    for (int j = 0; j < width; ++j) {
      // Off the diagonal the steps can carry the index past the table's end: hold the end colour.
      const long long index = std::clamp((i * sy + static_cast<long long>(j) * sx) / 100, 0LL, lastEntry);
      line[j] = table[size_t(index)];
    }
  }
  PutBuffer(target, x, y, buffer);
}

void RadialGradient(QImage& target, int x, int y, int width, int height, QColor centre, QColor edge) {
  if (width <= 0 || height <= 0) return;
  // The diagonal is rounded before it is halved: 100 x 100 gives 141, then 70. A single pixel
  // gives radius 0 and a table of one entry, the average of both colours.
  const int radius = static_cast<int>(std::lround(std::sqrt(double(width) * width + double(height) * height))) / 2;
  const std::vector<QRgb> table = ColourTable(centre, edge, radius + 1);
  // The centre is measured between pixel indices, 1.5 for a width of 4, which keeps the picture
  // symmetrical.
  const double cx = (width - 1) / 2.0;
  const double cy = (height - 1) / 2.0;
  QImage buffer(width, height, kSurfaceFormat);
  for (int row = 0; row < height; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(buffer.scanLine(row));
    const double dy = row - cy;
    for (int col = 0; col < width; ++col) {
      const double dx = col - cx;
      const int k = std::min(radius, static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy))));
      line[col] = table[size_t(k)];
    }
  }
  PutBuffer(target, x, y, buffer);
}

void Gradient4Sides(QImage& target, int x, int y, int width, int height, QColor topLeft, QColor topRight,
                    QColor bottomLeft, QColor bottomRight) {
  if (width <= 0 || height <= 0) return;
  std::vector<float> left[3], right[3];
  const QColor tl = topLeft, tr = topRight, bl = bottomLeft, br = bottomRight;
  const auto channel = [](const QColor& c, int k) { return float(k == 0 ? c.red() : k == 1 ? c.green() : c.blue()); };
  for (int k = 0; k < 3; ++k) {
    // The ramps have height + 1 entries but the rows stop at height - 1, so the bottom colours are
    // approached and not reached: from 0 to 100 over 4 rows gives 0, 25, 50, 75. The same holds
    // for the right-hand colours across each row.
    Ramp(channel(tl, k), channel(bl, k), height, left[k]);
    Ramp(channel(tr, k), channel(br, k), height, right[k]);
  }
  QImage buffer(width, height, kSurfaceFormat);
  // Each line is the ramp across from its left to its right end, entry by entry.
  art::PaintLinesInParallel(buffer, [&](int row, QRgb* line) {
    // These belong to one line and the edge ramps are only read, so no line depends on another or
    // on their order.
    float start[3], step[3];
    for (int k = 0; k < 3; ++k) {
      start[k] = left[k][size_t(row)];
      step[k] = RampStep(start[k], right[k][size_t(row)], width);
    }
    for (int col = 0; col < width; ++col) {
      const auto v = [&](int k) { return std::clamp(int(RoundChannel(start[k] + step[k] * float(col))), 0, 255); };
      line[col] = qRgb(v(0), v(1), v(2));
    }
  });
  PutBuffer(target, x, y, buffer);
}

// An empty size gives back a null image.
QImage Gradient4SidesPicture(QSize size, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight) {
  QImage picture(size, kSurfaceFormat);
  picture.fill(Qt::white);
  Gradient4Sides(picture, 0, 0, size.width(), size.height(), topLeft, topRight, bottomLeft, bottomRight);
  return picture;
}

void LinearGradient(PictureSurface& target, int x, int y, int width, int height, QColor color1, QColor color2,
                    float angle) {
  LinearGradient(target.imageForDrawing(), x, y, width, height, color1, color2, angle);
  // The rectangle is passed on as given, even when it reaches past the image or the painter
  // returned early.
  target.markDirty(QRect(x, y, width, height));
}

void RadialGradient(PictureSurface& target, int x, int y, int width, int height, QColor centre, QColor edge) {
  RadialGradient(target.imageForDrawing(), x, y, width, height, centre, edge);
  target.markDirty(QRect(x, y, width, height));
}

void Gradient4Sides(PictureSurface& target, int x, int y, int width, int height, QColor topLeft, QColor topRight,
                    QColor bottomLeft, QColor bottomRight) {
  Gradient4Sides(target.imageForDrawing(), x, y, width, height, topLeft, topRight, bottomLeft, bottomRight);
  target.markDirty(QRect(x, y, width, height));
}

}  // namespace shell
