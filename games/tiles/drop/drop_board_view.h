#pragma once
// How the drop games window shows a board: the pictures behind the cell values, the cells
// drawn over the board's background, and the snapshot the board-turn animation turns.
#include <QImage>
#include <QPoint>
#include <QString>

#include "games/tiles/drop/drop_rules.h"

namespace shell {
class PictureSurface;
}

namespace drop {

inline constexpr int kCellPitch = 34;   // cells sit 34 pixels apart, each framed around a 32-pixel picture
inline constexpr int kBoardPixels = 344;

// The art name of the picture a cell of value v shows (the holder of that value).
QString HolderPictureName(Title title, int imageSet, int value);
// The art name of holders 7..10, the effect and removal pictures.
QString EffectPictureName(int holder);

// The board's background: the hole texture shifted 25 pixels up and left.
QImage BoardBackground();

// The cell under a point of the board, or -1.
int CellAt(QPoint pixel);

// Draws every non-empty cell (and Vossel's selection frames) over the background.
void DrawBoard(shell::PictureSurface& board, const DropGame& game);
// The non-empty cells as drawn, on magenta, for the turning animation.
QImage BoardSnapshot(const shell::PictureSurface& board, const DropGame& game);

}  // namespace drop
