// Fifteen's rules: every deal solvable, the hint plan solving any board with every blank step
// on the board, a click sliding a whole line with one sound, and the refused clicks.
#include "games/sliding/fifteen/fifteen_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fifteen {
namespace {

using shell::Effect;

// Presses Hint until the board is solved (or far more presses than any plan needs).
int HintUntilSolved(FifteenGame& game) {
  int presses = 0;
  while (!game.solved() && presses < 20000) {
    game.hint();
    ++presses;
  }
  return presses;
}

int Sounds(const Effects& effects, int sound) {
  return static_cast<int>(std::count_if(effects.begin(), effects.end(), [sound](const Effect& e) {
    return (e.kind == Effect::Kind::SoundAndWait || e.kind == Effect::Kind::Sound) && e.value == sound;
  }));
}

bool Solvable(const std::vector<int>& cells, int n) {
  int sum = 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (std::size_t j = i + 1; j < cells.size(); ++j) sum += cells[i] > cells[j] ? 1 : 0;
  const int blank = static_cast<int>(std::find(cells.begin(), cells.end(), n * n - 1) - cells.begin());
  return (sum + (n - 1 - blank % n) + (n - 1 - blank / n)) % 2 == 0;
}

TEST(FifteenRules, HintSolvesEveryDealAtEverySizeWithEveryStepOnTheBoard) {
  for (int n = kSmallestSide; n <= kLargestSide; ++n) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      shell::RandomSource random(seed * 7919u + static_cast<std::uint32_t>(n));
      FifteenGame game(random);
      game.setBoardSize(n);
      game.newGame();
      game.pressContinue();
      std::vector<int> sorted = game.cells();
      std::sort(sorted.begin(), sorted.end());
      for (int i = 0; i < n * n; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
      ASSERT_TRUE(Solvable(game.cells(), n)) << n << " seed " << seed;
      if (game.solved()) continue;
      HintUntilSolved(game);
      ASSERT_TRUE(game.solved()) << n << " x " << n << " seed " << seed;
      ASSERT_FALSE(game.planLeftTheBoard()) << n << " x " << n << " seed " << seed;
      EXPECT_FALSE(game.hintEnabled());
    }
  }
}

TEST(FifteenRules, ASolvedTwoByTwoDealEndsAtOnceWithTheSmiley) {
  int solvedDeals = 0;
  for (std::uint32_t seed = 1; seed <= 240; ++seed) {
    shell::RandomSource random(seed);
    FifteenGame game(random);
    game.setBoardSize(2);
    game.newGame();
    const Effects effects = game.pressContinue();
    if (!game.solved()) {
      EXPECT_TRUE(effects.empty());
      continue;
    }
    ++solvedDeals;
    EXPECT_EQ(effects, (Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
    EXPECT_FALSE(game.boardEnabled());
    EXPECT_EQ(game.gameState(), 0);
  }
  // One position in twelve is the solved one.
  EXPECT_GT(solvedDeals, 8);
  EXPECT_LT(solvedDeals, 40);
}

// Positions reached by hand that lead the planner through its rarer branches.
TEST(FifteenRules, HintFromHandMadePositionsEndsSolved) {
  struct Case {
    int n;
    std::vector<int> cells;
  };
  const std::vector<Case> cases = {
      // Top rows done; the upper tile of column 0 (9) right below its home, the blank two
      // columns to its right in the bottom row.
      {4, {0, 1, 2, 3, 4, 5, 6, 7, 12, 9, 10, 11, 8, 14, 15, 13}},
      // Tile 3 of the top row's last cell just below it, with the blank away from it.
      {4, {0, 1, 2, 7, 4, 15, 6, 3, 8, 9, 10, 11, 12, 13, 14, 5}},
      // The lower tile of a column already home.
      {4, {0, 1, 2, 3, 4, 5, 6, 7, 10, 9, 8, 11, 12, 14, 15, 13}},
      {3, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Solvable(c.cells, c.n));
    FifteenGame game;
    game.setBoardSize(c.n);
    game.newGame();
    game.setPosition(c.cells);
    HintUntilSolved(game);
    EXPECT_TRUE(game.solved());
    EXPECT_FALSE(game.planLeftTheBoard());
  }
}

TEST(FifteenRules, AClickSlidesTheWholeLineWithOneSoundAndOtherClicksDoNothing) {
  FifteenGame game;
  game.newGame();
  EXPECT_TRUE(game.click(14).empty()) << "clicks wait for Continue";
  game.setPosition({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  game.setPosition({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 12, 13, 14});
  EXPECT_TRUE(game.click(12).empty()) << "the blank itself";
  EXPECT_TRUE(game.click(5).empty()) << "neither its row nor its column";
  const Effects slide = game.click(15);
  EXPECT_EQ(Sounds(slide, shell::SND_CLICK), 1);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(Sounds(slide, shell::SND_OVATION), 1);
  EXPECT_FALSE(game.boardEnabled());

  game.setPosition({15, 1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 12, 13, 14});
  EXPECT_EQ(Sounds(game.click(12), shell::SND_CLICK), 1);
  EXPECT_EQ(game.blankRow(), 3);
  EXPECT_EQ(game.cells()[0], 0);
}

TEST(FifteenRules, AClickBetweenHintsGivesThePlanUp) {
  shell::RandomSource random(5);
  FifteenGame game(random);
  game.newGame();
  game.pressContinue();
  game.hint();
  ASSERT_EQ(game.gameState(), 3);
  const int blank = game.blankRow() * 4 + game.blankCol();
  const int neighbour = blank % 4 == 0 ? blank + 1 : blank - 1;
  game.click(neighbour);
  EXPECT_EQ(game.gameState(), 1);
  EXPECT_TRUE(game.hintMoves().empty());
  HintUntilSolved(game);
  EXPECT_TRUE(game.solved());
}

TEST(FifteenRules, TheSizeChangesOnlyWhileContinueIsShown) {
  FifteenGame game;
  game.newGame();
  game.setBoardSize(7);
  EXPECT_EQ(game.boardSize(), 7);
  EXPECT_TRUE(game.solved());
  game.pressContinue();
  game.setBoardSize(3);
  EXPECT_EQ(game.boardSize(), 7);
}

}  // namespace
}  // namespace fifteen
