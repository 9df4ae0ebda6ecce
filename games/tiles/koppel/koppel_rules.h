#pragma once
// Koppel: an n x n board (n = 4..10) half full of black pieces at random. A piece steps one
// cell in any of the eight directions onto an empty cell, as a chess king does, or jumps two
// cells along a row, a column or a diagonal over a piece onto an empty cell, taking the piece
// jumped over. The game is won when one piece is left. There is no lost state: while two
// pieces are left some piece has an empty cell beside it.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace koppel {

using shell::Effects;

inline constexpr int kSmallestSide = 4;
inline constexpr int kLargestSide = 10;
inline constexpr int kDefaultSide = 7;
inline constexpr int kMostCells = kLargestSide * kLargestSide;

inline constexpr std::int16_t kPiece = 1;
inline constexpr std::int16_t kEmpty = 2;

// Cells index row x n + column, row 0 at the top; only the first n x n are used.
struct Board {
  int side = kDefaultSide;
  std::array<std::int16_t, kMostCells> cells{};

  int cellCount() const { return side * side; }
  int pieces() const;
  std::int16_t at(int cell) const { return cells[static_cast<std::size_t>(cell)]; }
};

// A board of that side: its cells taken in random order, the first half of them (rounded up)
// get a piece and the rest stay empty.
Board DealBoard(int side, shell::RandomSource& random);

enum class MoveKind { Refused, Step, Jump };
// What a drag of the piece on `from` dropped on `to` would be. A jump is checked first: two
// cells away in a straight or diagonal line, onto an empty cell, over a piece.
MoveKind Classify(const Board& board, int from, int to);
// The cell a jump from `from` to `to` passes over.
int JumpedCell(const Board& board, int from, int to);

class KoppelGame {
 public:
  explicit KoppelGame(shell::RandomSource& random = shell::SharedRandom());

  // "Dimensions to solve": the next new game deals that side.
  void setSide(int side);
  int side() const { return board_.side; }

  // A new board; the caption shows the title alone.
  Effects newGame();
  // A drag of the piece on `from` dropped on `to`. Dropped where it began it is no move;
  // a drop that is no step and no jump is refused with its sound and not counted.
  Effects move(int from, int to);

  const Board& board() const { return board_; }
  bool draggable(int cell) const;
  int moves() const { return moves_; }
  bool won() const { return won_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // Lays out a board by hand, as a new deal.
  Effects setBoard(const Board& board);

 private:
  Effects check();

  shell::RandomSource* random_;
  Board board_;
  int moves_ = 0;
  bool won_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace koppel
