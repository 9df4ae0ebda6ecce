// Dravolin's rules: the quarter turns of each circle, which circle a click turns by its quarter
// of the board and its button, both goals winning, New Game alternating them, and the deal
// being one the turns can solve.
#include "games/rotation/dravolin/dravolin_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/games/rotation/turn_group_support.h"

namespace dravolin {
namespace {

Parts Numbered() {
  Parts parts{};
  for (int i = 0; i < kParts; ++i) parts[static_cast<std::size_t>(i)] = i;
  return parts;
}

TEST(DravolinRules, AQuarterTurnMovesTheCirclesFourPartsAndFourRestoreIt) {
  struct Case {
    int turn;
    Parts after;
  };
  const std::vector<Case> cases = {
      {0, {1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11}},
      {1, {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
      {2, {0, 1, 2, 4, 5, 6, 3, 7, 8, 9, 10, 11}},
      {5, {0, 1, 2, 3, 4, 5, 9, 6, 7, 8, 10, 11}},
      {6, {9, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    Parts parts = Numbered();
    TurnCircle(parts, c.turn);
    EXPECT_EQ(parts, c.after);
    for (int k = 0; k < 3; ++k) TurnCircle(parts, c.turn);
    EXPECT_EQ(parts, Numbered());
  }
}

TEST(DravolinRules, TheQuarterOfTheBoardAndTheButtonChooseTheTurn) {
  struct Case {
    double x, y;
    int button;
    int turn;
  };
  const std::vector<Case> cases = {
      {95, 50, 1, 0},     // part 3, left of the middle: the top-left circle
      {101, 50, 1, 2},    // part 3, right of it: the top-right circle
      {101, 50, 2, 3},
      {66, 116, 2, 7},    // the bottom-left centre
      {130, 116, 1, 4},
      {98, 50, 1, -1},    // on the middle line
      {80, 84, 1, -1},
      {24, 150, 1, -1},   // a corner outside every circle
      {172, 8, 2, -1},
      {60, 50, 4, -1},    // the middle button
  };
  for (const Case& c : cases) EXPECT_EQ(CircleAt(c.x, c.y, c.button), c.turn) << c.x << "," << c.y;
}

TEST(DravolinRules, TheQuarterTurnsReachEveryArrangementSoEveryDealCanBeSolved) {
  const auto turns = rotation_test::TurnsOf(TurnCircle, {0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(rotation_test::TurnsReachEveryArrangement(turns, kParts));
  shell::RandomSource random(21u);
  DravolinGame game(random);
  game.pressContinue();
  Parts sorted = game.partColor();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, goalOne) << "three parts of each colour";
  EXPECT_TRUE(game.inPlay());
}

TEST(DravolinRules, EitherGoalWinsAndNewGameThenShowsTheOther) {
  for (const Parts& goal : {goalOne, goalTwo}) {
    SCOPED_TRACE(WhichGoal(goal));
    shell::RandomSource random(4u);
    DravolinGame game(random);
    game.pressContinue();
    Parts almost = goal;
    TurnCircle(almost, 2);  // the top-right circle counterclockwise
    game.setParts(almost);
    EXPECT_TRUE(game.click(60, 60, 1).size() == 1u) << "the top-left circle turns and nothing is won";
    TurnCircle(almost, 0);
    EXPECT_EQ(game.partColor(), almost);
    game.setParts(almost);
    TurnCircle(almost, 1);
    game.click(50, 60, 2);  // undoes the top-left turn
    EXPECT_EQ(game.click(140, 40, 2), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                                               shell::WaitingSoundEffect(shell::SND_OVATION)}));
    EXPECT_EQ(game.partColor(), goal);
    EXPECT_TRUE(game.solved());
    EXPECT_TRUE(game.click(60, 60, 1).empty()) << "no clicks after the win";
    EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
    EXPECT_EQ(game.partColor(), goal == goalOne ? goalTwo : goalOne);
    EXPECT_TRUE(game.click(60, 60, 1).empty()) << "none before Continue";
    game.newGame();
    EXPECT_EQ(game.partColor(), goal);
  }
}

TEST(DravolinRules, NewGameAfterAnUnsolvedGameShowsAGoalAtRandom) {
  std::vector<int> seen;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    shell::RandomSource random(seed);
    DravolinGame game(random);
    game.pressContinue();
    game.setParts(Numbered());
    game.newGame();
    seen.push_back(WhichGoal(game.partColor()));
    EXPECT_FALSE(game.inPlay());
  }
  EXPECT_NE(std::find(seen.begin(), seen.end(), 1), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), 2), seen.end());
}

}  // namespace
}  // namespace dravolin
