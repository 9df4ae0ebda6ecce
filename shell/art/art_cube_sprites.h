#pragma once
// Varikon's small cubes in isometric view, 46 x 50 pixels on a transparent ground:
// "varikon/picCube/<k>", 0 to 7 seen from above (the top face a rhombus at the top, the left
// and right faces below it), 8 to 15 from below (the left and right faces above the bottom
// rhombus). Bit 0 of k (less 8) turns the left face's spot blue, bit 1 the right face's,
// bit 2 the top's or the bottom's; clear bits leave them white. "varikon/picMask" is the
// shared hexagon outline, black on white.
#include "shell/art/art_adder.h"

#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kCubeSpriteCount = 16;
inline constexpr QSize kCubeSpriteSize{46, 50};

QString CubeSpriteName(int picture);
inline QString CubeMaskName() { return QStringLiteral("varikon/picMask"); }

namespace art {
void AddCubeSpriteArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
