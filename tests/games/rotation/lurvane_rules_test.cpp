// Lurvane through its rules: selecting a piece that can leave, moves along clear paths of any
// length, refused targets, the shuffle, and every shuffled board proved solvable.
#include "games/rotation/lurvane/lurvane_rules.h"
#include "reachable_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lurvane {

namespace {

// Effects are compared as whole lists, so a plain move or a refusal that also wrote a caption
// would fail against these.
const Effects kMoved{shell::WaitingSoundEffect(shell::SND_CLICK)};
const Effects kRefused{shell::WaitingSoundEffect(shell::SND_O_NO)};

// A game in play from the given position.
LurvaneGame Playing(const Position& position) {
  shell::RandomSource random(3);
  LurvaneGame game;
  game.Continue(random);
  // The position is put in after Continue, which unlocks the clicks but also shuffles; set
  // earlier, it would be lost. For the same reason the seed does not matter here.
  game.positionForTests() = position;
  return game;
}

template <class Visit>
void OneMoveAway(const Position& at, Visit visit) {
  // Tries every piece against every other node and hands over the position after each legal move.
  // A move may cover a whole path, so any positive length counts as one step.
  for (int from = 0; from < kNodes; ++from) {
    if (at[std::size_t(from)] == kEmpty) continue;
    for (int to = 0; to < kNodes; ++to)
      if (to != from && PathLength(at, from, to, from) > 0) {
        // Works on a copy, so `at` stays as it was for the remaining targets.
        Position moved = at;
        moved[std::size_t(to)] = at[std::size_t(from)];
        moved[std::size_t(from)] = kEmpty;
        visit(moved);
      }
  }
}

// Ten nodes joined as a tree need nine edges. Each edge is met once from either end, which gives
// the 18 counted below.
TEST(LurvaneRules, TheTreeHasNineEdgesBothWays) {
  int ends = 0;
  for (int node = 0; node < kNodes; ++node)
    for (int k = 0; k < 4 && neighbours[std::size_t(4 * node + k)] >= 0; ++k) {
      const int other = neighbours[std::size_t(4 * node + k)];
      const auto* first = neighbours.begin() + 4 * other;
      EXPECT_NE(std::find(first, first + 4, node), first + 4) << node << "-" << other;
      ++ends;
    }
  EXPECT_EQ(ends, 18);
  EXPECT_EQ(std::count(nodeAt.begin(), nodeAt.end(), -1), 5);
}

TEST(LurvaneRules, PathsRunOverEmptyNodesOnly) {
  struct Case {
    int from, to, length;
  };
  // From the goal: node 0's way leads through 2, which is taken.
  for (const Case c : {Case{0, 8, -1}, Case{2, 3, 1}, Case{2, 8, 3}, Case{6, 3, 3}, Case{2, 5, 3}, Case{2, 7, -1},
                       Case{7, 3, -1}, Case{9, 8, -1}, Case{6, 8, 3}, Case{2, 2, 0}})
    EXPECT_EQ(PathLength(targetPos, c.from, c.to, c.from), c.length) << c.from << "->" << c.to;
  Position open = targetPos;
  open[2] = kEmpty;
  // The black piece from node 2 goes to 5, a side branch off 4, so it keeps the piece count
  // without blocking the way from 0 to 8.
  open[5] = kBlack;
  EXPECT_EQ(PathLength(open, 0, 8, 0), 4) << "through 2, 3 and 4";
}

TEST(LurvaneRules, AMoveTravelsAWholePathAndCountsOne) {
  Position start = targetPos;
  start[2] = kEmpty;
  start[5] = kBlack;
  LurvaneGame game = Playing(start);
  // Selecting makes no sound and writes no caption, so the effects are empty.
  EXPECT_EQ(game.ClickNode(0), Effects{});
  EXPECT_EQ(game.selNode(), 0);
  EXPECT_EQ(game.ClickNode(8), kMoved);
  EXPECT_EQ(game.nodeColor()[8], kBlack);
  EXPECT_EQ(game.nodeColor()[0], kEmpty);
  // The piece went four steps, yet the count rises by one.
  EXPECT_EQ(game.moveCount(), 1);
  EXPECT_EQ(game.selNode(), -1);
}

TEST(LurvaneRules, SelectionNeedsAnEmptyNeighbourAndStaysOnARefusedTarget) {
  LurvaneGame game = Playing(targetPos);
  // In the goal position these four have no empty node beside them, so they cannot be picked up.
  for (int boxedIn : {0, 7, 1, 9}) {
    game.ClickNode(boxedIn);
    EXPECT_EQ(game.selNode(), -1) << boxedIn;
  }
  game.ClickNode(3);
  EXPECT_EQ(game.selNode(), -1) << "an empty node";
  game.ClickNode(2);
  ASSERT_EQ(game.selNode(), 2);
  for (int target : {6, 0}) {  // occupied
    // A refusal sounds but keeps the selection, so the player can try another target at once.
    EXPECT_EQ(game.ClickNode(target), kRefused);
    EXPECT_EQ(game.selNode(), 2);
  }
  game.ClickNode(2);
  EXPECT_EQ(game.selNode(), -1) << "clicked again";
  game.ClickNode(6);
  EXPECT_EQ(game.ClickNode(2), kRefused) << "another piece is not selected directly";
  EXPECT_EQ(game.selNode(), 6);

  Position blocked = targetPos;
  blocked[1] = kEmpty;
  // White moves from 1 to 4. Node 2 still has 3 free beside it and can be selected, but 4 now
  // closes the way to both 8 and 5.
  blocked[4] = kWhite;
  LurvaneGame behind = Playing(blocked);
  behind.ClickNode(2);
  for (int target : {8, 5}) {  // empty, behind the piece on node 4
    EXPECT_EQ(behind.ClickNode(target), kRefused) << target;
    EXPECT_EQ(behind.moveCount(), 0);
  }
}

TEST(LurvaneRules, ReturningToTheGoalIsSolvedWithTwoSpacesAfterTheM) {
  // Standing on the goal does not count as solved in itself; the win is noticed when a move
  // arrives there. Hence 2 goes out to 8 and comes back, in two moves.
  LurvaneGame game = Playing(targetPos);
  game.ClickNode(2);
  game.ClickNode(8);
  game.ClickNode(8);
  EXPECT_EQ(game.ClickNode(2), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M  2 :-)"),
                                        shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.locked());
  EXPECT_FALSE(game.running());
  // A locked game ignores the click altogether, without even the refusal sound.
  EXPECT_EQ(game.ClickNode(2), Effects{});
}

TEST(LurvaneRules, ClicksWaitForContinueWhichNeverDealsTheGoal) {
  LurvaneGame game;
  EXPECT_TRUE(game.continueShown());
  game.ClickNode(2);
  EXPECT_EQ(game.selNode(), -1);
  shell::RandomSource random(11);
  // One random source runs through all the deals, so they test a sequence of different shuffles.
  for (int deal = 0; deal < 200; ++deal) {
    EXPECT_EQ(game.NewGame(), Effects{shell::CaptionEffect("")});
    EXPECT_EQ(game.nodeColor(), targetPos);
    game.Continue(random);
    ASSERT_NE(game.nodeColor(), targetPos);
    EXPECT_FALSE(game.locked());
    EXPECT_EQ(game.moveCount(), 0);
    // Sorting a copy shows the stock of pieces whatever their places: four empty nodes and three
    // pieces of either colour.
    Position sorted = game.nodeColor();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Position{0, 0, 0, 0, 1, 1, 1, 2, 2, 2}));
  }
}

// The walk starts at the goal, which is enough because a move can be undone: the path just
// travelled is still empty behind the piece. The bound 59049 is 3 to the 10th, one key for each
// way to fill ten nodes with three values, and 3628800 / 864 = 4200 of them have the right pieces.
TEST(LurvaneRules, EveryArrangementOfThePiecesReachesTheGoal) {
  // 10! / (3! 3! 4!) arrangements: all are one walk from the goal, so every shuffle is solvable.
  const auto reached = rotation_test::Reachable(
      targetPos, 59049, [](const Position& p) { return rotation_test::DigitKey(p, 3); },
      [](const Position& at, auto visit) { OneMoveAway(at, visit); });
  EXPECT_EQ(reached.count, 4200u);
}

}  // namespace

}  // namespace lurvane
