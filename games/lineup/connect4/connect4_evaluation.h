#pragma once
// How the computer judges a Connect Four position where its search stops: open runs of four
// with three or two discs of one colour, threats by the row they lie on and whether they can
// be played at once, and the central discs each side dropped during the search.
#include "games/lineup/connect4/connect4_board.h"

namespace connect4 {

// The score for `side`; searchDrops: the discs dropped during the search (the last ones of the
// board's history), the first of them by rootSide, then by turns. evalFunc 0 counts nothing,
// 1 the central discs, 2 the runs too, 3 the threats as well.
int EvaluateDrop(const Connect4Board& board, int side, int evalFunc, int searchDrops, int rootSide);

// What a disc in each column is worth for holding the centre (index: column 1..7).
inline constexpr int kCentreWorth[kColumns + 1] = {0, 0, 5, 10, 20, 10, 5, 0};

}  // namespace connect4
