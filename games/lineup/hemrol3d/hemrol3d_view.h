#pragma once
// Drawing the Hemrol 3D cube as its layers stacked from the top down, each a plate of n x n
// slanted squares (rows running back to front, each 12 pixels lower and 24 further left), and
// finding the cell under a pixel.
#include "games/lineup/hemrol3d/hemrol3d_rules.h"

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QSize>

namespace shell {
class PictureSurface;
}

namespace hemrol3d {

inline constexpr QSize kCubeBoardSize{252, 246};
inline constexpr int kColumnPitch = 32;
inline constexpr int kRowPitch = 12;
inline constexpr int kRowLean = 24;

// The square of the cell in a cube of that side, and its middle, where its coin lies.
QPolygonF CellSquare(int side, Cell cell);
QPointF CellMiddle(int side, Cell cell);
// The cell index under the point, -1 for none.
int CellAt(int side, QPointF point);

// The board's ground with the empty cube of that side over `backdrop`: the layer plates and
// their squares.
QImage CubeGround(int side, const QImage& backdrop);
// The cube as the game shows it: every coin, and over them the marks since the last redraw.
void RedrawCube(shell::PictureSurface& board, const HemrolGame& game);

}  // namespace hemrol3d
