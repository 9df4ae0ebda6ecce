/*
 * Copies a picture pixel by pixel into a new one turned by a listed angle. The table gives each
 * angle its target formula and whether width and height change places; RotatePicture looks the
 * angle up and applies the formula to every source pixel.
 */
#include "games/cards/corvane/corvane_rotate_art.h"

#include <array>
#include <utility>

namespace corvane {

namespace {

struct Turn {
  int angle;
  bool swapsSides;
  // Where the source pixel (x, y) of a w x h picture lands.
  std::pair<int, int> (*to)(int x, int y, int w, int h);
};

// For 90 degrees a 3 x 2 picture becomes 2 x 3, and its pixel (0, 0) lands at (1, 0).
const std::array<Turn, 5> kTurns = {{
    {0, false, [](int x, int y, int, int) { return std::pair{x, y}; }},
    {90, true, [](int x, int y, int, int h) { return std::pair{h - 1 - y, x}; }},
    {180, false, [](int x, int y, int w, int h) { return std::pair{w - 1 - x, h - 1 - y}; }},
    {270, true, [](int x, int y, int w, int) { return std::pair{y, w - 1 - x}; }},
    {-90, true, [](int x, int y, int, int) { return std::pair{y, x}; }},
}};

}  // namespace

bool RotatePicture(const QImage& source, QImage& destination, int angle) {
  const Turn* turn = nullptr;
  for (const Turn& t : kTurns) {
    if (t.angle == angle) turn = &t;
  }
  // Angles must match an entry exactly, so 360 fails; on failure destination stays untouched.
  if (turn == nullptr || source.isNull()) return false;
  // The casts to QRgb below rely on this 32-bit format.
  const QImage in = source.convertToFormat(QImage::Format_RGB32);
  const int w = in.width(), h = in.height();
  QImage out(turn->swapsSides ? h : w, turn->swapsSides ? w : h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const auto [tx, ty] = turn->to(x, y, w, h);
      reinterpret_cast<QRgb*>(out.scanLine(ty))[tx] = line[x];
    }
  }
  destination = std::move(out);
  return true;
}

}  // namespace corvane
