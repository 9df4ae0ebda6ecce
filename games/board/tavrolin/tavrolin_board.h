#pragma once
// The Tavrolin board: 9 x 9 or 11 x 11 squares, Black's attackers round the edges against
// White's defenders and king in the middle. Every piece slides like a rook over empty squares;
// only the king may stop on the throne (the centre) or a corner, and any piece may cross the
// empty throne. A piece is taken between an arriving enemy and an enemy piece or a special
// square beyond it; the king on or beside the throne only when shut in on all four sides by
// attackers and the throne. Nothing here has side effects: moves are tried on copies.
#include <array>
#include <cstdint>
#include <vector>

namespace tavrolin {

// Cell codes; the sign of a code is its side, so the king counts as White.
inline constexpr int kOffBoard = -2;
inline constexpr int kEmpty = -1;
inline constexpr int kAttacker = 0;
inline constexpr int kDefender = 1;
inline constexpr int kKing = 2;

inline constexpr int kBlack = 0;  // the attacker
inline constexpr int kWhite = 1;  // the defender

// Square kinds.
inline constexpr int kPlainSquare = 0;
inline constexpr int kThrone = 1;
inline constexpr int kCorner = 2;

inline constexpr int kGrid = 11;  // the window's grid of cells; a 9 x 9 board stands inside it

int SignOf(int value);

struct Square {
  int x = -1;  // column from the left
  int y = -1;  // row from the top
  friend bool operator==(const Square&, const Square&) = default;
};

struct Move {
  Square from, to;
  friend bool operator==(const Move&, const Move&) = default;
};

// A piece a move took: where it stood and its code (a defender or an attacker; a captured
// king stays on the board, the game being over).
struct Capture {
  Square at;
  int code = kEmpty;
  friend bool operator==(const Capture&, const Capture&) = default;
};

// What a move did. At most three pieces fall: the fourth neighbour of the target is the
// square the piece came through.
struct MoveResult {
  std::array<Capture, 3> captures{};
  int captureCount = 0;
  bool kingCaptured = false;
  bool kingEscaped = false;  // the king reached a corner
};

struct Board {
  int n = 9;
  std::array<std::int8_t, kGrid * kGrid> cells{};  // x + kGrid * y
  Square king;                                      // where the king stands

  Board() { cells.fill(kEmpty); }
  int centre() const { return (n - 1) / 2; }

  // The code on (x, y), or kOffBoard.
  int CellAt(int x, int y) const;
  void set(int x, int y, int code) { cells[x + kGrid * y] = static_cast<std::int8_t>(code); }
  // kCorner, kThrone or kPlainSquare (also off the board), by the coordinates alone.
  int SquareKind(int x, int y) const;
  bool isSpecial(int x, int y) const { return SquareKind(x, y) != kPlainSquare; }
  // Whether (x2, y2) shares a row or a column with (x1, y1), differs from it, and every
  // square after (x1, y1) up to and including (x2, y2) is empty.
  bool PathClear(int x1, int y1, int x2, int y2) const;
  // Whether a piece of side could slide onto (x, y): the first piece met from it to the
  // right, to the left, downwards or upwards is of that side.
  bool CanReach(int x, int y, int side) const;
  // Whether side could take the piece on (x, y) with one move: one neighbour hostile (a
  // piece of side, or a special square whatever stands on it), the opposite one empty and
  // reachable by side. These three queries ignore which pieces may stop where.
  bool IsThreatened(int x, int y, int side) const;
  // Number of pieces of that code.
  int count(int code) const;

  friend bool operator==(const Board&, const Board&) = default;
};

// The start position. layout chooses White's on 11 x 11: 0 the 3 x 3 block round the king, 1
// the four defenders three squares out; on both sizes the cross of arm 2 round the king.
Board StartBoard(int n, int layout);

// Every legal move of side, in the order the computer tries them: its ordinary pieces with x
// outer and y inner, the directions +x, -x, +y, -y and in each the distances 1, 2, ... up to
// the first piece or the edge, passing over the special squares; for White then the king,
// which may stop on them.
std::vector<Move> LegalMoves(const Board& board, int side);
// Whether the piece of side on move.from may make that move.
bool IsLegalMove(const Board& board, int side, const Move& move);

// Makes a move of the piece on move.from and takes what it captures, looking at the target's
// neighbours left, up, down, right; says whether the king was captured or escaped.
MoveResult PlayMove(Board& board, const Move& move);

}  // namespace tavrolin
