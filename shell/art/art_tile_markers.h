#pragma once
// Pictures the pair and line games lend each other: Ostravel's brown square, which stands for
// a square that can only be traded places with (or, in Teshu, a blocking image), and Teshu's
// red-cross marker, which later games put on a path's end or flash on vanishing images.
#include "shell/art/art_drop.h"

namespace shell {

inline constexpr const char* kBrownSquareArt = "ostravel/picBuf";  // 32 x 32, opaque
inline constexpr const char* kRedCrossArt = "teshu/ikona/51";      // 32 x 32, with transparent dots

namespace art {
void AddTileMarkerArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
