#pragma once
// Falvrin's 29 sprites of 30 x 30 pixels, in the order of their keys (see spriteIndex): the
// black wall, the white floor, the three goals, and the arrows of the three kinds at each of
// the eight headings. An arrow's picture is a floor with the arrow on it.
#include <QImage>

#include <array>

#include "games/levels/falvrin/falvrin_rules.h"

namespace falvrin {

const std::array<QImage, kSpriteCount>& FalvrinSprites();

}  // namespace falvrin
