#include "shell/art/art_falling_blocks.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include "shell/art/art_painters.h"

namespace shell {
namespace {

constexpr int kLast = kBlockSide - 1;
constexpr double kCornerRadius = 4;
constexpr int kBlank = 9, kWhite = 10, kFlash = 11;

bool InBlockShape(int x, int y) {
  if (x < 0 || y < 0 || x > kLast || y > kLast) return false;
  // The pixel's middle against a square with corners rounded about circles of kCornerRadius.
  const auto beyond = [](int v) {
    const double middle = v + 0.5;
    return std::max({kCornerRadius - middle, middle - (kBlockSide - kCornerRadius), 0.0});
  };
  return std::hypot(beyond(x), beyond(y)) < kCornerRadius;
}

constexpr QColor kFaces[kBlockCount] = {
    {226, 46, 52},   {140, 140, 255}, {200, 64, 214},  {62, 196, 78},   {248, 214, 44},  {250, 140, 30},
    {40, 204, 228},  {172, 176, 184}, {248, 140, 196}, {0, 0, 0},       {255, 255, 255}, {150, 154, 162}};

// The tones of one square: its rim, the two rows of its bevel on the lit (upper-left) and the
// shaded side, and its face.
struct BlockTones {
  QColor rim, lit[2], shade[2], face;
};

BlockTones TonesOf(int b) {
  const QColor face = kFaces[b];
  BlockTones t{art::Mix(face, Qt::black, 0.6),
               {art::Mix(face, Qt::white, 0.55), art::Mix(face, Qt::white, 0.3)},
               {art::Mix(face, Qt::black, 0.45), art::Mix(face, Qt::black, 0.25)},
               face};
  if (b == kWhite) {
    t.rim = QColor(150, 155, 165);
    t.shade[0] = QColor(200, 204, 212);
    t.shade[1] = QColor(226, 229, 234);
  } else if (b == kFlash) {
    t.rim = QColor(206, 210, 216);
    t.lit[0] = t.lit[1] = t.shade[0] = t.shade[1] = Qt::white;
  }
  return t;
}

bool Outside(int x, int y) { return x < 0 || y < 0 || x > kLast || y > kLast || !InBlockShape(x, y); }

QColor BlockPixel(int x, int y, const BlockTones& t) {
  if (Outside(x - 1, y) || Outside(x + 1, y) || Outside(x, y - 1) || Outside(x, y + 1)) return t.rim;
  const int fromTop = y, fromLeft = x, fromBottom = kLast - y, fromRight = kLast - x;
  const int depth = std::min({fromTop, fromLeft, fromBottom, fromRight});
  if (depth <= 2) {
    const int band = depth - 1;
    const bool lit = std::min(fromTop, fromLeft) < std::min(fromBottom, fromRight);
    const bool shaded = std::min(fromTop, fromLeft) > std::min(fromBottom, fromRight);
    if (lit) return t.lit[band];
    if (shaded) return t.shade[band];
    return art::Mix(t.lit[band], t.shade[band], 0.5);  // the mitre where the two sides meet
  }
  // The face bulges a little: a glint in its upper-left corner, a sheen over its upper rows
  // fading out above the middle, a touch of shade on its lowest rows.
  if (x == 4 && y == 4) return art::Mix(t.face, Qt::white, 0.7);
  if (x + y == 9 && x >= 4 && y >= 4) return art::Mix(t.face, Qt::white, 0.45);
  if (y < kBlockSide / 2) return art::Mix(t.face, Qt::white, 0.05 * (kBlockSide / 2 - y));
  if (y > kLast - 5) return art::Mix(t.face, Qt::black, 0.05 * (y - (kLast - 5)));
  return t.face;
}

QImage BlockStrip() {
  QImage image(kBlockStripSize, QImage::Format_RGB32);
  image.fill(Qt::black);
  for (int b = 0; b < kBlockCount; ++b) {
    if (b == kBlank) continue;
    const BlockTones tones = TonesOf(b);
    for (int y = 0; y < kBlockSide; ++y)
      for (int x = 0; x < kBlockSide; ++x)
        if (InBlockShape(x, y)) image.setPixelColor(BlockCorner(b) + QPoint(x, y), BlockPixel(x, y, tones));
  }
  return image;
}

QImage BlockMask() {
  QImage image(kBlockSide, kBlockSide, QImage::Format_RGB32);
  for (int y = 0; y < kBlockSide; ++y)
    for (int x = 0; x < kBlockSide; ++x) image.setPixel(x, y, InBlockShape(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return image;
}

}  // namespace

namespace art {

void AddFallingBlockArt(const ArtAdder& add) {
  add(kBlockStripArt, BlockStrip);
  add(kBlockMaskArt, BlockMask);
}

}  // namespace art

}  // namespace shell
