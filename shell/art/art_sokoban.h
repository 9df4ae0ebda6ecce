#pragma once
// Drenvik Sokoban's tile strip, which Pellwick borrows (its wall and box): 144 x 24, six
// opaque 24 x 24 tiles, tile k at x = 24 * k: 0 plain green, 1 a riveted steel plate, 2 blue
// brick floor, 3 a yellow crate, 4 the crate red on its goal, 5 the floor with a yellow-green
// ball, the goal.
#include "shell/art/art_adder.h"

namespace shell {

inline constexpr const char* kSokobanTilesArt = "sokoban/picObjects";
inline constexpr int kSokobanTile = 24;
inline constexpr int kSokobanTileCount = 6;

namespace art {
void AddSokobanArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
