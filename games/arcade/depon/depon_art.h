#pragma once
// The Panel de Pon sprite sheet, drawn by code: 6 columns x 3 rows of 32-pixel cells.
//   row 0: the cursor (its four corner marks, transparent elsewhere), the placeholder of a dying
//          tile, then the grey club, green spade, blue diamond and red heart tiles
//   row 1: the cursor's mask (white corners on black), a blank, the four tiles' dying faces
//   row 2: the striped background tile, the brown and the grey garbage textures
// Every cell but the cursor is opaque.
#include <QImage>

namespace depon {

const QImage& SpriteSheet();

}  // namespace depon
