#pragma once
// Window geometry is given in twips, 15 to the pixel; drawing works in pixels.
#include <cmath>

namespace shell {

inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel, halves away from zero.
inline int TwipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
constexpr int PxToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace shell
