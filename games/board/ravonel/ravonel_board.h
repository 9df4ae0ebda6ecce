#pragma once
// The Ravonel board: 5 rows of 4 cells, two white pieces against eight black ones. Every
// piece steps one cell up, down, left or right onto an empty cell; a white piece may instead
// jump over an empty neighbour onto a black piece two cells away, taking it. White wins by
// leaving Black at most 2 pieces, Black by leaving White no move. Nothing here has side
// effects: moves are tried on copies.
#include <array>
#include <cstdint>
#include <vector>

namespace ravonel {

inline constexpr int kRows = 5;
inline constexpr int kColumns = 4;
inline constexpr int kDrawLimit = 490;

struct Cell {
  int r = 0;  // row 0..4 from the top
  int c = 0;  // column 0..3
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Move {
  Cell from, to;  // a jump lands two cells from where it starts
  friend bool operator==(const Move&, const Move&) = default;
};

struct Board {
  std::array<std::array<std::int8_t, kColumns>, kRows> cells{};  // [r][c]: -1 empty, 0 White, 1 Black

  // The code on (r, c), or -2 off the board.
  int CellAt(int r, int c) const;
  int count(int side) const;
  // Makes a legal move; answers the code it overwrote (Black for a jump, else empty).
  int play(const Move& move);
  // Takes back a move made with play, given what play answered.
  void undo(const Move& move, int overwritten);
  friend bool operator==(const Board&, const Board&) = default;
};

// Black on rows 0 and 1; White on (4, 1) and (4, 2).
Board StartBoard();

// Every legal move of side, in the order the search tries them: the cells row by row, the
// directions up, down, left, right, and in each the step before the jump.
std::vector<Move> LegalMoves(const Board& board, int side);

// Whether side, having just moved, has won.
bool HasWon(const Board& board, int side);

}  // namespace ravonel
