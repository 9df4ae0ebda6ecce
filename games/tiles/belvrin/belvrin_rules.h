#pragma once
// Belvrin: k copies of each of 100 / k images on a 10 x 10 board framed by 40 arrows that
// never wear out. An arrow shifts its row or column one cell, cyclically; once all k copies
// of an image touch (left, right, above, below, in any shape) they vanish. An empty board
// wins, and the caption tells the shifts it took.
#include <array>
#include <cstdint>

#include "games/tiles/common/shift_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace belvrin {

using shell::Effects;
using tiles::ShiftDirection;

inline constexpr int kSide = 10;
inline constexpr int kCells = kSide * kSide;
inline constexpr std::int16_t kFree = -1;     // a cell not yet dealt
inline constexpr std::int16_t kRemoved = -1;  // a removed flag; 0 for an image still there
inline constexpr int kGroupPauseMs = 1000;    // the vanishing images show their marker this long

// "Images to collect": the group sizes k of the items sp(0..6).
inline constexpr std::array<int, 7> kGroupSizes{2, 4, 5, 10, 20, 25, 50};
inline constexpr int kDefaultSizeItem = 5;  // 25

// Picture numbers 1..100 / k per cell (number n shows image n - 1), and the removed flags
// beside them, which shifts move together with the pictures.
using Board = std::array<std::int16_t, kCells>;

class BelvrinGame {
 public:
  explicit BelvrinGame(shell::RandomSource& random = shell::SharedRandom());

  // The item of "Images to collect"; the next deal groups by its k.
  void setSizeItem(int item);
  int sizeItem() const { return sizeItem_; }
  int groupSize() const { return kGroupSizes[sizeItem_]; }
  int imageCount() const { return kCells / groupSize(); }

  // A new deal: k copies of every image at random places, "Continue" showing, the options
  // open, the caption the title alone.
  Effects newGame();
  // "Continue": groups complete in the deal vanish without counting a move.
  Effects pressContinue();
  // A click on one of the 40 arrows around the board (index: its column or row).
  Effects pressArrow(ShiftDirection side, int index);

  // After a shift the groups are checked, their marker shown and the pause waited through:
  // the window calls step() stepMs() after the last step ended while busy() holds.
  bool busy() const { return phase_ != Phase::Idle; }
  int stepMs() const { return phase_ == Phase::Pausing ? kGroupPauseMs : 0; }
  Effects step();
  void settle();

  bool acceptsMoves() const { return !continueShown_ && !busy() && !won_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool won() const { return won_; }
  int removedCount() const { return removedCount_; }
  int moves() const { return moves_; }

  const Board& pictures() const { return pictures_; }
  const Board& removed() const { return removed_; }
  bool cellShown(int cell) const { return removed_[cell] == 0 || marks_[cell]; }
  // Cells removed by the check now running, which show the removal marker over their picture.
  bool marked(int cell) const { return marks_[cell]; }

  // Lays out a position by hand: removed cells counted, no move made, "Continue" as it was.
  void setPosition(const Board& pictures, const Board& removed);

 private:
  enum class Phase { Idle, Checking, Pausing };
  Effects checkGroups();
  Effects endOfCheck();

  shell::RandomSource* random_;
  int sizeItem_ = kDefaultSizeItem;
  Board pictures_{};
  Board removed_{};
  std::array<bool, kCells> marks_{};
  int removedCount_ = 0;
  int moves_ = 0;
  bool won_ = false;
  bool continueShown_ = true;
  Phase phase_ = Phase::Idle;
};

}  // namespace belvrin
