#pragma once
// The square boards of the disc puzzles (Wendrik, Koppel): a black board of n x n cells at a
// 34-pixel pitch, the first cell one pixel in from its top-left corner, standing on a panel
// of the hole texture as large as the window. Its place depends on n.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace shell {
class PictureSurface;
}

namespace tiles {

inline constexpr int kSquareCellPitch = 34;

constexpr int SquareBoardPixels(int side) { return kSquareCellPitch * side + 3; }
// The top-left corner of a cell's picture, and the cell under a point of the board or -1.
QPoint SquareCellOrigin(int side, int cell);
int SquareCellAt(int side, QPoint pixel);

// The panel picBack with the hole texture over the whole window, and the black board
// picBoard on it at place.
shell::PictureSurface* BuildHoleBoard(QWidget* window, QSize size, QRect place);
// Moves and sizes the board to place, when the side has changed; then clears it.
void ClearBoardAt(shell::PictureSurface* board, QRect place);

}  // namespace tiles
