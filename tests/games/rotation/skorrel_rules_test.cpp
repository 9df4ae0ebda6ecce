// Skorrel without a window: the walled grid, seeded levels of every number played down to one
// peg by their own backward jumps, at least two pegs on every level, the same seed building
// the same board, the level commands' numbers, and drags on and off a peg's targets.
#include "games/rotation/skorrel/skorrel_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace skorrel {
namespace {

// A game whose next level start replays the seed.
SkorrelGame& Seeded(SkorrelGame& game, std::int16_t seed) {
  game.reuseLevelSeed(seed);
  return game;
}

// Counts straight from a board copy, so a start board can still be counted after the game has
// moved on from it.
int PegsOn(const JumpBoard& board) { return static_cast<int>(std::count(board.begin(), board.end(), kPeg)); }

// Gives the text of the first caption among the effects. "-" stands for no caption at all, so a
// missing caption fails a comparison with "L 31" and is not mistaken for an empty one.
std::string Caption(const Effects& effects) {
  for (const shell::Effect& e : effects)
    if (e.kind == shell::Effect::Kind::Caption) return e.text;
  return "-";
}

TEST(SkorrelLevels, SeededLevelsOfEveryNumberHoldTwoPegsOrMoreAndReplayToOne) {
  for (int level = 1; level <= kLevelCount; ++level)
    for (std::int16_t seed = 0; seed < 30; ++seed) {
      shell::RandomSource random;
      SkorrelGame game(random);
      // An item starts a block of ten levels and nextLevel() climbs within it. Level 37 is item 36
      // / 10 = 3, which opens level 31, then 36 % 10 = 6 steps up.
      game.goToLevel((level - 1) / 10);
      for (int up = 0; up < (level - 1) % 10; ++up) game.nextLevel();
      ASSERT_EQ(game.levelNumber(), level);
      // The seed is set only now because the next level start uses it up, and the climb above
      // makes several starts. The largest product, 29 * 1061 = 30769, stays within int16_t.
      Seeded(game, static_cast<std::int16_t>(seed * 1061 % 32000)).retryDifferentPositions();
      const int pegs = game.pegCount();
      ASSERT_GE(pegs, 2) << level << "/" << seed;
      // Together with the lower bound of two, this pins level 1 to exactly two pegs.
      EXPECT_LE(pegs, level + 1);
      EXPECT_FALSE(game.levelOver());
      for (int box = 0; box < kBoxCount; ++box) {
        const Place at = PlaceOf(box);
        // Places count from 1 to kGridSide in both directions. The comparison below works both
        // ways: a rim box must be a wall, and an inner box must not be one.
        const bool rim = at.x == 1 || at.y == 1 || at.x == kGridSide || at.y == kGridSide;
        EXPECT_EQ(game.board()[std::size_t(box)] == kWall, rim);
      }
      const std::vector<Jump> solution = game.madeSolution();
      // Each jump takes one peg off, so going from `pegs` down to one needs pegs - 1 jumps. A
      // level of five pegs has a solution of four.
      ASSERT_EQ(static_cast<int>(solution.size()), pegs - 1);
      Effects last;
      // The jumps are played through the same drag and drop calls a player causes. `last` is
      // overwritten by each drop, so only the closing jump's effects are compared below.
      for (const Jump& jump : solution) {
        ASSERT_TRUE(game.startDrag(Box(jump.from.x, jump.from.y)));
        last = game.drop(Box(jump.to.x, jump.to.y));
      }
      EXPECT_EQ(game.pegCount(), 1);
      EXPECT_TRUE(game.levelOver());
      EXPECT_EQ(last, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                               shell::CaptionEffect("L " + std::to_string(level) + " :-)"),
                               shell::WaitingSoundEffect(shell::SND_OVATION)}));
    }
}

TEST(SkorrelLevels, TheSameSeedBuildsTheSameBoardAndAnotherStartADifferentOne) {
  shell::RandomSource random;
  SkorrelGame game(random);
  // A fresh game's first nextLevel() lands on level 31, not on level 1.
  EXPECT_EQ(Caption(game.nextLevel()), "L 31");
  const JumpBoard first = game.board();
  const std::int16_t seed = game.levelSeed();
  // Replaying must keep the seed as well as the board, or a second replay would drift to other
  // positions.
  game.retrySamePositions();
  EXPECT_EQ(game.board(), first);
  EXPECT_EQ(game.levelSeed(), seed);
  game.retryDifferentPositions();
  EXPECT_NE(game.board(), first);
  game.retrySamePositions();
  EXPECT_NE(game.board(), first) << "the kept seed is that of the last level made";
}

TEST(SkorrelLevels, TheCommandsPickTheirLevelsAndTheLastLevelRepeats) {
  shell::RandomSource random;
  SkorrelGame game(random);
  const struct {
    int item;
    std::string caption;
  } items[] = {{0, "L 1"}, {1, "L 11"}, {2, "L 21"}, {3, "L 31"}};
  // Item n opens level 10 * n + 1. The order matters for the steps below, which count on the game
  // being left on level 31.
  for (const auto& item : items) EXPECT_EQ(Caption(game.goToLevel(item.item)), item.caption);
  // Nine steps lead from 31 to 40. The two checks after it then step on from the last level and
  // must stay there.
  for (int i = 0; i < 9; ++i) game.nextLevel();
  EXPECT_EQ(Caption(game.nextLevel()), "L 40");
  EXPECT_EQ(Caption(game.nextLevel()), "L 40");
}

TEST(SkorrelLevels, LevelOneIsTwoPegsBesideAHoleInALine) {
  for (std::int16_t seed = 0; seed < 200; ++seed) {
    shell::RandomSource random;
    SkorrelGame game(random);
    // The seed goes in before goToLevel(), since that call is the level start that replays it.
    Seeded(game, seed).goToLevel(0);
    std::vector<int> shown;
    for (int box = 0; box < kBoxCount; ++box)
      if (Shown(game.board()[std::size_t(box)])) shown.push_back(box);
    ASSERT_EQ(shown.size(), 3u) << seed;
    EXPECT_EQ(game.pegCount(), 2);
    // The boxes were gathered in rising order, so the step is positive: 1 for neighbours in a row,
    // kGridSide for a column. The next check asks for the same step again, which puts the three in
    // one straight line.
    const int step = shown[1] - shown[0];
    EXPECT_TRUE(step == 1 || step == kGridSide) << seed;
    EXPECT_EQ(shown[2] - shown[1], step) << seed;
    // With two pegs and one hole, a hole in the middle would leave no peg to jump over.
    EXPECT_NE(game.board()[std::size_t(shown[1])], kHole) << "the middle is a peg";
  }
}

TEST(SkorrelDrag, APegOnlyDragsWithAJumpAndADropOffItsTargetsChangesNothing) {
  shell::RandomSource random;
  SkorrelGame game(random);
  Seeded(game, 1234).goToLevel(1);
  const JumpBoard start = game.board();
  // The first jump of the made solution is legal on the start board, which gives a peg that can
  // drag and a hole that is its target.
  const Jump jump = game.madeSolution().front();
  const int from = Box(jump.from.x, jump.from.y), to = Box(jump.to.x, jump.to.y);
  // Holds some peg without a jump. This board may have none, so -1 skips the check below instead
  // of failing.
  int stuck = -1;
  for (int box = 0; box < kBoxCount; ++box)
    if (start[std::size_t(box)] == kPeg && game.FindJumps(box).empty()) stuck = box;
  if (stuck >= 0) {
    EXPECT_FALSE(game.startDrag(stuck));
  }
  EXPECT_FALSE(game.startDrag(to)) << "a hole does not drag";
  ASSERT_TRUE(game.startDrag(from));
  EXPECT_TRUE(game.isTarget(to));
  // Dropping the peg on its own box ends the drag, so it has to be picked up again for each
  // further try.
  EXPECT_TRUE(game.drop(from).empty());
  EXPECT_FALSE(game.isTarget(to)) << "the marks go";
  EXPECT_EQ(game.board(), start);
  ASSERT_TRUE(game.startDrag(from));
  // kBoxCount is one past the last box index and stands for a drop on no box.
  EXPECT_TRUE(game.drop(kBoxCount).empty()) << "a drop off the boxes";
  EXPECT_EQ(game.board(), start);
  // `to` would be a legal target, but the drop before it already ended the drag.
  EXPECT_TRUE(game.drop(to).empty()) << "no peg is dragged any more";
  ASSERT_TRUE(game.startDrag(from));
  // The click comes alone, with no caption or closing sound, because the level goes on after this
  // jump.
  EXPECT_EQ(game.drop(to), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.board()[std::size_t(to)], kPeg);
  EXPECT_EQ(game.board()[std::size_t(from)], kHole);
  // The jumped peg is gone while the dragged one has only moved, so the count falls by one.
  EXPECT_EQ(game.pegCount(), PegsOn(start) - 1);
}

TEST(SkorrelDrag, AJumpIntoADeadEndFrownsAndTheBoardTakesNoMoreDrags) {
  // Always taking the last jump found strands some seeded level of five on two pegs or more.
  for (std::int16_t seed = 0; seed < 200; ++seed) {
    shell::RandomSource random;
    SkorrelGame game(random);
    Seeded(game, seed).goToLevel(0);
    for (int up = 0; up < 4; ++up) game.nextLevel();
    Effects last;
    // Every successful jump removes a peg, so the loop must come to an end.
    while (!game.levelOver()) {
      int from = -1;
      Place to;
      // Later boxes overwrite earlier ones, so the jump taken is the last one of the last box that
      // has any. While the level is not over, at least one must exist.
      for (int box = 0; box < kBoxCount; ++box)
        if (!game.FindJumps(box).empty()) {
          from = box;
          to = game.FindJumps(box).back();
        }
      ASSERT_GE(from, 0);
      ASSERT_TRUE(game.startDrag(from));
      last = game.drop(Box(to.x, to.y));
    }
    // This play happened to solve the level, so it shows no dead end and the next seed is tried.
    if (game.pegCount() == 1) continue;
    EXPECT_EQ(last, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("L 5 :-("),
                             shell::WaitingSoundEffect(shell::SND_OVER)}));
    for (int peg = 0; peg < kBoxCount; ++peg) EXPECT_FALSE(game.startDrag(peg));
    // One stranded board is enough. The failure below is reached only when all 200 seeds end on a
    // single peg.
    return;
  }
  FAIL() << "no level 5 strands its pegs";
}

}  // namespace
}  // namespace skorrel
