#pragma once
// The engine's evaluation, higher being better for the computer: the material, and by the
// phase of the game either the opening terms and the kings' shelter (phase 1) or the pawns'
// advance (phase 3), plus a random 0 or 1. Cells are named (row, column) below.
#include "games/board/ruvik/ruvik_board.h"
#include "shell/core/random.h"

namespace ruvik {

// Phase 1 while at most this many moves were made since the new game, else phase 3.
inline constexpr int kOpeningMoves = 30;
constexpr int PhaseOf(int moveCount) { return moveCount <= kOpeningMoves ? 1 : 3; }

// Centre pawns on rows 3..6 of columns 4 and 5, the computer's pawns on (5, 4) and (5, 5), and
// the minor pieces that left their back-rank squares.
int OpeningTerms(const ChessBoard& b);
// Three times the shelter of a king castled to column 7: its rook beside it, the pawn in front,
// and a shield of three (or two) pawns.
int KingShelter(const ChessBoard& b);
// Pawns near their promotion row.
int PawnAdvance(const ChessBoard& b);

int EasyEngineEvaluate(const ChessBoard& b, int phase, shell::RandomSource& random);

}  // namespace ruvik
