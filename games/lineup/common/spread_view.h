#pragma once
// How the Pindrel and Medwyn windows draw a game: the Abalone window's board and cell
// pictures, a cell picture for every cell of the chosen size that is not blocked (blocked
// cells leave a hole in the board), and the shell's selection ring over the selected piece.
#include "games/lineup/common/spread_rules.h"

#include <QPoint>
#include <QRect>

namespace shell {
class PictureSurface;
}

namespace lineup {

// Where the picture of cell c lies: Pindrel's on the Abalone board's hexagon, Medwyn's on a
// 7 x 7 grid whose outer ring the small board leaves out.
QRect SpreadCellPlace(const SpreadBoard& board, SpreadCell c);
// The shown cell whose picture holds the point; unset for none.
SpreadCell SpreadCellAtPoint(const SpreadBoard& board, QPoint point);

// The Abalone picture a cell of that look shows: 0 empty, 2 Blue, 1 Red.
int SpreadPictureIndex(const SpreadLook& look);

void DrawSpreadBoard(shell::PictureSurface& board, const SpreadGame& game);

}  // namespace lineup
