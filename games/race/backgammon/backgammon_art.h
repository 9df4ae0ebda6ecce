#pragma once
// Backgammon's pictures, drawn here: the half board (six points down from the top, six up from
// the bottom, light orange and olive on brown), the 38 x 36 pieces (one piece, one bearing "2"
// or "3", green and yellow) and the 38 x 12 tray slots (empty, a green or a yellow piece seen
// edge-on). All on a transparent ground, lit from the upper left.
#include <QImage>

namespace backgammon {

inline constexpr QSize kHalfBoardSize{229, 397};

QImage HalfBoard();
// side 0 green, 1 yellow; number 1 to 3.
const QImage& PiecePicture(int side, int number);
// 0 an empty slot, 1 green, 2 yellow.
const QImage& TrayPicture(int kind);

}  // namespace backgammon
