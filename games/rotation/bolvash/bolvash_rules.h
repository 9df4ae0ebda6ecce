#pragma once
// Bolvash: a 14 x 14 board of coloured pieces (only the inner 12 x 12 shows; the outer ring is
// always wall). The player swaps a piece with an orthogonal neighbour or with any black piece;
// after each swap every run of three or more equal colours in a row or column, crossing runs
// together, turns black in one pass. Nothing falls. A level is solved when no colour is left.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace bolvash {

using shell::Effects;

inline constexpr int kBoardSize = 14;
inline constexpr int kLevelCount = 20;
inline constexpr std::int16_t kBlack = 0;
inline constexpr std::int16_t kWall = 5;

// The game's own effect: the half-second pause after a swap, then resolveSwap.
inline constexpr int kResolveSwap = 1;

// Cells index y x 14 + x.
using Board = std::array<std::int16_t, kBoardSize * kBoardSize>;
using Marks = std::array<std::int8_t, kBoardSize * kBoardSize>;

inline constexpr std::size_t At(int x, int y) { return static_cast<std::size_t>(y * kBoardSize + x); }
inline constexpr bool IsColour(std::int16_t code) { return code >= 1 && code <= 4; }

// The 196-character text of a level 1..20: rows 0 to 13, a space a black piece, digits codes.
std::string_view LevelText(int level);
// A level text as a board; characters that are no code count as wall.
Board ParseLevel(std::string_view text);

// False onto a wall; true from a black piece; else only between orthogonal neighbours.
bool CanSwap(const Board& board, int x1, int y1, int x2, int y2);
// Marks every run of three or more equal colours in a row or column; the number of triples.
int FindLines(const Board& board, Marks& marked);
// Turns the marked cells black.
void RemoveMarked(Board& board, const Marks& marked);
bool HasColour(const Board& board);

struct Swap {
  int x1, y1;  // the selected piece
  int x2, y2;  // the cell clicked next
  friend bool operator==(const Swap&, const Swap&) = default;
};
// A swap and its lines resolved on a bare board; false when the player could not make it.
bool ApplySwap(Board& board, const Swap& swap);

class BolvashGame {
 public:
  explicit BolvashGame(shell::RandomSource& random = shell::SharedRandom());

  // Starts the level (a number above 0 becomes the current one).
  Effects startLevel(int level);
  Effects nextLevel() { return startLevel(curLevel_ % kLevelCount + 1); }
  Effects randomLevel() { return startLevel(random_->below(kLevelCount) + 1); }
  Effects retry() { return startLevel(curLevel_); }

  // The player's click on a cell (x, y 0..13).
  Effects click(int x, int y);
  // After a swap's pause: the line search, its removal and the end of the level.
  Effects resolveSwap();
  // Takes back the last swap.
  Effects undo();

  const Board& board() const { return board_; }
  int curLevel() const { return curLevel_; }
  int selX() const { return selX_; }
  int selY() const { return selY_; }
  bool resolving() const { return selX_ < 0 && selY_ < 0; }
  bool solved() const { return solved_; }
  bool undoEnabled() const { return undoEnabled_; }

 private:
  Effects levelStatus() const;

  shell::RandomSource* random_;
  Board board_{};
  Board undoBoard_{};
  int curLevel_ = 1;
  int selX_ = -1;
  int selY_ = 0;
  bool solved_ = false;
  bool undoEnabled_ = false;
};

}  // namespace bolvash
