#pragma once
// The pseudo-legal moves of one piece of either side, handed one at a time to the caller's
// move adder, and the attack maps built from them (no side attacks a square its own piece
// holds). There is no en-passant capture; instead the
// computer never plays a double pawn step that lands beside a user pawn.
#include "games/board/ruvik/ruvik_board.h"

#include <cstdint>

namespace ruvik {

// What the adder does with each move: search it, list it, or count it as an attack on its
// target. Counting attacks differs for pawns: a pawn attacks both squares diagonally ahead,
// empty or not, and never the squares it steps to.
enum class GenMode { Search = 1, List = 2, Attack = 3 };

namespace moves_detail {

inline constexpr int kKnightSteps[8][2] = {{2, 1}, {2, -1}, {-2, -1}, {-2, 1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}};
inline constexpr int kKingSteps[8][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
inline constexpr int kDiagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
inline constexpr int kLines[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// A target the side may move to: empty or the other side's piece, never the frame.
template <Side S>
constexpr bool Takes(Value v) {
  return S == Side::Computer ? v <= 0 : (v >= 0 && v != kFrame);
}
template <Side S>
constexpr bool Enemy(Value v) {
  return S == Side::Computer ? v < 0 : (v > 0 && v != kFrame);
}

template <Side S, class Add>
void Slide(const ChessBoard& b, int x, int y, int dx, int dy, Add& add) {
  for (int tx = x + dx, ty = y + dy;; tx += dx, ty += dy) {
    const Value v = b.at(tx, ty);
    if (!Takes<S>(v)) return;
    add(Move{x, y, tx, ty});
    if (v != 0) return;
  }
}

template <Side S, class Add>
void Steps(const ChessBoard& b, int x, int y, const int (&steps)[8][2], Add& add) {
  for (const auto& s : steps)
    if (Takes<S>(b.at(x + s[0], y + s[1]))) add(Move{x, y, x + s[0], y + s[1]});
}

template <Side S, class Add>
void PawnMoves(const ChessBoard& b, int x, int y, GenMode mode, Add& add) {
  constexpr int ahead = S == Side::Computer ? -1 : 1;
  if (mode == GenMode::Attack) {
    for (int dx : {1, -1})
      if (Takes<S>(b.at(x + dx, y + ahead))) add(Move{x, y, x + dx, y + ahead});
    return;
  }
  if constexpr (S == Side::Computer) {
    if (y == 7 && b.at(x, 6) == 0 && b.at(x, 5) == 0 && b.at(x + 1, 5) != -kPawn && b.at(x - 1, 5) != -kPawn)
      add(Move{x, y, x, 5});
  } else {
    if (y == 2 && b.at(x, 3) == 0 && b.at(x, 4) == 0) add(Move{x, y, x, 4});
  }
  if (b.at(x, y + ahead) == 0) add(Move{x, y, x, y + ahead});
  for (int dx : {1, -1})
    if (Enemy<S>(b.at(x + dx, y + ahead))) add(Move{x, y, x + dx, y + ahead});
}

template <Side S, class Add>
void SidePieceMoves(const ChessBoard& b, int x, int y, GenMode mode, Add& add) {
  const Value v = b.at(x, y);
  const Value kind = static_cast<Value>(S == Side::Computer ? v : -v);
  if (kind <= 0 || v == kFrame) return;
  switch (kind) {
    case kPawn: PawnMoves<S>(b, x, y, mode, add); break;
    case kKnight: Steps<S>(b, x, y, kKnightSteps, add); break;
    case kBishop:
      for (const auto& d : kDiagonals) Slide<S>(b, x, y, d[0], d[1], add);
      break;
    case kRook:
      for (const auto& d : kLines) Slide<S>(b, x, y, d[0], d[1], add);
      break;
    case kQueen:
      for (const auto& d : kDiagonals) Slide<S>(b, x, y, d[0], d[1], add);
      for (const auto& d : kLines) Slide<S>(b, x, y, d[0], d[1], add);
      break;
    case kKing: Steps<S>(b, x, y, kKingSteps, add); break;
    default: break;
  }
}

}  // namespace moves_detail

// The moves of the computer's piece on (x, y); nothing unless a computer piece stands there.
// Castling is not generated here.
template <class Add>
void ComputerPieceMoves(const ChessBoard& b, int x, int y, GenMode mode, Add&& add) {
  moves_detail::SidePieceMoves<Side::Computer>(b, x, y, mode, add);
}
// The same for the user's piece on (x, y).
template <class Add>
void UserPieceMoves(const ChessBoard& b, int x, int y, GenMode mode, Add&& add) {
  moves_detail::SidePieceMoves<Side::User>(b, x, y, mode, add);
}
// Either side's piece on (x, y), by the sign of its value.
template <class Add>
void PieceMoves(const ChessBoard& b, int x, int y, GenMode mode, Add&& add) {
  if (b.at(x, y) > 0) {
    ComputerPieceMoves(b, x, y, mode, add);
  } else if (b.at(x, y) < 0) {
    UserPieceMoves(b, x, y, mode, add);
  }
}

// For each side, how many of its pieces attack each square (`computerAttacks`,
// `userAttacks`).
class AttackMaps {
 public:
  int computerAttacks(int x, int y) const { return computer_[Index(x, y)]; }
  int userAttacks(int x, int y) const { return user_[Index(x, y)]; }
  int attacksBy(Side side, int x, int y) const {
    return side == Side::Computer ? computerAttacks(x, y) : userAttacks(x, y);
  }

 private:
  friend void FillAttackMaps(const ChessBoard& board, AttackMaps& maps);
  friend void FillSideAttacks(const ChessBoard& board, Side side, AttackMaps& maps);
  static int Index(int x, int y) { return (x + 1) * 12 + (y + 1); }
  std::array<std::uint8_t, 144> computer_{}, user_{};
};

void FillAttackMaps(const ChessBoard& board, AttackMaps& maps);
// Clears and fills only that side's map.
void FillSideAttacks(const ChessBoard& board, Side side, AttackMaps& maps);

bool SquareAttacked(const ChessBoard& board, int x, int y, Side by);
// The side's king is attacked, or gone.
bool KingAttacked(const ChessBoard& board, Side side);

}  // namespace ruvik
