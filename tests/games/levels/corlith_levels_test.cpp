// Every shipped Corlith level keeps the level rules (the white piece first, then the black pieces
// ascending, all on the board; 5 to 28 cells; only level 18 in both edge columns, with the cells
// where the rows wrap), a depth-first search in the game's own adjacency finds an order that eats
// every piece, and the stored orders, clicked, solve each level with their last click.
#include "games/levels/corlith/corlith_rules.h"
#include "games/levels/corlith/corlith_search.h"
#include "support/level_witnesses.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corlith {
namespace {

bool InColumn(const LevelCells& level, int column) {
  return std::any_of(level.begin(), level.end(), [&](int n) { return n % kSide == column; });
}

TEST(CorlithLevels, EveryLevelKeepsTheListRules) {
  ASSERT_EQ(CorlithLevels().size(), static_cast<std::size_t>(kLevelCount));
  EXPECT_EQ(CorlithLevels()[0], (LevelCells{47, 43, 44, 45, 46}));
  EXPECT_EQ(CorlithLevels()[1], (LevelCells{57, 32, 33, 34, 35, 42, 45, 55, 65, 66, 67}));
  std::size_t largest = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    const LevelCells& level = CorlithLevels()[static_cast<std::size_t>(n - 1)];
    ASSERT_GE(level.size(), 5u) << "level " << n;
    EXPECT_TRUE(std::is_sorted(level.begin() + 1, level.end())) << "level " << n;
    LevelCells cells = level;
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "level " << n << " repeats a cell";
    EXPECT_GE(cells.front(), 0) << "level " << n;
    EXPECT_LT(cells.back(), kCellCount) << "level " << n;
    EXPECT_EQ(InColumn(level, 0) && InColumn(level, kSide - 1), n == 18) << "level " << n;
    largest = std::max(largest, level.size());
  }
  EXPECT_EQ(CorlithLevels()[0].size(), 5u);
  EXPECT_EQ(largest, 28u);
  EXPECT_EQ(CorlithLevels()[18].size(), 28u);
  EXPECT_EQ(CorlithLevels()[19].size(), 28u);
  for (int cell : {39, 40, 49, 50}) EXPECT_TRUE(std::count(CorlithLevels()[17].begin(), CorlithLevels()[17].end(), cell)) << cell;
}

std::string Witness(const std::vector<int>& order) {
  std::string moves;
  for (int n : order) moves += std::to_string(n) + " ";
  return moves;
}

TEST(CorlithLevels, EveryLevelHasAnEatingOrderAndItsStoredOneSolvesIt) {
  std::vector<std::string> witnesses;
  for (const std::vector<int>& order : CorlithSolutions()) witnesses.push_back(Witness(order));
  CorlithGame game;
  EXPECT_TRUE(shell_test::WitnessesSolveEveryLevel<CorlithGame>(
      game, witnesses,
      {.validate = [](const CorlithGame&, int level) {
         return EatingOrder(CorlithLevels()[static_cast<std::size_t>(level - 1)]) ? "" : "no order eats every piece";
       },
       .play = [](CorlithGame& g, const std::string& cell) { return g.click(std::stoi(cell)); }}));
  // Level 18's stored order passes from the end of a row to the start of the next.
  std::vector<int> line = {CorlithLevels()[17].front()};
  line.insert(line.end(), CorlithSolutions()[17].begin(), CorlithSolutions()[17].end());
  bool wraps = false;
  for (std::size_t k = 1; k < line.size(); ++k)
    wraps = wraps || (std::abs(line[k] - line[k - 1]) == 1 && line[k] / kSide != line[k - 1] / kSide);
  EXPECT_TRUE(wraps);
}

TEST(CorlithLevels, TheSearchTellsALevelWithoutAnOrder) {
  EXPECT_EQ(EatingOrder({47, 43, 44, 45, 46}), (std::vector<int>{46, 45, 44, 43}));
  EXPECT_FALSE(EatingOrder({45, 44, 46}).has_value());      // a piece on each side
  EXPECT_EQ(EatingOrder({39, 40}), (std::vector<int>{40}));  // by the rows' wrap
}

}  // namespace
}  // namespace corlith
