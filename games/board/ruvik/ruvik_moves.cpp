#include "games/board/ruvik/ruvik_moves.h"

namespace ruvik {

void FillSideAttacks(const ChessBoard& board, Side side, AttackMaps& maps) {
  auto& map = side == Side::Computer ? maps.computer_ : maps.user_;
  map.fill(0);
  const auto count = [&map](const Move& m) { ++map[AttackMaps::Index(m.tx, m.ty)]; };
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if (side == Side::Computer) {
        ComputerPieceMoves(board, x, y, GenMode::Attack, count);
      } else {
        UserPieceMoves(board, x, y, GenMode::Attack, count);
      }
    }
}

void FillAttackMaps(const ChessBoard& board, AttackMaps& maps) {
  FillSideAttacks(board, Side::Computer, maps);
  FillSideAttacks(board, Side::User, maps);
}

// Looks outwards from the square for each kind of attacker, as the generators would reach
// it: the same answer as the side's attack map, without building the map.
bool SquareAttacked(const ChessBoard& board, int x, int y, Side by) {
  using namespace moves_detail;
  const Value sign = by == Side::Computer ? 1 : -1;
  // Like the maps, a side never attacks a square its own piece holds.
  if (Owns(by, board.at(x, y))) return false;
  const auto holds = [&](int ax, int ay, Value kind) { return board.at(ax, ay) == sign * kind; };
  // A pawn attacks the squares diagonally ahead of it, so it stands diagonally behind them.
  const int pawnRow = y - (by == Side::Computer ? -1 : 1);
  if (holds(x - 1, pawnRow, kPawn) || holds(x + 1, pawnRow, kPawn)) return true;
  for (const auto& s : kKnightSteps)
    if (holds(x + s[0], y + s[1], kKnight)) return true;
  for (const auto& s : kKingSteps)
    if (holds(x + s[0], y + s[1], kKing)) return true;
  const auto slider = [&](const int (&dirs)[4][2], Value kind) {
    for (const auto& d : dirs)
      for (int ax = x + d[0], ay = y + d[1];; ax += d[0], ay += d[1]) {
        const Value v = board.at(ax, ay);
        if (v == 0) continue;
        if (v == sign * kind || v == sign * kQueen) return true;
        break;
      }
    return false;
  };
  return slider(kDiagonals, kBishop) || slider(kLines, kRook);
}

bool KingAttacked(const ChessBoard& board, Side side) {
  const auto king = FindKingSquare(board, side);
  return !king || SquareAttacked(board, king->first, king->second, Other(side));
}

}  // namespace ruvik
