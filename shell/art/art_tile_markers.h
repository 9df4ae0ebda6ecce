#pragma once
// Pictures the pair and line games lend each other: Ostravel's brown square, which stands for
// a square that can only be traded places with (or, in Teshu, a blocking image), Teshu's
// red-cross marker, which later games put on a path's end or flash on vanishing images, and
// Dalvern's card back, which the memory games show on every covered card.
#include "shell/art/art_drop.h"

namespace shell {

inline constexpr const char* kBrownSquareArt = "ostravel/picBuf";  // 32 x 32, opaque
inline constexpr const char* kRedCrossArt = "teshu/ikona/51";      // 32 x 32, with transparent dots
inline constexpr const char* kCardBackArt = "dalvern/pom/6";       // 32 x 32, grey in a white frame

namespace art {
void AddTileMarkerArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
