// Every shipped Vessaro level keeps the level rules, and its path, clicked through the game's own
// move rule, eats a piece at every click and solves the level with its last.
#include "games/levels/vessaro/vessaro_rules.h"
#include "support/level_witnesses.h"

#include <gtest/gtest.h>

namespace vessaro {
namespace {

using shell::Effects;

// A level's path as clicks "x,y", each eating the piece there.
std::string Witness(const std::string& level) {
  std::string moves;
  for (Square s : PathCells(ReadPathLevel(level))) moves += std::to_string(s.x) + "," + std::to_string(s.y) + " ";
  return moves;
}

TEST(VessaroLevels, EveryLevelIsSoundAndSolvedByItsPath) {
  EXPECT_EQ(VessaroLevels()[2], "4,2,9,0,0,6,7,1,1,8,8,2,3");
  std::vector<std::string> witnesses;
  std::size_t before = 0;
  for (const std::string& level : VessaroLevels()) {
    witnesses.push_back(Witness(level));
    const std::size_t steps = ReadPathLevel(level).steps.size();
    EXPECT_GE(steps, before) << level << " is shorter than the level before";
    before = steps;
  }
  VessaroGame game;
  EXPECT_TRUE(shell_test::WitnessesSolveEveryLevel<VessaroGame>(
      game, witnesses,
      {.validate = [](const VessaroGame&, int level) { return CheckPathLevel(VessaroLevels()[static_cast<std::size_t>(level - 1)]); },
       .play = [](VessaroGame& g, const std::string& cell) {
         return g.click(std::stoi(cell), std::stoi(cell.substr(cell.find(',') + 1)));
       }}));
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
