#pragma once
// How the Welmor window draws its squares: each 25 x 25 pixels, one pixel apart, an unowned
// square in its colour lit from the upper left, an owned one white or black inside a solid
// black line.
#include "games/lineup/welmor/welmor_rules.h"

#include <QColor>
#include <QPoint>

namespace shell {
class PictureSurface;
}

namespace welmor {

inline constexpr int kSquarePitch = 26;
inline constexpr int kSquarePixels = 25;
inline constexpr int kBoardPixels = kSide * kSquarePitch;

// The fill colour of a square of that tag.
QColor SquareColour(int tag);
// The square under a point of the board; -1 off it.
int SquareAtPoint(QPoint point);

void DrawWelmorBoard(shell::PictureSurface& board, const Tags& tags);

}  // namespace welmor
