#pragma once
// How the Quorrin window draws its rhombus: each hexagonal cell 22 x 19 pixels, every row
// half a cell further right than the one above, on the shell's four-sided gradient with
// Blue's borders drawn above and below and Red's along the slanting sides.
#include "games/lineup/quorrin/quorrin_board.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace shell {
class PictureSurface;
}

namespace quorrin {

QSize BoardPixels(int side);
QRect CellPlace(int x, int y);
// The cell under a point of the board picture; (-1, -1) off every cell.
Cell CellAtPoint(int side, QPoint point);
// The cell picture for a board value: empty, stones, chains.
int CellPicture(int value);

void DrawQuorrinBoard(shell::PictureSurface& surface, const QuorrinBoard& board);

}  // namespace quorrin
