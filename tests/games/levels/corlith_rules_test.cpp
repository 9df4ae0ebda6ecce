// Corlith's eating on level 1 and its end, the clicks that change nothing, "Undo" walking the
// line back to the start and disabling itself, the wrap between a row's last cell and the next
// row's first, and a retry after the solve.
#include "games/levels/corlith/corlith_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlith {
namespace {

using shell::Effects;

// Comparing against the full effects of an eat that leaves the level unsolved also shows that no
// caption or ovation came with it.
const Effects kEat = {shell::SoundEffect(shell::SND_CLICK)};

// What a click or an undo must restore or leave alone, compared as a unit. The undo flag is left
// out because a refused click can change it alone, so the tests check it separately.
struct Snapshot {
  std::vector<int> types, states, history;
  int eaten;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot SnapshotOf(const CorlithGame& game) {
  Snapshot s{{}, {}, game.history(), game.eaten()};
  for (int n = 0; n < kCellCount; ++n) s.types.push_back(game.type(n)), s.states.push_back(game.state(n));
  return s;
}

// Members are built in declaration order, so random has to stay above game, which is constructed
// from it.
class CorlithRules : public ::testing::Test {
 protected:
  CorlithRules() { game.goToLevel(1); }
  shell::RandomSource random{5};
  CorlithGame game{random};
};

TEST_F(CorlithRules, LevelOneIsEatenFromRightToLeft) {
  EXPECT_EQ(game.type(47), kWhitePiece);
  EXPECT_EQ(game.state(47), kWhite);
  EXPECT_EQ(game.history(), std::vector<int>{47});
  EXPECT_FALSE(game.undoEnabled());
  for (int n : {46, 45, 44}) {
    EXPECT_EQ(game.click(n), kEat) << n;
    // The white piece moves onto the eaten cell and leaves its old one dead: eating 46 kills 47,
    // then 45 kills 46.
    EXPECT_EQ(game.type(n + 1), kDead);
    EXPECT_TRUE(game.undoEnabled());
  }
  EXPECT_EQ(game.click(43), (Effects{shell::SoundEffect(shell::SND_CLICK), shell::CaptionEffect("L 1 :-)"),
                                     shell::SoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(game.undoEnabled());
  const Snapshot solved = SnapshotOf(game);
  // White now stands on 43 and 44 is dead; 42 and 33 are its neighbours to the left and above, so
  // being next to white no longer helps once the level is solved.
  for (int n : {43, 44, 42, 33, 0}) EXPECT_TRUE(game.click(n).empty()) << n;
  EXPECT_EQ(SnapshotOf(game), solved);

  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("L 1")});
  EXPECT_FALSE(game.undoEnabled());
  EXPECT_EQ(game.type(46), kBlackPiece);
  EXPECT_EQ(game.click(46), kEat);
}

TEST_F(CorlithRules, ClicksOffTheLineChangeNothing) {
  game.click(46);
  const Snapshot was = SnapshotOf(game);
  // White is on 46 here. 36 and 47 touch it but hold nothing to eat, 44 is black but two cells
  // away, and -1 and 100 lie just outside the board's 0 to 99.
  for (int n : {0, 48, 36, 47, 46, 44, -1, 100}) {  // outside, the dead cell, the white piece, not next
    EXPECT_TRUE(game.click(n).empty()) << n;
    EXPECT_EQ(SnapshotOf(game), was) << n;
  }
}

TEST_F(CorlithRules, AFirstClickNotNextToTheWhitePieceEnablesAnUndoThatDoesNothing) {
  const Snapshot start = SnapshotOf(game);
  // 44 is black but three cells from white on 47, so nothing is eaten and only the undo flag
  // changes.
  EXPECT_TRUE(game.click(44).empty());
  EXPECT_EQ(SnapshotOf(game), start);
  EXPECT_TRUE(game.undoEnabled());
  EXPECT_TRUE(game.undo().empty());
  EXPECT_FALSE(game.undoEnabled());
  EXPECT_EQ(SnapshotOf(game), start);
}

TEST_F(CorlithRules, UndoWalksTheLineBackToTheStart) {
  for (int eats : {1, 3}) {
    // Reloading the level keeps the click that ends the first round out of the second.
    game.goToLevel(2);
    const Snapshot start = SnapshotOf(game);
    const std::vector<int> order = CorlithSolutions()[1];
    std::vector<Snapshot> before;
    for (int k = 0; k < eats; ++k) {
      before.push_back(SnapshotOf(game));
      EXPECT_EQ(game.click(order[static_cast<std::size_t>(k)]), kEat);
    }
    // before[k] was taken just before eat k, so the undos are matched newest first: after three
    // eats they must give before[2], before[1] and before[0].
    for (int k = eats - 1; k >= 0; --k) {
      EXPECT_TRUE(game.undoEnabled()) << eats << " eats, undo " << eats - k;
      game.undo();
      EXPECT_EQ(SnapshotOf(game), before[static_cast<std::size_t>(k)]) << eats << " eats, undo " << eats - k;
    }
    EXPECT_EQ(SnapshotOf(game), start);
    EXPECT_FALSE(game.undoEnabled());
    EXPECT_EQ(game.click(order[0]), kEat) << "the line goes on after the undos";
  }
}

TEST(CorlithWrap, TheLastCellOfARowAndTheFirstOfTheNextAreNeighbours) {
  shell::RandomSource random(1);
  const LevelTable pairs = {{39, 40}, {40, 39}, {49, 50}, {50, 49}, {9, 10}, {39, 41}, {39, 50}};
  // Unused levels get a filler pair so the table keeps its full kLevelCount entries.
  LevelTable table(kLevelCount, LevelCells{0, 1});
  std::copy(pairs.begin(), pairs.end(), table.begin());
  CorlithGame game(random, table);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    game.goToLevel(static_cast<int>(k) + 1);
    // The first five pairs differ by 1 across a row end. 39 to 41 differs by 2 and 39 to 50 by 11,
    // so neither is a neighbour. With a single black piece, an eat also solves the level.
    const bool wraps = k < 5;
    EXPECT_EQ(!game.click(pairs[k][1]).empty(), wraps) << pairs[k][0] << " to " << pairs[k][1];
    EXPECT_EQ(game.solved(), wraps);
  }
}

TEST(CorlithWrap, LevelEighteenEatsFrom39To40AndBack) {
  shell::RandomSource random(2);
  CorlithGame game(random);
  game.goToLevel(18);
  for (int n : CorlithSolutions()[17]) {
    // Stops before the click from 39 to 40 so that it can be checked on its own; if the stored
    // order never makes that step, the assertion after the loop fails.
    if (game.history().back() == 39 && n == 40) break;
    ASSERT_FALSE(game.click(n).empty()) << n;
  }
  ASSERT_EQ(game.history().back(), 39);
  EXPECT_EQ(game.click(40), kEat);
  game.undo();
  EXPECT_EQ(game.state(39), kWhite);
  EXPECT_EQ(game.state(40), kBlack);
}

}  // namespace
}  // namespace corlith
