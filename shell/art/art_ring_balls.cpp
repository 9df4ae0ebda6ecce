/*
 * Gives `add` a name and a painter for each ball, with one index choosing both name and colour.
 */
#include "shell/art/art_ring_balls.h"

#include "shell/art/art_painters.h"

#include <array>

namespace shell::art {
namespace {

// The order is fixed by the names: moving a colour repaints the picture under an existing name.
constexpr std::array<QColor, kRingBallCount> kRingBallColours{
    {QColor(36, 96, 228), QColor(58, 60, 66), QColor(222, 34, 38), QColor(44, 172, 64)}};

QImage RingBall(int index) {
  QImage image = BlankTransparent(kRingBallSize.width(), kRingBallSize.height());
  QPainter p(&image);
  ShadedBall(p, QRectF(0.5, 0.5, 15, 15), kRingBallColours[static_cast<std::size_t>(index)]);
  return image;
}

}  // namespace

void AddRingBallArt(const ArtAdder& add) {
  for (int i = 0; i < kRingBallCount; ++i) add(RingBallName(i), [i] { return RingBall(i); });
}

}  // namespace shell::art
