// Mabbren's 20 shipped levels: each keeps the level rules, its stored path played click by click
// through the game solves it at the last click and not before, and the search from the bottom
// row finds a way through most under a small node cap. Levels grow harder: the stored paths of
// the last five are longer and change colour more often than those of the first five.
#include "games/levels/mabbren/mabbren_rules.h"
#include "games/levels/mabbren/mabbren_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mabbren {
namespace {

TEST(MabbrenLevels, EveryLevelKeepsTheRulesAndItsStoredPathSolvesIt) {
  const LevelTable& levels = MabbrenLevels();
  const auto& solutions = MabbrenSolutions();
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelCount));
  ASSERT_EQ(solutions.size(), static_cast<std::size_t>(kLevelCount));
  EXPECT_EQ(levels[0][9], "1111111111111111811");
  EXPECT_EQ(levels[0][kSequenceText], "14731564266344447111");
  shell::RandomSource random;
  MabbrenGame game(random);
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(CheckLevel(levels[static_cast<std::size_t>(level - 1)], level), "");
    game.goToLevel(level);
    const std::vector<int>& path = solutions[static_cast<std::size_t>(level - 1)];
    ASSERT_FALSE(path.empty());
    int changers = 0;
    for (const int cell : path) {
      ASSERT_FALSE(game.ended()) << "ended before its last click";
      changers += game.code(cell) == kChanger;
      const Effects played = game.ClickCell(cell);
      ASSERT_NE(played, Effects{shell::SoundEffect(shell::SND_O_NO)}) << "refused: " << cell;
      ASSERT_FALSE(played.empty()) << "did nothing: " << cell;
    }
    EXPECT_TRUE(game.solved());
    EXPECT_LE(changers, kUsableColours - 1);
  }
}

TEST(MabbrenLevels, TheSearchFindsAWayThroughAllButTheHardestLevels) {
  // Levels past the cap (18 to 20 as shipped) are proved by their stored paths alone.
  std::vector<int> proved;
  shell::RandomSource random;
  MabbrenGame game(random);
  for (int level = 1; level <= kLevelCount; ++level) {
    LevelTexts texts = MabbrenLevels()[static_cast<std::size_t>(level - 1)];
    ApplyPairs(texts);
    const WaySearch way = FindWayOut(BoardOf(texts), texts[kSequenceText], 20000);
    if (!way.path) continue;
    proved.push_back(level);
    game.goToLevel(level);
    for (const int cell : *way.path) game.ClickCell(cell);
    EXPECT_TRUE(game.solved()) << "level " << level;
  }
  EXPECT_GE(proved.size(), 15u);
  EXPECT_EQ(std::vector<int>(proved.begin(), proved.begin() + 5), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(MabbrenLevels, LaterLevelsHaveLongerPathsAndMoreColourChanges) {
  auto measure = [](int from, int to, bool changers) {
    int total = 0;
    for (int level = from; level <= to; ++level) {
      const LevelTexts& texts = MabbrenLevels()[static_cast<std::size_t>(level - 1)];
      const ColourBoard board = BoardOf(texts);
      const auto& path = MabbrenSolutions()[static_cast<std::size_t>(level - 1)];
      total += changers ? static_cast<int>(std::count_if(path.begin(), path.end(), [&](int cell) {
        return board[static_cast<std::size_t>(cell)] == kChanger;
      }))
                        : static_cast<int>(path.size());
    }
    return total;
  };
  EXPECT_GT(measure(16, 20, false), 2 * measure(2, 6, false));
  EXPECT_GT(measure(16, 20, true), 2 * measure(2, 6, true));
}

}  // namespace
}  // namespace mabbren
