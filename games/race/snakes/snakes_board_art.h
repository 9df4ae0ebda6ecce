#pragma once
// The Snakes and Ladders board, 481 x 481 pixels: the 100 squares numbered to and fro from the
// bottom left, with the ladders and snakes of the rules' jump table. tools/snakes_board draws it
// into data/snakes/, and the program keeps that picture among its resources; a test checks that
// the stored picture is still what this code draws, so that board and table always agree.
// Uses QtGui alone, so that the tool can build it without the rest of the program.
#include <QImage>
#include <QPointF>

namespace snakes {

inline constexpr int kBoardPixels = 481;
inline constexpr int kCellPitch = 48;

// The middle of square s's token box (33 x 33 at 8 + 48 column, 8 + 48 row).
QPointF SquareMiddle(int square);

QImage DrawSnakesBoard();

}  // namespace snakes
