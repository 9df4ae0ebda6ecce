#pragma once
// Mallovik, a line-shifting puzzle in two types. Type 1: sixteen digit blocks (four each of
// 1 to 4) fill a 4 x 4 field framed by sixteen plungers; clicking a plunger pushes its whole
// line, plungers included, one cell off home or back, unless a crossing line's plunger stands
// in its way; the field is restored when every line is home and each row shows one digit.
// Type 2: numbered discs in a 3 x 3 field framed by arrows; an arrow moves its row or column
// one cell its way when the line holds exactly three discs; the starting layout is the goal.
#include <array>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace mallovik {

using shell::Effects;

enum Variant { kType1 = 0, kType2 = 1 };

// Type 1: an 8 x 8 grid of item numbers (row x 8 + column), -1 for an empty cell. Items 0 to 15
// are the blocks (block b shows digit b / 4 + 1); 16 to 19 the lower plungers of field columns
// 0 to 3, 20 to 23 the right plungers of field rows 0 to 3, 24 to 27 the upper plungers, 28 to
// 31 the left plungers. Field row i is grid row i + 2, field column j grid column j + 2.
inline constexpr int kGrid = 8;
inline constexpr int kItems = 32;
using Slots = std::array<int, kGrid * kGrid>;
inline constexpr int kEmpty = -1;
inline bool IsBlock(int item) { return item >= 0 && item < 16; }
inline int DigitOfItem(int item) { return item / 4 + 1; }

// Type 2: 5 x 5 cells, 0 empty, 1 to 9 a numbered disc; the border cells hold the arrows.
inline constexpr int gridSide = 5;
using Discs = std::array<int, gridSide * gridSide>;

class MallovikGame {
 public:
  explicit MallovikGame(shell::RandomSource& random = shell::SharedRandom());

  int variant() const { return variant_; }
  // The grid (named so because Qt takes the plain word for itself).
  const Slots& itemSlots() const { return slots_; }
  int slot(int row, int column) const { return slots_[static_cast<std::size_t>(row * kGrid + column)]; }
  const Discs& board() const { return board_; }
  const Discs& goal() const { return goal_; }
  int cell(int row, int column) const { return board_[static_cast<std::size_t>(row * gridSide + column)]; }
  int layoutKind() const { return layoutKind_; }
  int reducedKind() const { return reducedKind_; }
  int moveCount() const { return moveCount_; }
  bool locked() const { return locked_; }
  bool continueShown() const { return continueShown_; }

  Effects newGame();
  Effects setVariant(int variant);
  Effects pressContinue();
  // A click on item k (type 1) or on grid cell k = row x 5 + column (type 2).
  Effects clickField(int k);

  // Type 1 pushes: 1 right (down), -1 left (up), 0 refused.
  int ShiftRow(int fieldRow);
  int ShiftColumn(int fieldColumn);
  bool IsSolvedType1() const;
  // Type 2: -1 when the line of the clicked border cell moved, 0 otherwise.
  int ShiftLine(int row, int column);
  bool IsGoalReached() const { return board_ == goal_; }

  // Positions laid by hand, in play (Continue pressed), for tests.
  void setSlots(const Slots& slots);
  void setDiscs(const Discs& board, const Discs& goal);
  // The border cells of the moves the last type 2 scramble made, in order.
  const std::vector<int>& scrambleMoves() const { return scrambleMoves_; }
  // How often the last type 1 deal came out solved and was dealt again.
  int redeals() const { return redeals_; }

 private:
  void SetUpType1();
  void ShuffleType1();
  void SetUpType2Goal();
  void ScrambleType2();
  void ScramblePass();
  void Cycle(bool upFirstWhenHigh, bool leftFirstWhenHigh);
  int shiftType1(int item);
  Effects afterMove(bool solved);
  int& at(int row, int column) { return slots_[static_cast<std::size_t>(row * kGrid + column)]; }
  int& disc(int row, int column) { return board_[static_cast<std::size_t>(row * gridSide + column)]; }

  shell::RandomSource* random_;
  int variant_ = kType1;
  Slots slots_{};
  Discs board_{};
  Discs goal_{};
  int layoutKind_ = 0;
  int reducedKind_ = 0;
  int moveCount_ = 0;
  bool locked_ = false;
  bool continueShown_ = true;
  int redeals_ = 0;
  std::vector<int> scrambleMoves_;
  bool scrambling_ = false;
};

}  // namespace mallovik
