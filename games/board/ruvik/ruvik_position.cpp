/*
 * Plays a move on the board in place and returns a record that reverses it, which lets the
 * legal-move list try each candidate on one scratch copy. The record holds only the squares the
 * move touched, so moves must be taken back last first, with the userWhite that made them.
 */
#include "games/board/ruvik/ruvik_position.h"

namespace ruvik {

bool IsUserPromotion(Value v) { return v == -kKnight || v == -kBishop || v == -kRook || v == -kQueen; }

Undo MakeBoardMove(ChessBoard& board, const Move& m, bool userWhite, Value userPromotion) {
  Undo undo{m};
  if (const std::optional<Castling> c = CastlingOfMove(m)) {
    const CastlingLayout l = LayoutOf(*c, userWhite);
    const Value king = board.at(l.kingFrom, l.row), rook = board.at(l.rookFrom, l.row);
    undo.castlingSquares = {king, board.at(l.kingTo, l.row), rook, board.at(l.rookTo, l.row)};
    board.set(l.kingFrom, l.row, 0);
    board.set(l.rookFrom, l.row, 0);
    board.set(l.kingTo, l.row, king);
    board.set(l.rookTo, l.row, rook);
    return undo;
  }
  undo.moved = board.at(m.fx, m.fy);
  undo.captured = board.at(m.tx, m.ty);
  // undo.moved keeps the pawn itself: a computer pawn going from row 2 to row 1 lands as kQueen,
  // yet taking the move back restores kPawn.
  Value placed = undo.moved;
  if (placed == kPawn && m.ty == 1) placed = kQueen;
  if (placed == -kPawn && m.ty == 8) placed = IsUserPromotion(userPromotion) ? userPromotion : -kQueen;
  board.set(m.tx, m.ty, placed);
  board.set(m.fx, m.fy, 0);
  return undo;
}

void UnmakeBoardMove(ChessBoard& board, const Undo& undo, bool userWhite) {
  const Move& m = undo.move;
  if (const std::optional<Castling> c = CastlingOfMove(m)) {
    const CastlingLayout l = LayoutOf(*c, userWhite);
    board.set(l.kingTo, l.row, undo.castlingSquares[1]);
    board.set(l.rookTo, l.row, undo.castlingSquares[3]);
    board.set(l.kingFrom, l.row, undo.castlingSquares[0]);
    board.set(l.rookFrom, l.row, undo.castlingSquares[2]);
    return;
  }
  board.set(m.fx, m.fy, undo.moved);
  board.set(m.tx, m.ty, undo.captured);
}

std::vector<Move> LegalMoves(const ChessBoard& board, const CastleFlags& flags, bool userWhite, Side side,
                             Value userPromotion) {
  std::vector<Move> legal;
  // Castlings go in on their flag alone, without being tried on the board, so the flags must
  // already fit this position.
  for (Castling c : kCastlings)
    if (LayoutOf(c, userWhite).side == side && flags[static_cast<std::size_t>(FlagOf(c))]) legal.push_back(CodeMove(c));
  // The generator reads board while the callback changes work, so its loops never see a half-tried
  // move.
  ChessBoard work = board;
  const auto keepIfSafe = [&](const Move& m) {
    const Undo undo = MakeBoardMove(work, m, userWhite, userPromotion);
    // KingAttacked is also true for a missing king, so a side without one gets no piece moves.
    if (!KingAttacked(work, side)) legal.push_back(m);
    UnmakeBoardMove(work, undo, userWhite);
  };
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (Owns(side, board.at(x, y))) PieceMoves(board, x, y, GenMode::List, keepIfSafe);
  return legal;
}

}  // namespace ruvik
