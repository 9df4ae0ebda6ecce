/*
 * Turns castling codes into squares and decides when a castling is allowed. LayoutOf supplies the
 * geometry to the other checks, and noteMove records lost rights that UpdateCastlingRights later
 * combines with the board and the attack maps. The engine therefore notes a move before it updates
 * the flags.
 */
#include "games/board/ruvik/ruvik_castling.h"

#include <algorithm>

namespace ruvik {
namespace {

constexpr int SideIndex(Side s) { return s == Side::User ? 0 : 1; }
constexpr int RookIndex(Castling c) { return c == Castling::User08 || c == Castling::Computer98 ? 0 : 1; }
constexpr Value Signed(Side s, Value kind) { return static_cast<Value>(s == Side::User ? -kind : kind); }

}  // namespace

// With the king on column 5, castling towards column 8 takes it to 7 and the rook from 8 to 6;
// from column 4 towards column 1 they end on 2 and 3.
CastlingLayout LayoutOf(Castling c, bool userWhite) {
  const Side side = c == Castling::User08 || c == Castling::User01 ? Side::User : Side::Computer;
  const int row = side == Side::User ? 1 : 8;
  const bool towardsColumn8 = RookIndex(c) == 1;
  const int king = KingColumn(userWhite);
  if (towardsColumn8) return {side, row, king, king + 2, 8, king + 1};
  return {side, row, king, king - 2, 1, king - 1};
}

Move CodeMove(Castling c) {
  switch (c) {
    case Castling::User08: return {0, 8, 0, 8};
    case Castling::User01: return {0, 1, 0, 1};
    case Castling::Computer98: return {9, 8, 9, 8};
    case Castling::Computer91: return {9, 1, 9, 1};
  }
  return {};
}

std::optional<Castling> CastlingOfMove(const Move& m) {
  for (Castling c : kCastlings)
    if (CodeMove(c) == m) return c;
  return std::nullopt;
}

void CastleRights::noteMove(const Move& m, bool userWhite) {
  // A code's column 0 or 9 matches no home column in the loop below, so the king is marked here.
  // That alone ends both of the side's castlings.
  if (const std::optional<Castling> c = CastlingOfMove(m)) {
    kingMoved[static_cast<std::size_t>(SideIndex(LayoutOf(*c, userWhite).side))] = true;
    return;
  }
  const int king = KingColumn(userWhite);
  // Both ends count: a rook going from column 8, row 1 to column 8, row 8 marks its own corner and
  // the one it captures on.
  for (const auto& [x, y] : {std::pair{m.fx, m.fy}, std::pair{m.tx, m.ty}}) {
    if (y != 1 && y != 8) continue;
    const std::size_t side = y == 1 ? 0 : 1;
    if (x == king) kingMoved[side] = true;
    if (x == 1) rookMoved[side][0] = true;
    if (x == 8) rookMoved[side][1] = true;
  }
}

bool CastlingFitsBoard(const ChessBoard& board, Castling c, bool userWhite) {
  const CastlingLayout l = LayoutOf(c, userWhite);
  if (board.at(l.kingFrom, l.row) != Signed(l.side, kKing) || board.at(l.rookFrom, l.row) != Signed(l.side, kRook))
    return false;
  for (int x = std::min(l.kingFrom, l.rookFrom) + 1; x < std::max(l.kingFrom, l.rookFrom); ++x)
    if (board.at(x, l.row) != 0) return false;
  return true;
}

CastleFlags UpdateCastlingRights(const ChessBoard& board, const CastleRights& rights, bool userWhite,
                                 AttackMaps& maps) {
  // The maps must be filled before the loop, which reads attacks from them.
  FillAttackMaps(board, maps);
  CastleFlags flags{};
  for (Castling c : kCastlings) {
    const CastlingLayout l = LayoutOf(c, userWhite);
    const std::size_t side = static_cast<std::size_t>(SideIndex(l.side));
    const bool right = !rights.kingMoved[side] && !rights.rookMoved[side][static_cast<std::size_t>(RookIndex(c))] &&
                       board.at(l.kingFrom, l.row) == Signed(l.side, kKing) &&
                       board.at(l.rookFrom, l.row) == Signed(l.side, kRook);
    flags[static_cast<std::size_t>(FlagOf(c) - 4)] = right;
    if (!right || !CastlingFitsBoard(board, c, userWhite)) continue;
    bool safe = true;
    // Only the king's path must be free of attack: from column 5 to 3 it tests 3, 4 and 5, while
    // column 2 needs only to be empty.
    for (int x = std::min(l.kingFrom, l.kingTo); x <= std::max(l.kingFrom, l.kingTo); ++x)
      if (maps.attacksBy(Other(l.side), x, l.row) > 0) safe = false;
    flags[static_cast<std::size_t>(FlagOf(c))] = safe;
  }
  return flags;
}

}  // namespace ruvik
