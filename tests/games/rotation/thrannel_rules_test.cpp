// Thrannel without a window: the grouping test with the gap anywhere, a pair moved into the gap
// and back, over every row the generator can accept the search's shortest solution against a
// breadth-first search of our own, the replay grouping each row, the drawn rows, and the
// arrows and moves as the player meets them.
#include "games/rotation/thrannel/thrannel_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <vector>

namespace thrannel {
namespace {

// The fewest moves to a grouped row, found breadth first over every row the moves reach.
int FewestMoves(const Row& start) {
  // Serves both as the set of rows already met and as their distance from the start.
  std::map<Row, int> seen{{start, 0}};
  std::queue<Row> next;
  next.push(start);
  while (!next.empty()) {
    const Row row = next.front();
    next.pop();
    // Rows leave the queue in order of distance, so the first grouped one has the fewest moves. A
    // start that is already grouped gives 0.
    if (IsGrouped(row)) return seen[row];
    for (int p = 0; p < kPairCount; ++p) {
      Row moved = row;
      // The order matters: MovePair() changes `moved`, and only then is the new row looked up. A
      // pair that touches the gap or runs off the row returns a negative number and is skipped.
      if (MovePair(moved, p) < 0 || seen.count(moved)) continue;
      seen[moved] = seen[row] + 1;
      next.push(moved);
    }
  }
  // No grouped row can be reached from this start.
  return -1;
}

// Every row of six balls of `colours` colours with the gap at any of its seven places.
std::vector<Row> EveryRow(int colours) {
  std::vector<Row> rows;
  // Becomes colours to the sixth power: 64 for two colours and 729 for three. With seven gap
  // places that makes 448 and 5103 rows.
  int balls = 1;
  for (int i = 0; i < 6; ++i) balls *= colours;
  for (int gap = 0; gap < kPairCount; ++gap)
    for (int code = 0; code < balls; ++code) {
      Row row{};
      int rest = code;
      // The code is read as digits in base `colours`, lowest first, and each digit plus 1 is a
      // ball, since 0 means empty. With two colours, gap 0 and code 5, the digits 1, 0, 1, 0, 0, 0
      // give the row 0 0 2 1 2 1 1 1.
      for (int field = 0; field < kFieldCount; ++field) {
        if (field == gap || field == gap + 1) continue;
        row[std::size_t(field)] = rest % colours + 1;
        rest /= colours;
      }
      rows.push_back(row);
    }
  return rows;
}

TEST(ThrannelRow, GroupedReadsPastTheGapAndAPairMovesIntoItAndBack) {
  const struct {
    Row row;
    bool grouped;
  } rows[] = {{{1, 1, 0, 0, 1, 2, 2, 2}, true},
              {{0, 0, 1, 1, 2, 2, 3, 3}, true},
              {{1, 2, 0, 0, 1, 2, 2, 2}, false},
              {{1, 1, 2, 2, 3, 1, 0, 0}, false},
              {{1, 3, 3, 0, 0, 3, 3, 3}, true}};
  // In the first row the 1s on both sides of the gap count as one group. The fourth row fails
  // because a 1 comes back after the 2s and the 3.
  for (const auto& c : rows) EXPECT_EQ(IsGrouped(c.row), c.grouped);
  // The gap covers fields 2 and 3, so pairs 1 and 2 each touch it, and pair 7 would need a field
  // past the end. Pair 5 moves with its order kept, and the call returns 2, the place it lands on.
  // Moving pair 2 then returns 5 and restores the row.
  Row row{2, 1, 0, 0, 1, 1, 2, 2};
  EXPECT_EQ(MovePair(row, 1), -1) << "a pair with an empty field";
  EXPECT_EQ(MovePair(row, 2), -1);
  EXPECT_EQ(MovePair(row, 7), -1);
  EXPECT_EQ(MovePair(row, 5), 2);
  EXPECT_EQ(row, (Row{2, 1, 1, 2, 1, 0, 0, 2}));
  EXPECT_EQ(MovePair(row, 2), 5);
  EXPECT_EQ(row, (Row{2, 1, 0, 0, 1, 1, 2, 2}));
}

TEST(ThrannelSearch, OverEveryAcceptedRowTheShortestSolutionIsTheFewestMovesAndGroupsTheRow) {
  for (int colours = 2; colours <= 3; ++colours) {
    int accepted = 0, deepest = 0;
    for (const Row& row : EveryRow(colours)) {
      if (!AcceptedRow(row, colours)) continue;
      ++accepted;
      MovePath path{};
      const int depth = ShortestSolution(row, path);
      // Two separate searches must agree on the depth, which also covers rows where one of them
      // finds no solution.
      ASSERT_EQ(depth, FewestMoves(row));
      deepest = std::max(deepest, depth);
      Row played = row;
      // The path is checked by playing it: each move must be legal on the row left by the move
      // before.
      for (int k = 0; k < depth; ++k) ASSERT_GE(MovePair(played, path[std::size_t(k)]), 0);
      EXPECT_TRUE(IsGrouped(played));
    }
    // Without this, a test that accepts no row at all would pass the loop above unchecked.
    EXPECT_GT(accepted, 0);
    EXPECT_LE(deepest, colours == 2 ? 5 : 7) << colours;
  }
}

TEST(ThrannelSearch, TheFirstShortestSolutionInThePairsOrderIsKept) {
  // Two solutions of two moves: 3 then 6, or 5 then 0; the pair at 3 is tried first.
  MovePath path{};
  // Moving pair 3 gives 1 1 1 0 0 2 1 2, then pair 6 gives 1 1 1 1 2 2 0 0. The other way, pair 5
  // gives 1 2 1 1 1 0 0 2, then pair 0 gives 0 0 1 1 1 1 2 2.
  EXPECT_EQ(ShortestSolution({1, 0, 0, 1, 1, 2, 1, 2}, path), 2);
  EXPECT_EQ(path[0], 3);
  EXPECT_EQ(path[1], 6);
}

TEST(ThrannelRows, DrawnRowsHoldEveryColourTwiceAndAreNeverGrouped) {
  shell::RandomSource random(3);
  ThrannelGame game(random);
  for (int colours = 2; colours <= 3; ++colours) {
    game.setColorCount(colours);
    for (int i = 0; i < 40; ++i) {
      EXPECT_EQ(game.newGame(), (Effects{shell::CaptionEffect("")}));
      EXPECT_TRUE(AcceptedRow(game.fieldColor(), colours));
      EXPECT_EQ(game.startColor(), game.fieldColor());
      EXPECT_EQ(game.bestDepth(), FewestMoves(game.fieldColor()));
      EXPECT_FALSE(game.locked());
      // Stopping here unless there are exactly two empty fields keeps gap[1] below in range, as
      // the first of two can't be the last field.
      ASSERT_EQ(std::count(game.fieldColor().begin(), game.fieldColor().end(), 0), 2);
      const auto gap = std::find(game.fieldColor().begin(), game.fieldColor().end(), 0);
      EXPECT_EQ(gap[1], 0) << "the gap is two adjacent fields";
    }
  }
}

TEST(ThrannelPlay, ArrowsShowOnlyUnderTwoBallsAndAMovedPairsArrowStaysUntilAnotherIsReached) {
  ThrannelGame game;
  game.startWith({1, 2, 0, 0, 1, 2, 2, 2});
  game.pointAt(1);
  EXPECT_FALSE(game.arrowShown(1)) << "field 2 is empty";
  // Pair 2 is the gap itself, so the click gives no effects and leaves the row alone.
  EXPECT_TRUE(game.clickArrow(2).empty());
  EXPECT_EQ(game.fieldColor(), game.startColor());
  game.pointAt(4);
  EXPECT_TRUE(game.arrowShown(4));
  game.pointAt(5);
  EXPECT_FALSE(game.arrowShown(4));
  EXPECT_TRUE(game.arrowShown(5));
  // The move goes by the arrow clicked, not by the one last pointed at, which was 5. Fields 4 and
  // 5 fill the gap at 2 and 3.
  EXPECT_EQ(game.clickArrow(4), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.fieldColor(), (Row{1, 2, 1, 2, 0, 0, 2, 2}));
  EXPECT_TRUE(game.arrowShown(4)) << "the moved pair's arrow stays";
  EXPECT_TRUE(game.clickArrow(4).empty()) << "its fields are the gap now";
  // Only the one real move counts; the two refused clicks do not.
  EXPECT_EQ(game.moveCount(), 1);
  game.retry();
  EXPECT_EQ(game.fieldColor(), game.startColor());
  EXPECT_EQ(game.moveCount(), 0);
  EXPECT_FALSE(game.arrowShown(4));
}

TEST(ThrannelPlay, TheGroupedRowSmilesAndTakesNoMoreMovesAndTheReplayPlaysTheBestDepth) {
  ThrannelGame game;
  game.startWith({2, 1, 1, 0, 0, 1, 2, 2});
  ASSERT_EQ(game.bestDepth(), FewestMoves(game.startColor()));
  MovePath path = game.solutionPath();
  Effects last;
  // Each pass overwrites `last`, so the check below sees the effects of the move that groups the
  // row.
  for (int k = 0; k < game.bestDepth(); ++k) last = game.clickArrow(path[std::size_t(k)]);
  EXPECT_TRUE(IsGrouped(game.fieldColor()));
  EXPECT_EQ(last, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                           shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.locked());
  const Row grouped = game.fieldColor();
  for (int arrow = 0; arrow < kPairCount; ++arrow) EXPECT_TRUE(game.clickArrow(arrow).empty());
  EXPECT_EQ(game.fieldColor(), grouped);
  // A replay can begin from a solved row. It puts the start row back but keeps the game locked
  // against the player.
  game.beginReplay();
  EXPECT_EQ(game.fieldColor(), game.startColor());
  EXPECT_TRUE(game.locked());
  int moves = 0;
  // The replay ends by itself after its last step, so the loop counts the steps it really takes.
  while (game.replaying()) {
    game.replayStep();
    ++moves;
  }
  EXPECT_EQ(moves, game.bestDepth());
  EXPECT_EQ(game.moveCount(), game.bestDepth());
  EXPECT_TRUE(IsGrouped(game.fieldColor()));
  EXPECT_TRUE(game.locked());
}

}  // namespace
}  // namespace thrannel
