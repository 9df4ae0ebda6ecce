// Hanoi through its rules: the stacks laid on the base line, lifting only a top disc, drops
// that stack, drops that send the disc home, and the shortest solutions.
#include "games/rotation/hanoi/hanoi_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace hanoi {

namespace {

// Lifts the top disc of `from`, carries it over `to` and lets go; the drop's effects.
Effects Carry(HanoiGame& game, int from, int to) {
  // The top disc must be read before the press, because lifting takes it off `from` and lowers
  // towerHeight.
  const int top = game.towerStack(from, game.towerHeight(from));
  const DiscLine& line = game.line(top);
  // The press lands in the middle of the disc, three pixels below its line's y, and has to report
  // the lift sound and nothing else. Both tower arguments must suit the game's state: `from` needs
  // a disc on it and the game must not be solved.
  EXPECT_EQ(game.press((line.x1 + line.x2) / 2, line.y + 3), Effects{shell::SoundEffect(shell::SND_WOOSH)});
  game.moveTo(towerX[std::size_t(to)]);
  Effects effects = game.release();
  // Effects other than the request to animate the fall are handed straight to the caller, with no
  // fall to step through. A drop on a smaller disc ends here with its SND_O_NO.
  if (effects != Effects{shell::OwnEffect(kAnimateFall)}) return effects;
  // The call that returns false also moves the disc its last pixel but is not counted, hence
  // `steps + 1` below. At this point towerHeight(to) already includes the falling disc, although
  // landDisc has not been called yet.
  int steps = 0;
  while (game.fallStep()) ++steps;
  EXPECT_EQ(game.line(top).y, LevelY(game.towerHeight(to)));
  EXPECT_EQ(steps + 1, LevelY(game.towerHeight(to)) - kLiftedY) << "one pixel a step";
  return game.landDisc();
}

// The shortest way; the effects of its last drop.
Effects Solve(HanoiGame& game, int discs, int from, int to, int spare) {
  // Zero discs end the recursion with no effects, which is why the one-disc case below cannot use
  // `rest`.
  if (discs == 0) return {};
  // The smaller discs go to the spare tower, the largest of the group is carried, then the smaller
  // ones follow on top of it. Larger discs lying underneath do not disturb this, so the helper can
  // also move just the upper part of a stack.
  Solve(game, discs - 1, from, spare, to);
  const Effects carried = Carry(game, from, to);
  const Effects rest = Solve(game, discs - 1, spare, to, from);
  // With one disc the second recursion is empty and the carry itself was the last drop. With more
  // discs the last drop happened inside `rest`.
  return discs == 1 ? carried : rest;
}

// Discs are numbered by size from 1, the smallest, while levels count from 1 at the bottom. With 5
// discs, level 1 holds disc 5 and level 5 holds disc 1, which is the `count - level + 1` below.
TEST(HanoiRules, TheStackStandsOnTheBaseLineForEveryCount) {
  HanoiGame game;
  EXPECT_EQ(game.discCount(), kDefaultDiscs);
  for (int count = kMinDiscs; count <= kMaxDiscs; ++count) {
    EXPECT_EQ(game.setDiscCount(count), Effects{shell::CaptionEffect("")});
    EXPECT_EQ(game.towerHeight(1), count);
    for (int level = 1; level <= count; ++level) {
      const int disc = game.towerStack(1, level);
      EXPECT_EQ(disc, count - level + 1);
      EXPECT_EQ(game.line(disc).y, LevelY(level));
      EXPECT_EQ(game.line(disc).x2 - game.line(disc).x1, DiscWidth(disc));
      EXPECT_EQ((game.line(disc).x1 + game.line(disc).x2) / 2, towerX[1]);
    }
    for (int disc = count + 1; disc <= kMaxDiscs; ++disc) EXPECT_FALSE(game.line(disc).visible);
  }
  game.setDiscCount(3);
  // Levels lie 16 pixels apart and y grows downwards: level 1 is at 120, level 2 at 104 and level
  // 3 at 88.
  EXPECT_EQ(game.line(3).y, 120);
  EXPECT_EQ(game.line(2).y, 104);
  EXPECT_EQ(game.line(1).y, 88);
  game.setDiscCount(9);
  EXPECT_EQ(game.discCount(), 3) << "a count out of range keeps the last";
}

TEST(HanoiRules, TheShortestSolutionEndsOnTowerTwoOrThree) {
  for (int count = kMinDiscs; count <= kMaxDiscs; ++count)
    for (int goal : {2, 3}) {
      HanoiGame game;
      game.setDiscCount(count);
      // Towers 2 and 3 add up to 5, so `5 - goal` is the spare one: goal 2 leaves tower 3 and goal
      // 3 leaves tower 2.
      const Effects last = Solve(game, count, 1, goal, 5 - goal);
      // Each extra disc doubles the moves and adds one, which gives 2 to the power of count, less
      // 1: 7 moves for 3 discs, 31 for 5.
      const int moves = (1 << count) - 1;
      EXPECT_EQ(last, (Effects{shell::SoundEffect(shell::SND_CLICK),
                               shell::CaptionEffect("M " + std::to_string(moves) + " :-)"),
                               shell::WaitingSoundEffect(shell::SND_OVATION)}));
      EXPECT_TRUE(game.solved());
      EXPECT_EQ(game.moveCount(), moves);
      EXPECT_EQ(game.press(towerX[std::size_t(goal)], LevelY(count)), Effects{}) << "the mouse is ignored once solved";
    }
}

TEST(HanoiRules, OnlyATopDiscLiftsAndOnlyOneAtATime) {
  HanoiGame game;
  game.setDiscCount(3);
  EXPECT_EQ(game.press(towerX[1], LevelY(1)), Effects{}) << "the bottom disc";
  EXPECT_EQ(game.press(towerX[2], LevelY(1)), Effects{}) << "an empty tower";
  // Sixteen pixels right of the tower's middle is already outside disc 1, so a press is matched
  // against the disc's own width and not the tower's whole column.
  EXPECT_EQ(game.press(towerX[1] + 16, LevelY(3)), Effects{}) << "beside the smallest disc";
  EXPECT_EQ(game.press(towerX[1], LevelY(3) + 7), Effects{shell::SoundEffect(shell::SND_WOOSH)});
  EXPECT_TRUE(game.lifted());
  EXPECT_EQ(game.line(1).y, kLiftedY);
  EXPECT_EQ(game.towerHeight(1), 2);
  // The press is aimed at disc 2, now the top of tower 1, so only the disc already in the hand can
  // be the reason for refusing it.
  EXPECT_EQ(game.press(towerX[1], LevelY(2)), Effects{}) << "a disc is already lifted";
}

TEST(HanoiRules, ThePointerChoosesTheTowerByItsBias) {
  struct Case {
    int x;
    int tower;
  };
  // The pairs sit on both sides of each border: 155 and 156 part towers 1 and 2, 307 and 308 part
  // towers 2 and 3.
  for (const Case c : {Case{0, 1}, Case{155, 1}, Case{156, 2}, Case{307, 2}, Case{308, 3}, Case{463, 3}})
    EXPECT_EQ(TowerUnder(c.x), c.tower) << c.x;
  HanoiGame game;
  game.press(towerX[1], LevelY(kDefaultDiscs));
  game.moveTo(300);
  EXPECT_EQ(game.dragTower(), 2);
  // The carried disc is centred on the tower under the pointer and does not follow the pointer
  // itself: x 300 still places it around the middle of tower 2.
  EXPECT_EQ(game.line(1).x1, towerX[2] - DiscWidth(1) / 2);
}

TEST(HanoiRules, DropsOnTheirOwnTowerOrOnASmallerDiscCountNothing) {
  HanoiGame game;
  game.setDiscCount(3);
  EXPECT_EQ(Carry(game, 1, 1), Effects{shell::SoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.moveCount(), 0);
  EXPECT_EQ(game.towerHeight(1), 3);
  // Disc 1 moves to tower 3, which leaves disc 2 on top of tower 1 for the refused drop that
  // follows.
  Carry(game, 1, 3);
  EXPECT_EQ(game.moveCount(), 1);
  EXPECT_EQ(Carry(game, 1, 3), Effects{shell::SoundEffect(shell::SND_O_NO)}) << "disc 2 on disc 1";
  EXPECT_FALSE(game.lifted());
  EXPECT_EQ(game.towerHeight(1), 2);
  EXPECT_EQ(game.towerStack(1, 2), 2);
  EXPECT_EQ(game.line(2).y, LevelY(2));
  EXPECT_EQ((game.line(2).x1 + game.line(2).x2) / 2, towerX[1]);
  EXPECT_EQ(game.moveCount(), 1);
}

TEST(HanoiRules, GatheringOnTowerOneAgainIsNoSolution) {
  HanoiGame game;
  game.setDiscCount(3);
  Solve(game, 3, 1, 2, 3);
  ASSERT_TRUE(game.solved());
  // A solved game ignores the mouse, so the towers must be laid again before more discs can be
  // carried.
  game.NewTowers();
  Solve(game, 2, 1, 2, 3);
  // Two discs go to tower 2 in three moves and come back in three, while disc 3 stays put. The
  // count of 6 also shows that NewTowers cleared the earlier 7 moves.
  Solve(game, 2, 2, 1, 3);
  EXPECT_EQ(game.towerHeight(1), 3);
  EXPECT_FALSE(game.solved());
  EXPECT_EQ(game.moveCount(), 6);
}

}  // namespace

}  // namespace hanoi
