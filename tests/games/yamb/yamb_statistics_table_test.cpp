// What the statistics panel shows of the records: the player rows' texts and the totals of the
// computer and of people.
#include "games/yamb/yamb/yamb_statistics_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace yamb {

// Folds player records by their letter, C into totals[0] and H into totals[1], and turns rows into
// the panel's texts. Tries, wins and bands add up, max and min keep the extremes, and the average
// is weighted by tries. The texts drop the fraction of averages and percentages instead of
// rounding.
TEST(StatisticsTable, TwoPeopleAndOneComputerFoldIntoTheirTotals) {
  StatRow ann{"Ann", 'H', 1000.5, 1150, 4, 3, 880, {1, 2, 0, 1}};
  StatRow bo{"Bo", 'H', 950.25, 1010, 2, 0, 900, {0, 1, 1, 0}};
  StatRow robo{"Robo", 'C', 1012.75, 1120, 3, 1, 990, {1, 2, 0, 0}};
  const std::array<StatRow, 2> totals = FoldTotals({ann, robo, bo});

  const StatRow& people = totals[1];
  // Ann's 4 tries weigh twice as much as Bo's 2: (4002 + 1900.5) / 6 = 983.75, shown below as 983.
  EXPECT_DOUBLE_EQ(people.average, (1000.5 * 4 + 950.25 * 2) / 6);
  EXPECT_EQ(people.max, 1150);
  EXPECT_EQ(people.min, 880);
  EXPECT_EQ(people.tries, 6);
  EXPECT_EQ(people.won, 3);
  EXPECT_EQ(people.bands, (std::array<int, 4>{1, 3, 1, 1}));
  // The last four texts are each band's share of the tries: 1 of 6 is 16%, 3 of 6 is 50%.
  EXPECT_EQ(ShownTotalsRow("People", people),
            (std::vector<std::string>{"People", "983", "1150", "6", "3", "880", "1", "3", "1", "1", "16%", "50%", "16%", "16%"}));

  const StatRow& computer = totals[0];
  EXPECT_EQ(ShownTotalsRow("Computer", computer),
            (std::vector<std::string>{"Computer", "1012", "1120", "3", "1", "990", "1", "2", "0", "0", "33%", "66%", "0%", "0%"}));
}

TEST(StatisticsTable, AKindWithoutRowsShowsZeros) {
  const std::array<StatRow, 2> totals = FoldTotals({{"Ann", 'H', 1000, 1000, 1, 1, 1000, {0, 1, 0, 0}}});
  EXPECT_EQ(ShownTotalsRow("Computer", totals[0]),
            (std::vector<std::string>{"Computer", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0%", "0%", "0%", "0%"}));
  EXPECT_EQ(FoldTotals({})[1].tries, 0);
  // Counts as large as a file may hold stop at the largest, never wrap round.
  constexpr int kMost = std::numeric_limits<int>::max();
  // Two such rows would add up to twice the largest int. Tries and band both stop at kMost, so the
  // share still comes out as 100%.
  const StatRow huge{"Big", 'C', 1000, 1000, kMost, kMost, 1000, {0, kMost, 0, 0}};
  const StatRow computer = FoldTotals({huge, huge})[0];
  EXPECT_EQ(computer.tries, kMost);
  EXPECT_EQ(computer.bands[1], kMost);
  EXPECT_EQ(PercentText(computer.bands[1], computer.tries), "100%");
}

TEST(StatisticsTable, APlayerRowShowsAWholeAverageAndTheShares) {
  const StatRow row{"Ann", 'H', 1012.3333333333333, 1100, 3, 2, 950, {1, 1, 1, 0}};
  EXPECT_EQ(ShownStatisticsRow(row), (std::vector<std::string>{"Ann", "H", "1012", "1100", "3", "2", "950", "1", "1", "1",
                                                                "0", "33%", "33%", "33%", "0%"}));
  // With no tries there is nothing to divide by, and the share is 0%.
  EXPECT_EQ(PercentText(1, 0), "0%");
  EXPECT_EQ(PercentText(2, 3), "66%") << "the whole part, not the nearest";
}

}  // namespace yamb
