/*
 * Checks Vossel's rules without a window: what a set of chosen balls is worth, which cell may join
 * the selection, and how the selection fills and clears its slots. The pricing test works on slots
 * built directly by SlotsOf, so it doesn't depend on the selection. The acceptance test builds a
 * selection with Selected and then asks about one more cell.
 */
#include "games/tiles/drop/vossel_rules.h"

#include <gtest/gtest.h>

#include "drop_test_boards.h"

namespace drop {
namespace {

// Takes at most five values, one for each slot; slots without a value stay kFreeSlot, as in a
// selection still growing.
Slots SlotsOf(std::initializer_list<std::int16_t> values) {
  Slots s{kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot};
  int n = 0;
  for (std::int16_t v : values) s[n++] = v;
  return s;
}

TEST(DropVosselCombinations, LabelsAndPrices) {
  // The chosen balls must form the combination exactly, in any order: 3 1 3 1 3 is a Full, but 4 4
  // 4 2 is worth nothing because the 2 is left over. Five different balls make a Diff, four do
  // not.
  const struct {
    std::initializer_list<std::int16_t> balls;
    const char* label;
    int price;
  } cases[] = {
      {{}, "None", 0},
      {{3}, "None", 0},
      {{2, 2}, "Pair (2$)", 2},
      {{2, 4}, "None", 0},
      {{0, 0, 0}, "Triple (4$)", 4},
      {{0, 1, 0}, "None", 0},
      {{1, 5, 5, 1}, "Two pairs (5$)", 5},
      {{4, 4, 4, 4}, "Poker (9$)", 9},
      {{4, 4, 4, 2}, "None", 0},
      {{3, 1, 3, 1, 3}, "Full (7$)", 7},
      {{0, 1, 2, 3, 5}, "Diff (8$)", 8},
      {{5, 5, 5, 5, 5}, "Ulvenn (11$)", 11},
      {{5, 5, 5, 5, 1}, "None", 0},
      {{1, 1, 2, 2, 3}, "None", 0},
      {{0, 1, 2, 3}, "None", 0},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.label);
    EXPECT_EQ(EvaluateSlots(SlotsOf(t.balls)), (Combination{t.label, t.price}));
  }
}

// Adds the cells without asking accepts first, so a case must list a valid run itself; the ball
// value 0 is a filler, as these cases concern positions.
VosselSelection Selected(std::initializer_list<int> cells) {
  VosselSelection s;
  for (int c : cells) s.add(c, 0);
  return s;
}

TEST(DropVosselSelection, AStraightRunOfNeighboursGrowingAtEitherEnd) {
  // Cells are row * 10 + column, so 45 lies above 55. Cell 55 would extend 50..54 in line and is
  // refused for being the sixth; 20 follows 19 by number but starts the next row.
  const struct {
    const char* name;
    std::initializer_list<int> selected;
    int cell;
    bool accepted;
  } cases[] = {
      {"the first ball anywhere", {}, 55, true},
      {"a right neighbour", {55}, 56, true},
      {"an upper neighbour", {55}, 45, true},
      {"a diagonal neighbour", {55}, 66, false},
      {"a cell in line but not touching", {55}, 57, false},
      {"growing at the far end", {55, 56}, 57, true},
      {"growing at the first ball's end", {55, 56}, 54, true},
      {"bending the run into an L", {55, 56}, 66, false},
      {"bending at the first ball", {55, 56}, 45, false},
      {"a selected cell again", {55, 56}, 56, false},
      {"a sixth ball", {50, 51, 52, 53, 54}, 55, false},
      {"a column run grows downwards", {15, 25, 35}, 45, true},
      {"no wrap from column 9 to the next row", {19}, 20, false},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(Selected(t.selected).accepts(t.cell), t.accepted);
  }
}

TEST(DropVosselSelection, SlotsFillInOrderAndClearTogether) {
  VosselSelection s;
  s.add(33, 4);
  s.add(34, 1);
  EXPECT_EQ(s.first, 33);
  EXPECT_EQ(s.values, (Slots{4, 1, kFreeSlot, kFreeSlot, kFreeSlot}));
  EXPECT_EQ(s.used(), 2);
  s.clear();
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.used(), 0);
  // Clearing must also reset the per-cell mark, not just the slots.
  EXPECT_FALSE(s.selected[33]);
}

}  // namespace
}  // namespace drop
