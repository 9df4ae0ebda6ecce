// Nim through its rules: the deal, the count a click takes, the computer's choice at both
// levels, a whole game tree against level 2, and the captions of the end.
#include "games/rotation/nim/nim_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace nim {

namespace {

// A game started with the given options and `matches` left in one run from slot 0.
NimGame Started(int variant, int opponent, int first, shell::RandomSource& random) {
  NimGame game;
  game.Load(random);
  // The choices take effect in Continue, so they must be set before it. Variant 0 lets the taker
  // of the last match win, variant 1 makes that side lose.
  game.variantChoice = variant;
  game.opponentChoice = opponent;
  game.firstChoice = first;
  game.Continue(random);
  return game;
}

void LeaveMatches(NimGame& game, int matches) {
  // Clears the whole row first, so nothing of the deal remains beyond the new run. The side to
  // move and the options stay as they were.
  game.slotsForTests().fill(kEmpty);
  for (int i = 0; i < matches; ++i) game.slotsForTests()[std::size_t(i)] = kMatch;
}

TEST(NimRules, EveryDealStandsInTheMiddleAndANewGameChangesTheCount) {
  shell::RandomSource random(7);
  NimGame game;
  game.Load(random);
  std::set<int> seen;
  for (int deal = 0; deal < 60; ++deal) {
    const int before = game.startCount();
    EXPECT_EQ(game.NewGame(random), Effects{shell::CaptionEffect("")});
    const int n = game.startCount();
    ASSERT_GE(n, 12);
    ASSERT_LE(n, 16);
    // A new count differs from the one before it, so two equal deals never follow each other.
    EXPECT_NE(n, before);
    seen.insert(n);
    // An odd rest leaves the extra gap on the right: 13 matches start at slot 1 and end at 13, 12
    // start at 2, and both 15 and 16 start at 0.
    const int offset = (16 - n) / 2;
    for (int i = 0; i < kSlotCount; ++i)
      EXPECT_EQ(game.slotStates()[std::size_t(i)], i >= offset && i < offset + n ? kMatch : kEmpty) << n << " slot " << i;
    EXPECT_TRUE(game.continueShown());
  }
  // All the counts from 12 to 16 must turn up within the 60 deals.
  EXPECT_EQ(seen.size(), 5u);
}

TEST(NimRules, AClickCountsFromTheMoversOwnEnd) {
  shell::RandomSource random(3);
  NimGame game = Started(0, kHuman, 0, random);
  // By the centring checked above, slot 0 is empty for a deal of 14 or fewer, so the seed matters
  // to this line.
  EXPECT_EQ(game.countForClick(0), 0) << "nothing there on the own side";
  game.slotsForTests().fill(kEmpty);
  for (int i = 5; i <= 7; ++i) game.slotsForTests()[std::size_t(i)] = kMatch;
  EXPECT_EQ(game.countForClick(4), 0);
  // Slots 5 to 7 hold matches and the left side moves, so slot 6 means the matches at 5 and 6.
  EXPECT_EQ(game.countForClick(6), 2);
  EXPECT_EQ(game.countForClick(15), 3) << "right of the last match: all, when at most 3";
  game.slotsForTests()[8] = kMatch;
  EXPECT_EQ(game.countForClick(15), 0) << "four would be too many";
  // Takes slot 5 from the left and passes the turn. Slots 6 to 8 remain, now counted from the
  // right: 8 is one match and 6 is three.
  game.take(1);
  EXPECT_EQ(game.sideToMove(), kRight);
  EXPECT_EQ(game.countForClick(8), 1);
  EXPECT_EQ(game.countForClick(6), 3);
  EXPECT_EQ(game.countForClick(0), 3) << "left of the row: all three from the right";
  game.take(2);
  EXPECT_EQ(game.slotStates()[8], kEmpty);
  EXPECT_EQ(game.slotStates()[7], kEmpty);
  EXPECT_EQ(game.slotStates()[6], kMatch);
  EXPECT_EQ(game.slotStates()[5], kEmpty);
}

TEST(NimRules, LevelTwoFollowsTheModuloRuleInBothVariants) {
  const NimPlayer player;
  for (int lastLoses = 0; lastLoses <= 1; ++lastLoses)
    for (int left = 1; left <= 16; ++left) {
      SCOPED_TRACE(testing::Message() << "variant " << lastLoses << ", " << left << " left");
      // Collecting the answers over 40 seeds shows whether chance plays a part: one value means a
      // fixed choice, three mean a free one.
      std::set<int> taken;
      for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        shell::RandomSource random(seed);
        taken.insert(player.choose(left, kLevel2, lastLoses, random));
      }
      // With 7 left, the rule takes 3 and leaves 4 when the last match wins; when it loses, it
      // takes 2 and leaves 5.
      const int aim = (left - lastLoses) % 4;
      // The endgame is checked apart from the remainder. With one match left and the last one
      // losing, the remainder is 0, yet that match has to be taken.
      if (left <= 3) {
        EXPECT_EQ(taken, (std::set<int>{lastLoses == 1 && left > 1 ? left - 1 : left}));
      } else if (aim != 0) {
        EXPECT_EQ(taken, std::set<int>{aim});
      } else {
        EXPECT_EQ(taken, (std::set<int>{1, 2, 3})) << "a lost position: any count";
      }
    }
}

TEST(NimRules, LevelOneTakesAtRandomAboveThreeAndTheSameEndgame) {
  const NimPlayer player;
  std::set<int> taken;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    shell::RandomSource random(seed);
    // With 5 left, level 2 would settle on 1; level 1 spreads over all three counts.
    taken.insert(player.choose(5, kLevel1, 0, random));
  }
  EXPECT_EQ(taken, (std::set<int>{1, 2, 3}));
  shell::RandomSource random(1);
  EXPECT_EQ(player.choose(3, kLevel1, 1, random), 2);
  EXPECT_EQ(player.choose(2, kLevel1, 1, random), 1);
  EXPECT_EQ(player.choose(1, kLevel1, 1, random), 1);
  EXPECT_EQ(player.choose(3, kLevel1, 0, random), 3);
}

// Every reply of the left side, against level 2 moving from a won position: it always wins.
TEST(NimRules, LevelTwoNeverLosesAWonStartWhateverTheLeftSideDoes) {
  const NimPlayer player;
  shell::RandomSource random(11);
  for (int lastLoses = 0; lastLoses <= 1; ++lastLoses) {
    // rightWins(n): the right side to move with n left wins against every reply.
    std::function<bool(int)> rightWins = [&](int n) {
      const int c = player.choose(n, kLevel2, lastLoses, random);
      // An illegal count is treated as a loss, so the search also checks that the player keeps to
      // the rules.
      if (c < 1 || c > 3 || c > n) return false;
      const int after = n - c;
      if (after == 0) return lastLoses == 0;
      for (int reply = 1; reply <= 3 && reply <= after; ++reply) {
        if (after - reply == 0) {
          // The left side took the last match: that wins it the game in variant 0, but loses it in
          // variant 1, where the search goes on to the next reply.
          if (lastLoses == 0) return false;
          continue;
        }
        // A round removes at least two matches, so the recursion ends. From 6 in variant 0 the
        // player takes 2; the replies leave 3, 2 or 1, and it takes them all.
        if (!rightWins(after - reply)) return false;
      }
      return true;
    };
    for (int n = 1; n <= 16; ++n) {
      // The lost starts are 4, 8, 12 and 16 when the last match wins, and 1, 5, 9 and 13 when it
      // loses. Nothing is claimed about those.
      const bool won = lastLoses == 0 ? n % 4 != 0 : n % 4 != 1;
      if (won) {
        EXPECT_TRUE(rightWins(n)) << "variant " << lastLoses << ", " << n << " matches";
      }
    }
  }
}

TEST(NimRules, TheEndNamesTheWinnerWithTheSameSoundForEither) {
  struct Case {
    int variant;
    int lastTaker;
    const char* caption;
  };
  const Case cases[] = {{0, kLeft, "Left side won"}, {0, kRight, "Right side won"},
                        {1, kLeft, "Right side won"}, {1, kRight, "Left side won"}};
  for (const Case& c : cases) {
    shell::RandomSource random(5);
    // The side meant to take last also moves first, so a single take of the two remaining matches
    // ends the game.
    NimGame game = Started(c.variant, kHuman, c.lastTaker, random);
    LeaveMatches(game, 2);
    const Effects effects = game.take(2);
    EXPECT_TRUE(game.gameOver());
    // The turn caption for the other side is still written before the winner's caption, so the
    // order of the effects matters as well as their content.
    EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                                shell::CaptionEffect(c.lastTaker == kLeft ? "Right side turn" : "Left side turn"),
                                shell::CaptionEffect(c.caption), shell::WaitingSoundEffect(shell::SND_OVER)}));
    EXPECT_EQ(game.countForClick(0), 0) << "clicks refused once over";
  }
}

TEST(NimRules, ContinueSetsTheOptionsAndTheComputerMayMoveAtOnce) {
  shell::RandomSource random(9);
  NimGame game = Started(1, kLevel1, 1, random);
  EXPECT_FALSE(game.continueShown());
  EXPECT_EQ(game.lastLoses(), 1);
  EXPECT_EQ(game.sideToMove(), kRight);
  EXPECT_TRUE(game.computerToMove());
  // Continue leaves the row whole even when the computer is to move; its first take is a separate
  // step.
  EXPECT_EQ(game.matchesLeft(), game.startCount());
}

}  // namespace

}  // namespace nim
