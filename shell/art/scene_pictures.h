#pragma once
// The pictures the main window puts together at start-up from its textures.
#include <QImage>

namespace shell {

// Repeats the 30 x 30 tile at the left of the ground strip along the whole strip.
void TileGround(QImage& ground);

// A 400 x 400 scene: the tile in a grid of (columns + 1) x (rows + 1) cells from (0, 0),
// then the whole ground strip at (0, 321).
QImage BuildScene(const QImage& tile, int columns, int rows, const QImage& ground);

}  // namespace shell
