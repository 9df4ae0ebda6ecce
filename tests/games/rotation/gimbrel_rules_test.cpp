// Gimbrel's rules: the four wheel turns, the goals of both variants, the shuffle reaching only
// arrangements the wheels can solve, the win and the clicks that are ignored.
#include "games/rotation/gimbrel/gimbrel_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/games/rotation/turn_group_support.h"

namespace gimbrel {
namespace {

TEST(GimbrelRules, EachArrowTurnsItsWheelOnePlace) {
  struct Case {
    int turn;
    Pieces after;
  };
  // From the digits in order; each wheel's six places move, the rest stay.
  const std::vector<Case> cases = {
      {0, {1, 5, 2, 0, 4, 8, 6, 3, 7, 9}},
      {1, {3, 0, 2, 7, 4, 1, 6, 8, 5, 9}},
      {2, {0, 2, 6, 3, 1, 5, 9, 7, 4, 8}},
      {3, {0, 4, 1, 3, 8, 5, 2, 7, 9, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    Pieces pieces = StartPosition(kTenDigits);
    TurnWheel(pieces, c.turn);
    EXPECT_EQ(pieces, c.after);
    TurnWheel(pieces, c.turn ^ 1);
    EXPECT_EQ(pieces, StartPosition(kTenDigits));
    for (int k = 0; k < 6; ++k) TurnWheel(pieces, c.turn);
    EXPECT_EQ(pieces, StartPosition(kTenDigits)) << "six turns restore";
  }
}

TEST(GimbrelRules, TheGoalsOfBothVariants) {
  EXPECT_EQ(StartPosition(kThreeColours), (Pieces{10, 10, 10, 11, 11, 11, 11, 12, 12, 12}));
  struct Case {
    Pieces pieces;
    int variant;
    bool solved;
  };
  const std::vector<Case> cases = {
      {StartPosition(kThreeColours), kThreeColours, true},
      {StartPosition(kTenDigits), kTenDigits, true},
      {{10, 10, 10, 11, 11, 11, 11, 12, 12, 12}, kTenDigits, false},
      {{10, 10, 10, 11, 11, 12, 11, 12, 11, 12}, kThreeColours, false},
      {{10, 10, 11, 10, 11, 11, 11, 12, 12, 12}, kThreeColours, false},
      {{0, 1, 2, 3, 4, 5, 6, 7, 9, 8}, kTenDigits, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSolved(c.pieces, c.variant), c.solved);
}

TEST(GimbrelRules, TheWheelsReachEveryArrangementSoEveryShuffleCanBeSolved) {
  const auto turns = rotation_test::TurnsOf(TurnWheel, {0, 1, 2, 3});
  EXPECT_TRUE(rotation_test::TurnsReachEveryArrangement(turns, kPlaces));
  shell::RandomSource random(3u);
  GimbrelGame game(random);
  game.chooseVariant(kTenDigits);
  game.pressContinue();
  Pieces sorted = game.slotPiece();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, StartPosition(kTenDigits)) << "the shuffle only rearranges";
}

TEST(GimbrelRules, AShuffleIsNotTestedButTheFirstTurnIsAndClicksWaitForContinue) {
  shell::RandomSource random(11u);
  GimbrelGame game(random);
  game.newGame();
  EXPECT_TRUE(game.turn(0).empty()) << "before Continue";
  game.pressContinue();
  EXPECT_FALSE(game.idle());
  EXPECT_TRUE(game.chooseVariant(kTenDigits).empty()) << "no variant during play";
  EXPECT_EQ(game.variant(), kThreeColours);
  // A winning arrangement laid before the first turn is not announced until a turn and its
  // opposite come back to it.
  game.setPieces(StartPosition(kThreeColours));
  EXPECT_EQ(game.turn(2), Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.turn(3), (Effects{shell::SoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                                   shell::SoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.idle());
  EXPECT_TRUE(game.turn(0).empty()) << "after the win";
  EXPECT_EQ(game.chooseVariant(kTenDigits), Effects{}) << "Options wait for New Game";
  game.newGame();
  EXPECT_EQ(game.chooseVariant(kTenDigits), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.slotPiece(), StartPosition(kTenDigits));
}

}  // namespace
}  // namespace gimbrel
