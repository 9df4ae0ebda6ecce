#pragma once
// Ostravel: pairs of equal images on a 9 x 9 board. The player selects an image and clicks an
// equal one that it can reach along a clear path (right, left, down and up through empty
// cells); both vanish. An image that reaches a brown square trades places with it. The board
// is cleared when every pair is gone; a board without moves simply stays until a new game.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace ostravel {

using shell::Effects;

inline constexpr int kSide = 9;
inline constexpr int kCells = kSide * kSide;
inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kBrown = 1;  // 2 and up: an image, image number = value - 1

// Cells index row x 9 + column.
using Board = std::array<std::int16_t, kCells>;
constexpr int CellOf(int row, int column) { return row * kSide + column; }

inline constexpr int kLowestSkill = 1, kHighestSkill = 5;
// What a skill deals, with b = 2 x skill - 1: b + 3 kinds of images, 2b - 1 brown squares and
// 41 - b pairs.
int KindCount(int skill);
int BrownCount(int skill);
int PairCount(int skill);

// A new board of the skill: 40 pairs of random kinds, of which the last b - 1 and the 81st
// cell become brown squares, shuffled.
Board DealBoard(int skill, shell::RandomSource& random);

// The order the board is revealed in: columns from the left, rows from the top, columns from
// the right, or rows from the bottom (each column from the top, each row from the left).
enum class RevealOrder { ColumnsFromLeft, RowsFromTop, ColumnsFromRight, RowsFromBottom };
std::vector<int> RevealSequence(RevealOrder order);

// True when target can travel to from along empty cells, stepping right, left, down and up
// inside the board; the two cells themselves count as empty, so neighbours always reach.
bool Reaches(const Board& board, int from, int target);

class OstravelGame {
 public:
  explicit OstravelGame(shell::RandomSource& random = shell::SharedRandom());

  // "Level 1".."Level 5"; the next new game deals for it.
  void setSkill(int skill);
  int skill() const { return skill_; }

  // Deals a new board and starts revealing it cell by cell; the caption shows the title alone.
  Effects newGame();
  bool revealing() const { return revealed_ < kCells; }
  void revealStep();              // shows the next cell
  bool revealedCell(int cell) const;

  // A press on the cell at row and column (any button).
  Effects press(int row, int column);

  const Board& board() const { return board_; }
  std::optional<int> selected() const { return selected_; }
  int pairsLeft() const { return pairsLeft_; }
  bool cleared() const { return cleared_; }

  // Lays out a board by hand, fully revealed, with its pairs counted.
  void setBoard(const Board& board);

 private:
  shell::RandomSource* random_;
  int skill_ = kHighestSkill;
  Board board_{};
  std::vector<int> revealOrder_;
  int revealed_ = kCells;
  std::optional<int> selected_;
  int pairsLeft_ = 0;
  bool cleared_ = false;
};

}  // namespace ostravel
