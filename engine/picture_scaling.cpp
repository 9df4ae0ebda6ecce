/*
 * Scales a picture bilinearly, one destination pixel at a time. Each destination row and column is
 * mapped back to two neighbouring source lines and a weight, and the four source pixels found are
 * blended across, then down. The mapping uses the full target size while the loops cover just the
 * clipped part, so parts painted in separate calls join without a seam.
 */
#include "engine/picture_scaling.h"

#include <algorithm>
#include <cstdint>

namespace omble {
namespace {

constexpr int kMaxSide = 1 << 15;

bool Valid(const OmblePixelBuffer* b) {
  // A line may be longer than its pixels need, but not shorter.
  return b && b->pixels && b->width > 0 && b->height > 0 && b->width <= kMaxSide &&
         b->height <= kMaxSide && b->bytesPerLine / 4 >= b->width;
}

const std::uint32_t* Row(const OmblePixelBuffer& b, int y) {
  return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(b.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * b.bytesPerLine);
}

// Blends two pixels channel by channel, weight w of b in 0..256.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  // Two channels share a word with eight spare bits above each, so 255 * 256 cannot spill into its
  // neighbour. With w = 64, channels 100 and 200 give (19200 + 12800) >> 8 = 125.
  const std::uint32_t rbA = a & 0x00FF00FF, gA = (a >> 8) & 0x00FF00FF;
  const std::uint32_t rbB = b & 0x00FF00FF, gB = (b >> 8) & 0x00FF00FF;
  const std::uint32_t rb = ((rbA * (256 - w) + rbB * w) >> 8) & 0x00FF00FF;
  const std::uint32_t g = ((gA * (256 - w) + gB * w) >> 8) & 0x00FF00FF;
  return rb | (g << 8);
}

// The source coordinate of a destination pixel centre, in 1/256 source pixels, clamped.
int SourceCoordinate(int d, int destinationSize, int sourceSize, int& next, std::uint32_t& w) {
  // Scaling 2 pixels to 4, d = 1 gives 1536 / 8 - 128 = 64, a quarter of the way from pixel 0 to
  // pixel 1; d = 0 gives -64, clamped to 0.
  const std::int64_t fixed =
      ((2 * static_cast<std::int64_t>(d) + 1) * sourceSize * 256) / (2 * destinationSize) - 128;
  const std::int64_t limit = static_cast<std::int64_t>(sourceSize - 1) * 256;
  const std::int64_t c = std::clamp<std::int64_t>(fixed, 0, limit);
  const int base = static_cast<int>(c >> 8);
  w = static_cast<std::uint32_t>(c & 255);
  next = std::min(base + 1, sourceSize - 1);
  return base;
}

}  // namespace

void EnlargePicturePartial(const OmblePixelBuffer* source, OmblePixelBuffer* destination,
                           int width, int height, int partLeft, int partTop, int partWidth,
                           int partHeight) {
  if (!Valid(source) || !Valid(destination) || width <= 0 || height <= 0 || width > kMaxSide ||
      height > kMaxSide || partWidth <= 0 || partHeight <= 0)
    return;
  // The sums are made in 64 bits, so that a large part offset plus its size cannot overflow.
  const std::int64_t left = std::max<std::int64_t>(partLeft, 0);
  const std::int64_t top = std::max<std::int64_t>(partTop, 0);
  const std::int64_t right = std::min<std::int64_t>(
      {static_cast<std::int64_t>(partLeft) + partWidth, width, destination->width});
  const std::int64_t bottom = std::min<std::int64_t>(
      {static_cast<std::int64_t>(partTop) + partHeight, height, destination->height});
  for (int y = static_cast<int>(top); y < bottom; ++y) {
    int y1 = 0;
    std::uint32_t wy = 0;
    const int y0 = SourceCoordinate(y, height, source->height, y1, wy);
    const std::uint32_t* row0 = Row(*source, y0);
    const std::uint32_t* row1 = Row(*source, y1);
    auto* out = const_cast<std::uint32_t*>(Row(*destination, y));
    for (int x = static_cast<int>(left); x < right; ++x) {
      int x1 = 0;
      std::uint32_t wx = 0;
      const int x0 = SourceCoordinate(x, width, source->width, x1, wx);
      out[x] = Mix(Mix(row0[x0], row0[x1], wx), Mix(row1[x0], row1[x1], wx), wy);
    }
  }
}

}  // namespace omble
