#pragma once
// The Vormund board: 4 x 4 fields, four pieces a side, all on the board from the start.
// Cells are (row, column). A move steps a piece to an empty neighbour along its row or column;
// the mover wins with three of its pieces on three consecutive fields of a row, a column or a
// diagonal. A side that cannot move is not beaten by it. Nothing here has side effects.
#include <vector>

#include "games/lineup/lineup_step_board.h"
#include "shell/core/random.h"

namespace vormund {

using lineup::Spot;
using lineup::StepMove;

inline constexpr int kBoardSize = 4;
inline constexpr int kPieces = 4;

struct Board : lineup::StepBoard<kBoardSize, kPieces> {};

// The top and bottom rows full, the colours alternating along each row and differing between
// the rows, the middle rows empty; which colour holds the top left corner is drawn from random.
Board StartBoard(shell::RandomSource& random);

std::vector<StepMove> LegalMoves(const Board& board, int side);

// Whether three of side's pieces line up: the middle one of three is their average exactly
// when the other two lie symmetrically about it, which on this board means three consecutive
// fields in one of the eight directions.
bool HasLine(const Board& board, int side);
bool HasWon(const Board& board, int mover);

}  // namespace vormund
