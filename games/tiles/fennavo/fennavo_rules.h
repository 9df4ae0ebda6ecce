#pragma once
// Fennavo: an n x n board (n = 4..10) holds n kinds of image, n copies of each, dealt at
// random. A drag from one cell dropped on another swaps them; the board is solved when every
// row and every column holds n different images (a Latin square). Each line's count of
// different images is shown beside it.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace fennavo {

using shell::Effects;

inline constexpr int kSmallestSide = 4;
inline constexpr int kLargestSide = 10;
inline constexpr int kDefaultSide = 7;
inline constexpr int kMostCells = kLargestSide * kLargestSide;

// Kinds 1..n per cell, index row x n + column, row 0 at the top; only the first n x n used.
using Board = std::array<std::int16_t, kMostCells>;

// How many different kinds row (or column) `line` of the side x side board holds.
int DifferentInRow(const Board& board, int side, int row);
int DifferentInColumn(const Board& board, int side, int column);
// Whether every row and every column holds side different kinds.
bool IsLatinSquare(const Board& board, int side);

class FennavoGame {
 public:
  explicit FennavoGame(shell::RandomSource& random = shell::SharedRandom());

  // "Dimensions to solve": the next new game deals that side.
  void setSide(int side);
  int side() const { return side_; }

  // A new deal; the caption shows the title alone, and a deal that happens to be a Latin
  // square is solved at once, in 0 moves.
  Effects newGame();
  // A drag from one cell dropped on another: they trade images. Dropped where it began it is
  // no move.
  Effects swap(int from, int to);

  const Board& board() const { return board_; }
  int moves() const { return moves_; }
  bool solved() const { return solved_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // Lays out a board by hand, as a new deal.
  Effects setBoard(const Board& board);

 private:
  Effects check();

  shell::RandomSource* random_;
  int side_ = kDefaultSide;
  Board board_{};
  int moves_ = 0;
  bool solved_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace fennavo
