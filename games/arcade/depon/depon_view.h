#pragma once
// Painting a Panel de Pon frame from the engine's state, off-screen, for the window to copy to
// its board in one go. The flat field: the striped background rising with the field, the tiles
// at their offsets (a dying tile blinks between its face and the placeholder while its counter
// is odd), garbage framed from its texture, the cursor's corner marks, the hatched incoming row
// and the red Line Clear line. In 3D the field is a cylinder drawn a pixel column at a time on
// the engine's wave: the back half striped dark, the front half with the cursor at its middle.
#include <QImage>

#include "games/arcade/depon/depon_rules.h"

namespace depon {

inline constexpr int kGarbageCorner = 6;

// A frame of the engine's BoardWidth x BoardHeight pixels.
QImage NewFrame(const cDePon& game);
void DrawScreen(const cDePon& game, QImage& frame);
// The block's texture at (x, y): corners kept, edges and middle repeated over width x height cells.
void DrawGarbage(QImage& frame, int x, int y, int width, int height, int size, int color, int tileSize);

}  // namespace depon
