#pragma once
// Castling: its four codes, where the king and the rook go for each, the rights a side keeps
// while neither its king nor that rook has moved, and which castlings are possible now.
#include "games/board/ruvik/ruvik_moves.h"

#include <array>
#include <optional>

namespace ruvik {

// The codes travel as the moves 0808, 0101, 9898 and 9191.
enum class Castling {
  User08,      // the user, towards column 1 (flag 5)
  User01,      // the user, towards column 8 (flag 6)
  Computer98,  // the computer, towards column 1 (flag 7)
  Computer91,  // the computer, towards column 8 (flag 8)
};
inline constexpr std::array<Castling, 4> kCastlings{Castling::User08, Castling::User01, Castling::Computer98,
                                                    Castling::Computer91};

struct CastlingLayout {
  Side side;
  int row;
  int kingFrom, kingTo, rookFrom, rookTo;  // columns
};
CastlingLayout LayoutOf(Castling c, bool userWhite);
Move CodeMove(Castling c);
std::optional<Castling> CastlingOfMove(const Move& m);
constexpr int FlagOf(Castling c) { return 5 + static_cast<int>(c); }

// Whether each king and each rook has left its home square (or the rook was taken there).
// Rights are lost for good: a king or rook that comes back does not regain them.
struct CastleRights {
  std::array<bool, 2> kingMoved{};                  // [user, computer]
  std::array<std::array<bool, 2>, 2> rookMoved{};   // [user, computer][column 1, column 8]
  // Notes a move made on the board (castling codes included).
  void noteMove(const Move& m, bool userWhite);
  friend bool operator==(const CastleRights&, const CastleRights&) = default;
};

// `castleFlags` 1..8 (index 0 unused): 1..4 the rights of the user's column-1 and column-8
// rooks and the computer's column-1 and column-8 rooks (the king and that rook unmoved and on
// their squares); 5..8 the castlings possible now: the right, the squares between king and
// rook empty, and none of the squares the king stands on, crosses or reaches attacked.
using CastleFlags = std::array<bool, 9>;

// Fills both attack maps, then the flags.
CastleFlags UpdateCastlingRights(const ChessBoard& board, const CastleRights& rights, bool userWhite,
                                 AttackMaps& maps);

// The castling's pieces stand where it needs them and the squares between are empty; used
// inside the search, where the flags of the position searched from may be stale.
bool CastlingFitsBoard(const ChessBoard& board, Castling c, bool userWhite);

}  // namespace ruvik
