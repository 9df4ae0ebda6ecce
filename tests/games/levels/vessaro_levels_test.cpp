// Every shipped Vessaro level keeps the level rules, and its path, clicked through the game's own
// move rule, eats a piece at every click and solves the level with its last.
#include "games/levels/vessaro/vessaro_rules.h"

#include <gtest/gtest.h>

namespace vessaro {
namespace {

using shell::Effects;

TEST(VessaroLevels, EveryLevelIsSoundAndSolvedByItsPath) {
  EXPECT_EQ(VessaroLevels()[2], "4,2,9,0,0,6,7,1,1,8,8,2,3");
  shell::RandomSource random(3);
  VessaroGame game(random);
  std::size_t before = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    const std::string& text = VessaroLevels()[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(CheckPathLevel(text), "") << "level " << n;
    const std::vector<Square> path = PathCells(ReadPathLevel(text));
    EXPECT_GE(path.size(), before) << "level " << n << " is shorter than the one before";
    before = path.size();
    game.goToLevel(n);
    EXPECT_EQ(game.blackCount(), static_cast<int>(path.size())) << "level " << n;
    for (std::size_t k = 0; k < path.size(); ++k) {
      const Effects effects = game.click(path[k].x, path[k].y);
      ASSERT_FALSE(effects.empty()) << "level " << n << " step " << k + 1;
      EXPECT_EQ(game.solved(), k + 1 == path.size()) << "level " << n << " step " << k + 1;
      if (k + 1 == path.size()) {
        EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                    shell::CaptionEffect("L " + std::to_string(n) + " :-)"),
                                    shell::WaitingSoundEffect(shell::SND_OVATION)}));
      }
    }
  }
}

TEST(VessaroLevels, TheValidatorNamesTheFault) {
  const std::string steps = "6,6,6,7,7,7,2,2,2,7,7";  // 11 steps from (0, 0)
  struct Case {
    std::string text, fault;
  };
  const Case cases[] = {
      {"0,0," + steps, ""},
      {"0,0," + steps.substr(2), "10 steps"},
      {"0,0,4," + steps, "a step of 4"},
      {"0,0,12," + steps, "not single digits between commas"},
      {"0,0," + steps + ",a", "not single digits between commas"},
      {"0,0,2," + steps, "step 1 leaves the board"},
      {"0,0," + steps + ",6,3,3", "step 14 comes back to a cell"},
      {"0,0,6,2," + steps, "step 2 comes back to a cell"},  // the start
      {"8,0," + steps, "the start is off the board"},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckPathLevel(c.text), c.fault) << c.text;
}

}  // namespace
}  // namespace vessaro
