#pragma once
// How the Mondrav window draws its octagon: the sticks 27 pixels apart (free ones green,
// drawn ones black, the last move red), black dots where they meet, each taken box holding
// its taker's ball, all over the blue gradient with the players' names in the cut-off corners.
#include "games/lineup/mondrav/mondrav_rules.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace shell {
class PictureSurface;
}

namespace mondrav {

inline constexpr QSize kBoardSize{280, 280};

QRect StickPlace(int stick);
// The stick nearest to a point of the board, when it lies within a few pixels; -1 otherwise.
int StickAtPoint(const Sticks& sticks, QPoint point);

void DrawMondravBoard(shell::PictureSurface& surface, const MondravGame& game);

}  // namespace mondrav
