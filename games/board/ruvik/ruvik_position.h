#pragma once
// Making and taking back moves on the engine board, and the legal moves of a side.
#include "games/board/ruvik/ruvik_castling.h"

#include <vector>

namespace ruvik {

// What taking a move back needs.
struct Undo {
  Move move;
  Value moved = 0;
  Value captured = 0;
  std::array<Value, 4> castlingSquares{};  // king from, king to, rook from, rook to, as they were
};

// A pawn reaching the far row is promoted: the computer's to a queen, the user's to
// userPromotion (a user's knight, bishop, rook or queen value; anything else reads as a queen).
Undo MakeBoardMove(ChessBoard& board, const Move& m, bool userWhite, Value userPromotion);
void UnmakeBoardMove(ChessBoard& board, const Undo& undo, bool userWhite);

// The promotion values the user may choose, knight, bishop, rook, queen.
bool IsUserPromotion(Value v);

// Every move of the side that does not leave its own king attacked: the castlings the flags
// allow first, then each piece's moves, columns 1 to 8 and rows 1 to 8 within each.
std::vector<Move> LegalMoves(const ChessBoard& board, const CastleFlags& flags, bool userWhite, Side side,
                             Value userPromotion = -kQueen);

}  // namespace ruvik
