#pragma once
// The Three Men's Morris board: 3 x 3 points joined along rows and columns, three pieces a
// side. Cells are (x, y), column then row. While a side has a piece off the board its move
// places that piece (the first one off) on an empty point; after that a move steps a piece to
// an empty neighbour along its row or column. The mover wins with its three pieces in one row
// or one column (diagonals do not count), or by leaving the opponent, all of whose pieces are
// on the board, without an empty neighbour to step to.
#include <vector>

#include "games/lineup/lineup_step_board.h"

namespace morris {

using lineup::Spot;
using lineup::StepMove;

inline constexpr int kBoardSize = 3;
inline constexpr int kPieces = 3;

struct Board : lineup::StepBoard<kBoardSize, kPieces> {};

// The moves of side in the search's order: a placement on each empty point, x by x and y by
// y within, while side has a piece to place; else the steps of its pieces in order.
std::vector<StepMove> LegalMoves(const Board& board, int side);

// Whether mover, having just moved, has won.
bool HasWon(const Board& board, int mover);

}  // namespace morris
