#pragma once
// How the Tindrel window draws its lattice: each cell 22 x 22 pixels inside a single line on
// grey, a piece as its player's ball, a claimed link as a bar in its owner's colour between
// the two pieces it joins; after a win the winner's joined pieces are solid squares.
#include "games/lineup/tindrel/tindrel_rules.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace shell {
class PictureSurface;
}

namespace tindrel {

QSize BoardPixels(int side);
QRect CellPlace(int x, int y);
// The cell under a point of the board picture; x -1 off every cell.
Link CellAtPoint(int side, QPoint point);

void DrawTindrelBoard(shell::PictureSurface& surface, const TindrelBoard& board);

}  // namespace tindrel
