#pragma once
// Hudrel: an 8 x 8 board holds k copies of each of 64 / k kinds. One kind is the target: one
// of its cells carries the red cross and stays put, and the player moves the target's other
// cells one step at a time (right button selects, left button swaps the selected image with a
// neighbouring image of another kind). When the k cells of a kind touch as one group (left,
// right, above or below, in any shape) the kind is grouped; once the crossed cell lies in a
// complete group another kind becomes the target. All 64 cells grouped wins.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace hudrel {

using shell::Effects;

inline constexpr int kSide = 8;
inline constexpr int kCells = kSide * kSide;  // index = row x 8 + column, row 0 at the top
inline constexpr int kNone = 255;             // no crossed or selected cell

// "Images to collect": the group sizes k of the items sp(0..3).
inline constexpr std::array<int, 4> kGroupSizes{2, 4, 8, 16};
inline constexpr int kDefaultSizeItem = 1;  // 4

// Kinds 0 .. 64 / k - 1 per cell.
using Board = std::array<std::int16_t, kCells>;

// Whether two cells are beside each other: left or right in the same row, or above or below.
bool Neighbours(int a, int b);

class HudrelGame {
 public:
  explicit HudrelGame(shell::RandomSource& random = shell::SharedRandom());

  // The item of "Images to collect"; the next deal groups by its k.
  void setSizeItem(int item);
  int sizeItem() const { return sizeItem_; }
  int groupSize() const { return kGroupSizes[static_cast<std::size_t>(sizeItem_)]; }
  int kinds() const { return kCells / groupSize(); }

  // A new deal with a target drawn; the caption tells 64 / k groups left.
  Effects newGame();
  // The right button on a cell: selects an image of the target kind but the crossed one.
  Effects select(int cell);
  // The left button on a cell: the selected image swaps with that neighbour of another kind.
  Effects move(int cell);

  const Board& board() const { return board_; }
  bool grouped(int cell) const { return grouped_[static_cast<std::size_t>(cell)]; }
  int groupedCount() const { return groupedCount_; }
  int groupsLeft() const { return (kCells - groupedCount_) / groupSize(); }
  int target() const { return target_; }  // -1 before the first target
  int crossed() const { return crossed_; }
  int selected() const { return selected_; }
  int moves() const { return moves_; }
  bool won() const { return won_; }
  bool optionsEnabled() const { return optionsEnabled_; }

  // Deals a board laid out by hand, as a new game does after its random deal; the board must
  // hold k copies of each kind. A crossed cell given (one not grouped) makes its kind the
  // target in place of a drawn one.
  Effects setBoard(const Board& board, int crossed = kNone);

 private:
  Effects check();
  void drawTarget();
  bool kindGrouped(int kind) const;
  int nthCellOf(int kind, int n) const;

  shell::RandomSource* random_;
  int sizeItem_ = kDefaultSizeItem;
  Board board_{};
  std::array<bool, kCells> grouped_{};
  int groupedCount_ = 0;
  int target_ = -1;
  int crossed_ = kNone;
  int selected_ = kNone;
  int moves_ = 0;
  bool won_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace hudrel
