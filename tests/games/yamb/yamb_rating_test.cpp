// How a cell is rated for a throw: its value, its class and its write flag, one or two of each
// row's rules a case, on small tables.
#include <gtest/gtest.h>

#include <vector>

#include "games/yamb/yamb/yamb_rules.h"
#include "tests/games/yamb/yamb_test_tables.h"

namespace yamb {
using yamb_test::TableAtThrow;
using yamb_test::TableWith;
using yamb_test::WriteByHand;

namespace {

struct RatingCase {
  const char* what;
  TableAtThrow table;
  // Written in the order listed, which matters for the top-down and bottom-up columns, where one
  // cell opens the next.
  std::vector<std::pair<int, int>> written;  // cells of player 1 written before, with their values
  int cell;
  // Value, class and write flag, in that order. In the cases below, class 2 is a good cell, 1 one
  // worth aiming at and 0 one that is merely possible.
  CellRating expected;
  bool asAnnounced = false;  // rated as the announced cell
};

// The first rows of a column written with 0, so that its next cell is `row`.
std::vector<std::pair<int, int>> TopDownBefore(int row) {
  std::vector<std::pair<int, int>> cells;
  // Stops short of `row` itself, so a case that wants the Triple written too passes kTriple + 1.
  for (int r = 0; r < row; ++r) cells.push_back({CellOf(kTopDown, r), 0});
  return cells;
}
// The same for the column that fills from the Yamb upwards: BottomUpAfter(kPoker) writes the Yamb
// alone, and BottomUpAfter(kOnes) leaves nothing but the Ones.
std::vector<std::pair<int, int>> BottomUpAfter(int row) {
  std::vector<std::pair<int, int>> cells;
  for (int r = kYamb; r > row; --r) cells.push_back({CellOf(kBottomUp, r), 0});
  return cells;
}

// Many cases come in pairs that differ in one thing, to show what turns the rating. Three 1s may
// be written beside a Max and Min of 28 and 5, 23 apart, but not beside 28 and 8, 20 apart. A pair
// of 6s rises to good when the other free faces already hold 50, which makes 62 with its 12. A row
// short of its combination has the value 0, whatever its class.
TEST(YambRating, EachRowsRules) {
  const int freeOnes = CellOf(kFree, kOnes);
  const RatingCase cases[] = {
      {"top-down Ones: three at a later throw are good and may be written", {{1, 1, 1, 4, 5}, 2}, {},
       CellOf(kTopDown, kOnes), {3, 2, true}},
      {"Ones: a person may write any 1s", {{1, 2, 3, 4, 6}, 1, 3, "H"}, {}, CellOf(kTopDown, kOnes), {1, 0, true}},
      {"bottom-up Ones: two are worth writing", {{1, 1, 3, 4, 5}, 1}, BottomUpAfter(kOnes), CellOf(kBottomUp, kOnes),
       {2, 1, true}},
      {"Ones beside a wide Max - Min", {{1, 1, 1, 2, 3}, 2}, {{CellOf(kFree, kMin), 5}, {CellOf(kFree, kMax), 28}},
       freeOnes, {3, 2, true}},
      {"Ones beside a middling Max - Min", {{1, 1, 1, 2, 3}, 2}, {{CellOf(kFree, kMin), 8}, {CellOf(kFree, kMax), 28}},
       freeOnes, {3, 2, false}},
      {"free Sixes: a pair is worth aiming at", {{6, 6, 1, 2, 3}, 1}, {}, CellOf(kFree, kSixes), {12, 1, false}},
      {"free Sixes: the bonus within reach",
       {{6, 6, 1, 2, 3}, 1},
       {{freeOnes, 4}, {CellOf(kFree, kTwos), 8}, {CellOf(kFree, kThrees), 12}, {CellOf(kFree, kFours), 16},
        {CellOf(kFree, kFives), 10}},
       CellOf(kFree, kSixes),
       {12, 2, true}},
      {"bottom-up Fours wait for the top-down Sixes", {{4, 4, 1, 2, 3}, 1}, BottomUpAfter(kFours),
       CellOf(kBottomUp, kFours), {8, kNotConsidered, false}},
      {"free Fours: a single 4 with throws left is not considered", {{4, 1, 2, 5, 6}, 2}, {},
       CellOf(kFree, kFours), {4, kNotConsidered, false}},
      {"free Fours: one 4 at the last throw", {{4, 1, 2, 5, 6}, 3}, {}, CellOf(kFree, kFours), {4, 0, false}},
      {"top-down Min: a low sum may be written", {{1, 2, 3, 4, 5}, 1}, TopDownBefore(kMin), CellOf(kTopDown, kMin),
       {15, 1, true}},
      {"free Min below 11 is good", {{1, 1, 2, 3, 3}, 1}, {}, CellOf(kFree, kMin), {10, 2, true}},
      {"free Max waits for the top-down Triple or a small free Ones", {{6, 6, 5, 4, 2}, 1}, {}, CellOf(kFree, kMax),
       {23, 0, false}},
      {"free Max once the free Ones holds 2", {{6, 6, 5, 4, 2}, 1}, {{freeOnes, 2}}, CellOf(kFree, kMax), {23, 1, true}},
      {"free Max at the last throw beside a free Ones of 4", {{6, 6, 5, 4, 2}, 3},
       [] {
         // The top-down column is filled through the Triple and the free Ones then added, which
         // takes a small function inside the list of cases. The value is the sum of the dice: 6 +
         // 6 + 5 + 4 + 2 = 23.
         auto cells = TopDownBefore(kTriple + 1);
         cells.push_back({CellOf(kFree, kOnes), 4});
         return cells;
       }(),
       CellOf(kFree, kMax), {23, 0, true}},
      {"a person may write Min", {{6, 6, 6, 6, 6}, 1, 3, "H"}, {}, CellOf(kFree, kMin), {30, 0, true}},
      {"free Triple of 2s is only possible", {{2, 2, 2, 5, 6}, 1}, {}, CellOf(kFree, kTriple), {16, 0, true}},
      {"free Full below 31 is worth aiming at", {{1, 1, 1, 2, 2}, 1}, {}, CellOf(kFree, kFull), {27, 1, true}},
      {"two pairs aim at the Full", {{3, 3, 5, 5, 6}, 1}, {}, CellOf(kFree, kFull), {0, 1, false}},
      {"two pairs at the last throw", {{3, 3, 5, 5, 6}, 3}, {}, CellOf(kFree, kFull), {0, 0, false}},
      {"2 to 5 without an end at the first throw", {{2, 3, 4, 5, 5}, 1}, {}, CellOf(kFree, kStraight), {0, 2, false}},
      {"announced Straight short of an end, the free Poker open", {{2, 3, 4, 5, 5}, 1}, {},
       CellOf(kAnnounced, kStraight), {0, 0, false}, true},
      {"announced Straight short of an end, the free Poker written", {{2, 3, 4, 5, 5}, 1},
       {{CellOf(kFree, kPoker), 0}}, CellOf(kAnnounced, kStraight), {0, 2, false}, true},
      {"bottom-up Poker: a lower pair overwrites the triple", {{6, 6, 6, 2, 2}, 1}, BottomUpAfter(kPoker),
       CellOf(kBottomUp, kPoker), {0, 1, false}},
      {"free Poker: a triple is good", {{6, 6, 6, 2, 2}, 1}, {}, CellOf(kFree, kPoker), {0, 2, false}},
      {"free Yamb: four of a kind with throws left", {{3, 3, 3, 3, 1}, 1}, {}, CellOf(kFree, kYamb), {0, 1, false}},
      {"free Yamb: four of a kind at the last throw", {{3, 3, 3, 3, 1}, 3}, {}, CellOf(kFree, kYamb), {0, 0, false}},
      {"six dice judge Min by a higher sum", {{1, 2, 2, 3, 3, 1}, 1, 2}, {}, CellOf(kFree, kMin), {12, 2, true}},
  };
  for (const RatingCase& c : cases) {
    YambGame game = TableWith(c.table);
    // One call for each cell, in the listed order, so that an ordered column is filled as it would
    // be in play.
    for (auto [cell, value] : c.written) WriteByHand(game, 1, {{cell, value}});
    // The second argument is the announced cell, or kNoCell for none. The announced Straight cases
    // pass their own cell, and with the same dice are rated 0 while the free Poker is open and 2
    // once it is written.
    const CellRating r = game.RateCell(c.cell, c.asAnnounced ? c.cell : kNoCell);
    EXPECT_EQ(r.value, c.expected.value) << c.what;
    // Compared as ints, so that a failure prints the classes as numbers.
    EXPECT_EQ(int(r.cls), int(c.expected.cls)) << c.what;
    EXPECT_EQ(r.writeFlag, c.expected.writeFlag) << c.what;
  }
}

}  // namespace

}  // namespace yamb
