#pragma once
// The Kono board: 4 x 4 cells, full at the start, eight white pieces against eight black ones.
// A piece steps one cell up, down, left or right onto an empty cell, or jumps over a neighbour
// of its own side onto the enemy piece right behind it, which is taken. After a move the
// opponent loses with fewer than two pieces or without a move. Nothing here has side effects.
#include <array>
#include <cstdint>
#include <vector>

#include "shell/core/random.h"

namespace kono {

inline constexpr int kSize = 4;
inline constexpr int kPiecesPerSide = 8;
inline constexpr int kDrawLimit = 490;

struct Cell {
  int r = -1;  // row 0..3 from the top; -1 for a captured piece
  int c = -1;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Move {
  int piece = 0;    // index into the mover's list
  int dr = 0, dc = 0;  // a step of one cell, or a jump of two
  bool jump() const { return dr * dr + dc * dc == 4; }
  friend bool operator==(const Move&, const Move&) = default;
};

struct Board {
  std::array<std::array<std::int8_t, kSize>, kSize> cells{};  // [r][c]: -1 empty, 0 White, 1 Black
  std::array<std::array<Cell, kPiecesPerSide>, 2> pieces{};   // [side][piece]

  // The code on (r, c), or -2 off the board.
  int CellAt(int r, int c) const;
  int count(int side) const;
  // The piece of side on cell, or -1.
  int pieceAt(int side, Cell cell) const;
  // Makes a legal move of side; answers the opponent's piece it took, or -1.
  int play(int side, const Move& move);
  void undo(int side, const Move& move, int taken);
  friend bool operator==(const Board&, const Board&) = default;
};

// White's pieces 0 to 3 on row 3 and 4 to 7 on row 2, Black's 0 to 3 on row 1 and 4 to 7 on
// row 0, piece k in column k mod 4.
Board StartBoard();

// Every legal move of side in the order the search tries them: the pieces in order, the
// directions up, left, right, down.
std::vector<Move> LegalMoves(const Board& board, int side);

// Whether side, having just moved, has won.
bool HasWon(const Board& board, int side);

// The last level's score for side: 8 for each of its pieces and 1 more on the four centre
// cells, the same against the opponent's, and noise from -2 to 2.
double Evaluate(const Board& board, int side, shell::RandomSource& noise);

}  // namespace kono
