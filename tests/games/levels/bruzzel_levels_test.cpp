// Every shipped Bruzzel level is sound, and its stored solution, replayed through the game's own
// replay rule, moves a vehicle at every step and brings the black car to the exit exactly with
// its last; a breadth-first search confirms it a shortest one, and the lengths never fall.
#include "games/levels/bruzzel/bruzzel_rules.h"
#include "games/levels/bruzzel/bruzzel_search.h"

#include <gtest/gtest.h>

namespace bruzzel {
namespace {

TEST(BruzzelLevels, EveryLevelIsSoundAndSolvedByItsShortestSolution) {
  shell::RandomSource random(1);
  BruzzelGame game(random);
  std::size_t before = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    const std::string& level = BruzzelLevels()[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(CheckLevel(level), "") << "level " << n;
    const std::vector<Cell> steps = ReadSteps(BruzzelSolutions()[static_cast<std::size_t>(n - 1)]);
    EXPECT_GE(steps.size(), before) << "level " << n << " is shorter than the one before";
    before = steps.size();

    game.goToLevel(n);
    game.showSolution();
    for (std::size_t s = 0; s < steps.size(); ++s) {
      ASSERT_TRUE(game.replaying()) << "level " << n << " step " << s;
      const std::vector<Vehicle> was = game.board().vehicles();
      game.replayStep();
      EXPECT_NE(game.board().vehicles(), was) << "level " << n << " step " << s << " moves nothing";
      EXPECT_EQ(game.board().carAtExit(), s + 1 == steps.size()) << "level " << n << " step " << s;
    }
    EXPECT_FALSE(game.replaying()) << "level " << n;
    EXPECT_EQ(ShortestSolution(ReadVehicles(level)).steps.size(), steps.size()) << "level " << n;
  }
  EXPECT_EQ(ReadSteps(BruzzelSolutions()[0]).size(), 13u);
}

TEST(BruzzelLevels, TheValidatorNamesTheFault) {
  const std::string car = "2, 3, 2, 4, ";
  const std::string five = "0, 0, 0, 1, 1, 0, 1, 1, 3, 0, 4, 0, 3, 1, 4, 1, 0, 5, 1, 5";
  struct Case {
    std::string level, fault;
  };
  const Case cases[] = {
      {car + five, ""},
      {car + "0, 0, 0, 1, 1, 0, 1, 1, 3, 0, 4, 0, 3, 1, 4, 1", "4 other vehicles"},
      {"2, 4, 2, 3, " + five, "the black car is not a vertical car in column 2 below the exit"},
      {"2, 0, 2, 1, " + five, "the black car is not a vertical car in column 2 below the exit"},
      {"1, 3, 1, 4, " + five, "the black car is not a vertical car in column 2 below the exit"},
      {car + "0, 1, 0, 0, " + five.substr(12), "vehicle 1 is not 2 or 3 cells long from its top or left end"},
      {car + "0, 0, 1, 1, " + five.substr(12), "vehicle 1 is not straight"},
      {car + "0, 0, 0, 3, " + five.substr(12), "vehicle 1 is not 2 or 3 cells long from its top or left end"},
      {car + five + ", 2, 4, 3, 4", "vehicle 6 overlaps another"},
      {car + five + ", 4, 5, 6, 5", "vehicle 6 is off the board"},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckLevel(c.level), c.fault) << c.level;
}

}  // namespace
}  // namespace bruzzel
