#pragma once
// The Kestrin board: the dark squares of an 8 x 8 board, one white piece against four black
// ones. The white piece steps one square diagonally either way; a black piece one square
// diagonally forward, to the row above. Black wins by leaving the white piece no move, White
// by getting past the black line. Nothing here has side effects: moves are tried on copies.
#include <array>
#include <cstdint>
#include <vector>

namespace kestrin {

inline constexpr int kSize = 8;
inline constexpr int kPieces = 5;  // piece 0 is White, 1 to 4 Black

struct Square {
  int x = 0;  // column 0..7
  int y = 0;  // row 0..7, White starting on row 0
  friend bool operator==(const Square&, const Square&) = default;
};

struct Move {
  int piece = 0;
  Square to;
  friend bool operator==(const Move&, const Move&) = default;
};

struct Board {
  std::array<std::array<std::int8_t, kSize>, kSize> cells{};  // [x][y]: -1 empty, 0 White, 1 Black
  std::array<Square, kPieces> pieces{};

  // The code on (x, y), or -2 off the board.
  int CellAt(int x, int y) const;
  // The side of a piece: 0 for piece 0, else 1.
  static int SideOf(int piece) { return piece == 0 ? 0 : 1; }
  // Moves the piece; the move must be legal.
  void play(const Move& move);
  friend bool operator==(const Board&, const Board&) = default;
};

// White on (3, 0), Black on (0, 7), (2, 7), (4, 7), (6, 7).
Board StartBoard();

// Every legal move of side, in the order the search tries them: the pieces in order, the
// column step -1 before 1 and within it the row step -1 before 1 (Black only -1).
std::vector<Move> LegalMoves(const Board& board, int side);

// Whether side, having just moved, has won: White when no black piece stands on a row below
// it (a greater y), Black when none of White's diagonal neighbours is an empty square.
bool HasWon(const Board& board, int side);

}  // namespace kestrin
