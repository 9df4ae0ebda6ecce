#pragma once
// The keyboard arcade games' sprite strip "ulmarsk/bp/0..12", 16 x 16 each on transparency:
// 0 flames (a fire trap), 1 and 2 the player facing left and right, 3..12 ten foods (roast
// chicken, cherries, ice cream, pizza, a drinks can, a carrot, a sausage, a hot dog, a
// hamburger, a banana). Ulmarsk shows them first; Bekkaro and Tozzard read them by name.
#include "shell/art/art_adder.h"

namespace shell {

inline constexpr int kArcadeSpriteCount = 13;
inline constexpr int kArcadeSpriteSize = 16;
QString ArcadeSpriteName(int index);

namespace art {
void AddArcadeSpriteArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
