#pragma once
// The pictures of the Quirkat and Murrow board: the grid's lines and point boxes over the
// background, and a stock disc fitted into a point's box.
#include "games/board/draughts/draughts_window.h"

#include <QImage>

namespace quirkat {

// The background stretched to the window, the black lines of the grid joining the points'
// centres (rows, columns and the diagonals of its four 3 x 3 blocks) and a flat grey box on
// every point, each standing a little off the background.
QImage GridBoard(const QImage& background, const draughts::BoardLayout& layout);
// The disc fitted inside the single border of a point's box of that size.
QImage PointPicture(const QImage& disc, int boxSize);

}  // namespace quirkat
