// Kettrin through its rules: the rows dealt, selecting and jumping over exactly two matches,
// and the end once every match lies in a pair.
#include "games/rotation/kettrin/kettrin_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kettrin {

namespace {

KettrinGame Dealt(int matches) {
  shell::RandomSource random(1);
  KettrinGame game;
  for (int i = 0; i < 10 && game.matchTotal() != matches; ++i) game.SetUpMatches(true, random);
  EXPECT_EQ(game.matchTotal(), matches);
  return game;
}

TEST(KettrinRules, NewGameChangesTheCountAndRetryKeepsIt) {
  shell::RandomSource random(4);
  KettrinGame game;
  for (int deal = 0; deal < 30; ++deal) {
    const int before = game.matchTotal();
    EXPECT_EQ(game.SetUpMatches(true, random), Effects{shell::CaptionEffect("")});
    EXPECT_NE(game.matchTotal(), before);
    const int n = game.matchTotal();
    ASSERT_TRUE(n == 8 || n == 10 || n == 12);
    game.SetUpMatches(false, random);
    EXPECT_EQ(game.matchTotal(), n);
    for (int i = 0; i < kSlotCount; ++i)
      EXPECT_EQ(game.slotStates()[std::size_t(i)], i >= (12 - n) / 2 && i < (12 + n) / 2 ? kSingle : kEmpty);
  }
}

TEST(KettrinRules, AJumpOverTwoMatchesMakesAPair) {
  KettrinGame game = Dealt(8);  // slots 2 to 9
  EXPECT_EQ(game.ClickMatch(5), Effects{});
  EXPECT_EQ(game.shownSlots()[5], 3) << "the selected match tips";
  EXPECT_EQ(game.ClickMatch(2), Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.slotStates()[2], kPair);
  EXPECT_EQ(game.slotStates()[5], kEmpty);
  EXPECT_EQ(game.selectedSlot(), -1);
}

// Matches between the two slots, a pair counting two and empty slots none.
TEST(KettrinRules, OnlyExactlyTwoMatchesBetweenMakeAJump) {
  struct Case {
    std::vector<int> row;  // slots 0.. of the row, the rest empty
    int from, to;
    bool jumps;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, 0, 3, true},
      {{1, 1, 1}, 0, 2, false},              // one between
      {{1, 1, 1, 1, 1}, 0, 4, false},        // three between
      {{1, 0, 1, 0, 1, 1}, 0, 5, true},      // over empty slots
      {{1, 2, 1}, 0, 2, true},               // over a crossed pair
      {{1, 2, 1, 1}, 3, 0, false},           // a pair and a single: three
      {{1, 1, 1, 1}, 3, 0, true},            // to the left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " over " << c.row.size());
    KettrinGame game = Dealt(8);
    game.slotsForTests().fill(kEmpty);
    for (std::size_t i = 0; i < c.row.size(); ++i) game.slotsForTests()[i] = c.row[i];
    game.ClickMatch(c.from);
    const Effects effects = game.ClickMatch(c.to);
    EXPECT_EQ(game.selectedSlot(), -1);
    if (c.jumps) {
      EXPECT_EQ(game.slotStates()[std::size_t(c.to)], kPair);
      EXPECT_EQ(game.slotStates()[std::size_t(c.from)], kEmpty);
    } else {
      EXPECT_EQ(effects, Effects{shell::SoundEffect(shell::SND_O_NO)});
      EXPECT_EQ(game.slotStates()[std::size_t(c.to)], kSingle);
      EXPECT_EQ(game.slotStates()[std::size_t(c.from)], kSingle);
    }
  }
}

TEST(KettrinRules, ClicksOnPairsOrEmptySlotsKeepTheSelectionAndASecondClickDeselects) {
  KettrinGame game = Dealt(8);
  game.ClickMatch(5);
  game.ClickMatch(2);  // a pair in 2
  game.ClickMatch(6);
  EXPECT_EQ(game.ClickMatch(2), Effects{});
  EXPECT_EQ(game.ClickMatch(5), Effects{});
  EXPECT_EQ(game.ClickMatch(0), Effects{});
  EXPECT_EQ(game.selectedSlot(), 6);
  game.ClickMatch(6);
  EXPECT_EQ(game.selectedSlot(), -1);
}

// A depth-first search over copies of the game: the jumps that solve it, empty when none.
bool Solve(const KettrinGame& game, std::vector<std::pair<int, int>>& jumps) {
  if (game.pairsDone()) return true;
  for (int from = 0; from < kSlotCount; ++from)
    for (int to = 0; to < kSlotCount; ++to) {
      if (from == to || game.slotStates()[std::size_t(from)] != kSingle || game.slotStates()[std::size_t(to)] != kSingle) continue;
      KettrinGame next = game;
      next.ClickMatch(from);
      next.ClickMatch(to);
      if (next.slotStates()[std::size_t(to)] != kPair) continue;
      jumps.emplace_back(from, to);
      if (Solve(next, jumps)) return true;
      jumps.pop_back();
    }
  return false;
}

TEST(KettrinRules, EveryRowDealtCanBeSolvedAndTheLastJumpBringsTheSmiley) {
  for (int matches : {8, 10, 12}) {
    SCOPED_TRACE(matches);
    KettrinGame game = Dealt(matches);
    std::vector<std::pair<int, int>> jumps;
    ASSERT_TRUE(Solve(game, jumps));
    EXPECT_EQ(int(jumps.size()), matches / 2);
    Effects last;
    for (const auto& [from, to] : jumps) {
      game.ClickMatch(from);
      last = game.ClickMatch(to);
    }
    EXPECT_TRUE(game.pairsDone());
    EXPECT_EQ(last, (Effects{shell::SoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                             shell::SoundEffect(shell::SND_OVATION)}));
    EXPECT_EQ(game.ClickMatch(jumps.front().second), Effects{}) << "clicks ignored once solved";
  }
}

}  // namespace

}  // namespace kettrin
