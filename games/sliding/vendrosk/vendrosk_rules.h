#pragma once
// Vendrosk: a few black and white pieces on a 3 x 3 board. Each move shifts every piece at
// once: all rows one cell left or right, all columns one cell up or down (each line wrapping
// round), or the eight outer cells one step round the edge either way. The pieces are to be
// brought onto a target pattern; the difficulty sets how many of each colour there are.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace vendrosk {

using shell::Effects;

// Cell index row x 3 + column, row 0 at the top.
using Cells = std::array<std::int16_t, 9>;
inline constexpr std::int16_t kEmptyCell = 0;
inline constexpr std::int16_t kBlackPiece = 1;
inline constexpr std::int16_t kWhitePiece = 2;

enum Direction { kRowsLeft, kRowsRight, kColumnsUp, kColumnsDown, kRingCounterClockwise, kRingClockwise };
inline constexpr int kDirections = 6;

// Moves every piece one step in the direction.
void ShiftAll(Cells& cells, Direction direction);

struct Pieces {
  int black;
  int white;
};
// One pair a difficulty item, in menu order: the item "a+b" means a black and b white pieces.
inline constexpr std::array<Pieces, 12> pieceTable{
    {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {3, 3}}};
inline constexpr int kDefaultDifficulty = 6;  // "1+2"

// The move of each arrow round the board, in reading order: the corners turn the ring, the
// sides shift the rows or columns.
inline constexpr int kArrows = 8;
inline constexpr std::array<Direction, kArrows> kArrowDirection{
    kRingCounterClockwise, kColumnsUp, kRingClockwise, kRowsLeft, kRowsRight, kRingCounterClockwise, kColumnsDown,
    kRingClockwise};

// A deal that keeps laying the start on the target gives up after this many tries and moves
// the start off it.
inline constexpr int kMostDeals = 64;
// Moves a start that lies on the target by the first move that changes it. Some move changes
// any pattern of one to eight pieces: rows and columns that all stay the same would mean
// every cell alike.
void MoveOffTarget(Cells& start, const Cells& target);

class VendroskGame {
 public:
  explicit VendroskGame(shell::RandomSource& random = shell::SharedRandom());

  int difficulty() const { return difficulty_; }
  const Cells& board() const { return board_; }
  const Cells& target() const { return target_; }
  const Cells& startBoard() const { return startBoard_; }
  int moveCount() const { return moveCount_; }
  bool locked() const { return locked_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool IsOnTarget() const { return board_ == target_; }
  // How many targets and starts the last New Game laid before the start differed.
  int deals() const { return deals_; }

  Effects newGame();
  Effects chooseDifficulty(int item);  // then a new game
  Effects retry();                     // "Retry the same Game"
  Effects arrow(int element);          // the player's move

  // Lays a target and a start by hand and plays them, as after a New Game.
  void setPosition(const Cells& target, const Cells& start);

 private:
  void NewTarget();
  void RestartBoard();

  shell::RandomSource* random_;
  int difficulty_ = kDefaultDifficulty;
  Cells board_{};
  Cells target_{};
  Cells startBoard_{};
  int moveCount_ = 0;
  int deals_ = 0;
  bool locked_ = true;
  bool optionsEnabled_ = true;
};

}  // namespace vendrosk
