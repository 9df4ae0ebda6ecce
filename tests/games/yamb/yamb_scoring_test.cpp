// What the rows are worth for a throw, and the four sums under a column.
#include "games/yamb/yamb/yamb_scoring.h"

#include <gtest/gtest.h>

#include <vector>

namespace yamb {

namespace {

// Checks RowValue and SumColumn against hand-worked tables. A throw is copied into a six-slot
// Dice, counted by face with FaceCounts::Of, and the value of every row is compared. The column
// cases mark some rows as written and compare the four sums. Both tables name a row by its index,
// from 0 for Ones to 12 for Yamb.
struct RowCase {
  std::vector<int> dice;
  // Ones, Twos, Threes, Fours, Fives, Sixes, Min, Max, Triple, Full, Straight, Poker, Yamb
  std::array<int, kRows> values;
};

TEST(YambScoring, EveryRowOfAThrow) {
  // Triple pays three times its face plus 10, Full its five dice plus 20, Poker four times its
  // face plus 40 and Yamb five times its face plus 50. With 3 3 3 5 5 5 the better Full counts: 15
  // + 6 + 20 = 41. Five alike are no Full.
  const RowCase cases[] = {
      {{6, 6, 6, 6, 6}, {0, 0, 0, 0, 0, 30, 30, 30, 28, 0, 0, 64, 80}},
      {{2, 2, 3, 3, 3}, {0, 4, 9, 0, 0, 0, 13, 13, 19, 33, 0, 0, 0}},
      {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 15, 15, 0, 0, 45, 0, 0}},
      {{2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6, 20, 20, 0, 0, 50, 0, 0}},
      {{1, 1, 1, 1, 2}, {4, 2, 0, 0, 0, 0, 6, 6, 13, 0, 0, 44, 0}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 21, 21, 0, 0, 50, 0, 0}},
      {{5, 5, 5, 5, 2, 2}, {0, 4, 0, 0, 20, 0, 24, 24, 25, 39, 0, 60, 0}},
      {{6, 6, 6, 1, 1, 1}, {3, 0, 0, 0, 0, 18, 21, 21, 28, 40, 0, 0, 0}},
      {{4, 4, 4, 4, 4, 4}, {0, 0, 0, 24, 0, 0, 24, 24, 22, 0, 0, 56, 70}},
      {{3, 3, 3, 5, 5, 5}, {0, 0, 9, 0, 15, 0, 24, 24, 25, 41, 0, 0, 0}},
  };
  for (const RowCase& c : cases) {
    Dice dice{};
    for (std::size_t i = 0; i < c.dice.size(); ++i) dice[i] = c.dice[i];
    // The second argument is the index of the last die in play, not a count, so five dice pass 4
    // and the zero in the sixth slot stays out.
    const FaceCounts faces = FaceCounts::Of(dice, int(c.dice.size()) - 1);
    for (int row = 0; row < kRows; ++row)
      EXPECT_EQ(RowValue(row, faces), c.values[std::size_t(row)]) << "dice " << testing::PrintToString(c.dice)
                                                                   << ", row " << row;
  }
}

TEST(YambScoring, FiveDiceNeverCountTheSixthDiesFace) {
  const Dice dice{1, 2, 3, 4, 5, 6};
  const FaceCounts faces = FaceCounts::Of(dice, 4);
  EXPECT_EQ(RowValue(kStraight, faces), 45);
  EXPECT_EQ(RowValue(kMin, faces), 15);
  EXPECT_EQ(RowValue(kSixes, faces), 0);
}

struct ColumnCase {
  const char* what;
  std::vector<std::pair<int, int>> written;  // row, value
  ColumnSums sums;
};

TEST(YambScoring, TheSumsUnderAColumn) {
  // Sum 1 gains 30 only above 60. Sum 2 is (Max - Min) * Ones with the same bonus: (28 - 8) * 4 =
  // 80 gives 110. Sum 4 adds the other three.
  const ColumnCase cases[] = {
      {"Sum 1 of exactly 60 earns nothing", {{0, 3}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 15}}, {60, 0, 0, 60}},
      {"Sum 1 of 61 earns 30", {{0, 4}, {1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 15}}, {91, 0, 0, 91}},
      {"Sum 2 of exactly 60 earns nothing", {{0, 3}, {6, 8}, {7, 28}}, {3, 60, 0, 63}},
      {"Sum 2 above 60 earns 30", {{0, 4}, {6, 8}, {7, 28}}, {4, 110, 0, 114}},
      {"Sum 2 waits for Ones, Min and Max", {{6, 8}, {7, 28}}, {0, 0, 0, 0}},
      {"Sum 2 waits for Min", {{0, 4}, {7, 28}}, {4, 0, 0, 4}},
      {"a Min of 0 makes Sum 2 nothing", {{0, 5}, {6, 0}, {7, 30}}, {5, 0, 0, 5}},
      {"Max below Min makes Sum 2 negative", {{0, 2}, {6, 20}, {7, 10}}, {2, -20, 0, -18}},
      {"Sum 3 adds Triple to Yamb",
       {{8, 28}, {9, 40}, {10, 50}, {11, 64}, {12, 80}},
       {0, 0, 262, 262}},
  };
  for (const ColumnCase& c : cases) {
    std::array<std::int16_t, kRows> values{};
    std::array<bool, kRows> written{};
    for (auto [row, value] : c.written) {
      values[std::size_t(row)] = std::int16_t(value);
      written[std::size_t(row)] = true;
    }
    const ColumnSums s = SumColumn(values.data(), written.data());
    EXPECT_EQ(s.sum1, c.sums.sum1) << c.what;
    EXPECT_EQ(s.sum2, c.sums.sum2) << c.what;
    EXPECT_EQ(s.sum3, c.sums.sum3) << c.what;
    EXPECT_EQ(s.sum4, c.sums.sum4) << c.what;
  }
}

}  // namespace

}  // namespace yamb
