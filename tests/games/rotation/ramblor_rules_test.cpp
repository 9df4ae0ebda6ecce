// Ramblor's rules: what a tick does to each kind of cell, the catch rules by button, paused
// clicks, the game ending when the board fills, and the options before "Continue".
#include "games/rotation/ramblor/ramblor_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace ramblor {
namespace {

// Calls the ticks and clicks of the game directly, so no real timer runs and each test decides
// when time passes. Started takes a game through newGame and pressContinue and then clears the
// board, because Continue already performs a tick that lays pieces. Tests lay their own cells with
// setCell, act once, and judge the result by single cells, by Count over the board and by the
// returned effects.
int Count(const RamblorGame& game, int state) {
  int n = 0;
  for (int r = 0; r < game.side(); ++r)
    for (int c = 0; c < game.side(); ++c) n += game.cell(r, c) == state ? 1 : 0;
  return n;
}

// A game under way on an empty board, so that a test lays the cells it needs.
RamblorGame Started(shell::RandomSource& random, int pieces = 1) {
  RamblorGame game(random);
  game.newGame();
  // Set before Continue, whose first tick already uses it.
  game.setPiecesPerTick(pieces);
  game.pressContinue();
  // Wipes the pieces laid by the tick at Continue, so that they cannot disturb a test's counts.
  for (int r = 0; r < game.side(); ++r)
    for (int c = 0; c < game.side(); ++c) game.setCell(r, c, kEmpty);
  return game;
}

TEST(RamblorRules, ATickRemovesWhiteTurnsTheRestRedAndPlacesNewPieces) {
  shell::RandomSource random(6u);
  RamblorGame game = Started(random, 2);
  game.setCell(0, 0, kWhite);
  game.setCell(0, 1, kYellow);
  game.setCell(0, 2, kGreen);
  game.setCell(0, 3, kRed);
  EXPECT_TRUE(game.timerTick().empty());
  EXPECT_NE(game.cell(0, 0), kWhite);
  EXPECT_EQ(game.cell(0, 1), kRed);
  EXPECT_EQ(game.cell(0, 2), kRed);
  EXPECT_EQ(game.cell(0, 3), kRed);
  // The old yellow, green and red cells are the three reds. New pieces are never red, so the two
  // of this tick are counted by the other colours.
  EXPECT_EQ(Count(game, kRed), 3);
  EXPECT_EQ(Count(game, kYellow) + Count(game, kGreen) + Count(game, kWhite), 2);
}

TEST(RamblorRules, TheRightButtonCatchesGreenTheLeftYellowAndAnythingElseTurnsRed) {
  struct Case {
    int state, button;
    int after;
    bool caught, beep;
  };
  const std::vector<Case> cases = {
      {kYellow, 1, kCaught, true, false}, {kGreen, 2, kCaught, true, false}, {kYellow, 2, kRed, false, true},
      {kGreen, 1, kRed, false, true},     {kWhite, 1, kRed, false, true},    {kWhite, 2, kRed, false, true},
      {kRed, 1, kRed, false, false},      {kEmpty, 2, kEmpty, false, false},
  };
  for (const Case& c : cases) {
    // Names the failing case in the output: the tens carry the state and the last digit the
    // button.
    SCOPED_TRACE(c.state * 10 + c.button);
    shell::RandomSource random(1u);
    // A fresh game for each case, so the score can only be 0 or 1.
    RamblorGame game = Started(random);
    game.setCell(1, 2, static_cast<std::int16_t>(c.state));
    const Effects effects = game.click(1, 2, c.button);
    EXPECT_EQ(game.cell(1, 2), c.after);
    EXPECT_EQ(game.score(), c.caught ? 1 : 0);
    if (c.caught) {
      // A catch has two stages: the cell holds kCaught while the catch is shown, and finishCatch
      // then empties it.
      EXPECT_EQ(effects, (Effects{shell::CaptionEffect("S 1"), shell::SoundEffect(shell::SND_BOTTLE),
                                  shell::OwnEffect(kCaughtShown)}));
      game.finishCatch();
      EXPECT_EQ(game.cell(1, 2), kEmpty);
    } else {
      // Red and empty cells ignore a click silently; only a wrong click on a live piece beeps.
      EXPECT_EQ(effects, c.beep ? Effects{shell::BeepEffect()} : Effects{});
    }
  }
}

TEST(RamblorRules, PauseStopsTheTicksAndBeepsAtClicksAcrossNewGame) {
  shell::RandomSource random(3u);
  RamblorGame game = Started(random);
  game.setPaused(true);
  game.setCell(2, 2, kYellow);
  EXPECT_EQ(game.click(2, 2, 1), Effects{shell::BeepEffect()});
  EXPECT_EQ(game.cell(2, 2), kYellow);
  EXPECT_TRUE(game.timerTick().empty());
  EXPECT_EQ(game.cell(2, 2), kYellow) << "no tick while paused";
  // A new game does not lift the pause, which the next checks depend on.
  game.newGame();
  game.pressContinue();
  const int placed = Count(game, kYellow) + Count(game, kGreen) + Count(game, kWhite);
  EXPECT_EQ(placed, 1) << "Continue ticks once even while paused";
  game.timerTick();
  // A real tick would have turned a yellow or green piece red.
  EXPECT_EQ(Count(game, kRed), 0) << "the game stands still until Pause is taken off";
  game.setPaused(false);
  // Every cell must hold one of the five ordinary states, so the counts add up to 7 * 7 = 49.
  game.timerTick();
  EXPECT_EQ(Count(game, kRed) + Count(game, kEmpty) + Count(game, kYellow) + Count(game, kGreen) +
                Count(game, kWhite),
            49);
}

TEST(RamblorRules, ThreePiecesOnThreeByThreeFillTheBoardAtTheThirdTick) {
  shell::RandomSource random(12u);
  RamblorGame game(random);
  // The argument is one less than the side: 2 gives 3 x 3, and 11 gives 12 x 12, the largest
  // accepted.
  game.chooseDimension(2);
  EXPECT_EQ(game.side(), 3);
  EXPECT_TRUE(game.gameOver());
  game.pressContinue();
  EXPECT_FALSE(game.gameOver());
  EXPECT_TRUE(game.timerEnabled());
  // No catches; white pieces are laid yellow so that nothing leaves the board.
  auto noWhite = [&game] {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        if (game.cell(r, c) == kWhite) game.setCell(r, c, kYellow);
  };
  noWhite();
  EXPECT_TRUE(game.timerTick().empty());
  noWhite();
  EXPECT_EQ(game.timerTick(), Effects{shell::WaitingSoundEffect(shell::SND_OVER)});
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.timerEnabled());
  EXPECT_FALSE(game.boardEnabled());
  EXPECT_EQ(Count(game, kEmpty), 0);
  // Once the game is over neither clicks nor ticks have any effect, not even a beep.
  EXPECT_TRUE(game.click(0, 0, 1).empty()) << "over";
  EXPECT_TRUE(game.timerTick().empty());
}

TEST(RamblorRules, OptionsWaitForContinueAndADimensionEmptiesTheBoard) {
  shell::RandomSource random(2u);
  RamblorGame game(random);
  game.newGame();
  EXPECT_TRUE(game.continueShown());
  EXPECT_EQ(game.chooseDimension(11), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.side(), 12);
  EXPECT_TRUE(game.chooseDimension(12).empty()) << "no 13 x 13";
  game.setLongerTime(true);
  EXPECT_EQ(game.interval(), 3500);
  game.setLongerTime(false);
  EXPECT_EQ(game.interval(), 2500);
  EXPECT_EQ(game.pressContinue().front(), shell::CaptionEffect("S 0"));
  EXPECT_FALSE(game.continueShown());
  game.newGame();
  // The chosen size outlasts newGame: 12 * 12 = 144 empty cells.
  EXPECT_EQ(Count(game, kEmpty), 144);
  // Until Continue is pressed a new game counts as over, and its timer is off.
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.timerEnabled());
}

}  // namespace
}  // namespace ramblor
