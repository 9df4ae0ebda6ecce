#pragma once
// How the Abalone window draws a game: the board picture, each cell's picture as the game
// says it looks (with the arrows of the cell under the pointer), and the two trays of
// marbles pushed off, Red's above the board and Blue's below it.
#include "games/lineup/abalone/abalone_rules.h"

#include <QPoint>
#include <QRect>

namespace shell {
class PictureSurface;
}

namespace abalone {

inline constexpr int kTrayPlaces = kEjectionsToWin;

// Where the cell's picture lies, and the cell whose picture holds the point (unset for none).
QRect CellPlace(Cell c);
Cell CellAtPoint(QPoint point);
// Where place 0..5 of player's tray lies.
QRect TrayPlace(int player, int place);

// The picture (its index among the Abalone pictures) a cell of that look shows.
int PictureIndex(const CellLook& look);

void DrawAbaloneBoard(shell::PictureSurface& board, const AbaloneGame& game, Cell hover);

}  // namespace abalone
