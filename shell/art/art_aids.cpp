/*
 * Supplies the low-level drawing steps that picture code builds on: repeatable noise, blank 32-bit
 * images, row painting over several threads, colour mixing and a shaded ball. SmoothNoise and
 * SmoothNoiseField ease between Noise values through one shared template, so they agree for equal
 * arguments; the field spends memory to hash its corners just once. Only a field keeps state, a
 * corner table filled on construction and merely read afterwards.
 */
#include "shell/art/art_painters.h"

#include "shell/art/art_lighting.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

namespace shell::art {

// The same x, y and seed give the same value, from 0 up to but not including 1, because the low 24
// bits of the hash are divided by 2^24. Negative coordinates simply wrap to unsigned.
double Noise(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0x1000000);
}

namespace {

// At least one cell, so that Wrapped never divides by zero. A period that is no multiple of the
// cell shortens the repeat: 100 with cells of 48 gives 2 cells, repeating every 96.
int CellCount(int period, int cell) { return std::max(1, period / cell); }
// The remainder of a negative number is negative in C++, hence the second step: -1 among 7 cells
// becomes 6.
int Wrapped(int c, int cells) { return ((c % cells) + cells) % cells; }

// The noise at (x, y) from the values at its cell's corners, eased between them.
template <class Corner>
double EasedBetweenCorners(double x, double y, int cell, const Corner& at) {
  const double fx = x / cell, fy = y / cell;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  // The curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
  const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double sx = smooth(tx), sy = smooth(ty);
  const double top = at(x0, y0) * (1 - sx) + at(x0 + 1, y0) * sx;
  const double bottom = at(x0, y0 + 1) * (1 - sx) + at(x0 + 1, y0 + 1) * sx;
  return top * (1 - sy) + bottom * sy;
}

}  // namespace

double SmoothNoise(double x, double y, int cell, int periodX, int periodY, std::uint32_t seed) {
  const int cellsX = CellCount(periodX, cell), cellsY = CellCount(periodY, cell);
  return EasedBetweenCorners(x, y, cell, [&](int cx, int cy) {
    return Noise(Wrapped(cx, cellsX), Wrapped(cy, cellsY), seed);
  });
}

SmoothNoiseField::SmoothNoiseField(int cell, int periodX, int periodY, std::uint32_t seed)
    : cell_(cell), cellsX_(CellCount(periodX, cell)), cellsY_(CellCount(periodY, cell)) {
  corners_.resize(std::size_t(cellsX_) * std::size_t(cellsY_));
  for (int cy = 0; cy < cellsY_; ++cy)
    for (int cx = 0; cx < cellsX_; ++cx) corners_[std::size_t(cy * cellsX_ + cx)] = Noise(cx, cy, seed);
}

double SmoothNoiseField::operator()(double x, double y) const {
  return EasedBetweenCorners(x, y, cell_, [this](int cx, int cy) {
    return corners_[std::size_t(Wrapped(cy, cellsY_) * cellsX_ + Wrapped(cx, cellsX_))];
  });
}

QImage Blank(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

// Needs an image of 32 bits a pixel. Each line is painted once, but paintLine runs on several
// threads at a time, so it may write only to its own line.
void PaintLinesInParallel(QImage& image, const std::function<void(int y, QRgb* line)>& paintLine) {
  // The lines are reached through the image's own pointer, taken once here, so that no thread
  // makes the image copy itself.
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const int height = image.height();
  const auto paintBand = [&](int first, int last) {
    for (int y = first; y < last; ++y) paintLine(y, reinterpret_cast<QRgb*>(bits + y * stride));
  };
  // A thread costs some tens of microseconds to start: a small picture is painted here alone.
  constexpr qsizetype kPixelsPerBand = 1 << 15;
  // 336 x 336 is 112896 pixels, so at most 3 bands of 112 lines. An unknown processor count is
  // reported as 0 and becomes 1 band.
  const int bands = std::clamp(int(std::min<qsizetype>(std::thread::hardware_concurrency(),
                                                       qsizetype(image.width()) * height / kPixelsPerBand)),
                               1, 4);
  std::vector<std::thread> helpers;
  const int bandHeight = (height + bands - 1) / bands;
  for (int band = 1; band < bands; ++band) {
    const int first = std::min(height, band * bandHeight), last = std::min(height, (band + 1) * bandHeight);
    try {
      helpers.emplace_back(paintBand, first, last);
    } catch (const std::system_error&) {  // no thread to be had: the band is painted here
      paintBand(first, last);
    }
  }
  paintBand(0, std::min(height, bandHeight));
  // The helpers use this function's locals by reference, so they must end before it returns.
  for (std::thread& helper : helpers) helper.join();
}

QImage BlankTransparent(int width, int height) { return Blank(width, height, Qt::transparent); }

QColor Mix(QColor a, QColor b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void ShadedBall(QPainter& p, const QRectF& ball, QColor base, void (*pattern)(QPainter&, const QRectF&)) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QPointF light = LitSpot(ball);
  p.setBrush(LitRound(ball, base, {150, 0.45, 210}, 0.62));
  p.drawEllipse(ball);
  // The clip lets a pattern draw past the ball's edge, as Stripes does by 2 pixels on either side.
  if (pattern) {
    QPainterPath clip;
    clip.addEllipse(ball);
    p.setClipPath(clip);
    pattern(p, ball);
    // The shading goes over the pattern again, so it bends with the ball.
    QRadialGradient shade(ball.center(), ball.width() * 0.62, light);
    shade.setColorAt(0, QColor(255, 255, 255, 70));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 130));
    p.setBrush(shade);
    p.drawEllipse(ball);
    p.setClipping(false);
  }
  QRadialGradient spot(light, ball.width() * 0.22);
  spot.setColorAt(0, QColor(255, 255, 255, 235));
  spot.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(spot);
  p.drawEllipse(light, ball.width() * 0.22, ball.height() * 0.18);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(base.darker(300), 0.8));
  // Half the 0.8 pen width inwards, so that the outline ends at the ball's edge.
  p.drawEllipse(ball.adjusted(0.4, 0.4, -0.4, -0.4));
  p.restore();
}

}  // namespace shell::art
