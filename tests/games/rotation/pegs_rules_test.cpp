// Pegs without a window: the cross and its corners, the click rule (select, deselect, jump at
// once, a second peg ignored), every stored click list solving its shape to the centre, and
// seeded random starts replaying their own solution to one peg, with Retry bringing them back.
#include "games/rotation/pegs/pegs_rules.h"

#include <gtest/gtest.h>

namespace pegs {
namespace {

// Plays the game through its click rule and its replay, and checks the board after each. Cells are
// numbered row * kSide + column, so 17 is row 2, column 3, and the stored click lists use the same
// numbers. PlayAll turns such a list into clicks, whose meaning depends on the selection left by
// the click before. startShape has to come first, since it sets both the board and the shape that
// retry and the replay return to.
int PegsOf(const PegBoard& board, std::initializer_list<int> cells) {
  int pegs = 0;
  for (int cell : cells) pegs += CellAt(board, cell / kSide, cell % kSide) == kPeg;
  return pegs;
}

void PlayAll(PegsGame& game, const std::vector<int>& clicks) {
  for (int cell : clicks) game.click(cell / kSide, cell % kSide);
}

TEST(PegsBoard, TheCrossHasThirtyThreeHolesAndItsCornersReadAsOutside) {
  int holes = 0;
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column) holes += OnBoard(row, column);
  // The 7 x 7 square loses four corners of 2 x 2 and no more: 49 - 16 = 33.
  EXPECT_EQ(holes, 33);
  // A value-initialised board is all holes, so the corner readings of -1 come from CellAt and not
  // from stored cells.
  const PegBoard empty{};
  EXPECT_EQ(CellAt(empty, 0, 0), -1);
  EXPECT_EQ(CellAt(empty, 1, 5), -1);
  EXPECT_EQ(CellAt(empty, 0, 2), kHole);
  // Positions off the square must be answered with -1 as well, so that a look past the edge needs
  // no check of its own.
  EXPECT_EQ(CellAt(empty, -1, 3), -1);
  EXPECT_EQ(CellAt(empty, 3, 7), -1);
  const int pegs[] = {6, 9, 11, 17, 16, 24, 32};
  for (int shape = 0; shape < 7; ++shape) EXPECT_EQ(CountPegs(ShapeBoard(shape)), pegs[shape]) << ShapeCaption(shape);
}

TEST(PegsClickList, NumbersStandBetweenCommasAndATextWithoutOneHoldsNone) {
  EXPECT_EQ(ParseClickList("17,19,31"), (std::vector<int>{17, 19, 31}));
  // A lone number has no comma and so gives an empty list, not a list of one.
  EXPECT_EQ(ParseClickList("5"), (std::vector<int>{}));
  EXPECT_EQ(ParseClickList(""), (std::vector<int>{}));
  EXPECT_EQ(ParseClickList("4,2"), (std::vector<int>{4, 2}));
}

TEST(PegsClick, OnTheCrossAPegWithThreeJumpsIsSelectedAndOneWithOneJumpsAtOnce) {
  PegsGame game;
  game.startShape(0);
  EXPECT_TRUE(game.click(2, 3).empty());
  // One bit stands for each direction. The targets are up, left and right, and the missing 2 is
  // down, where cell 31 still holds a peg.
  EXPECT_EQ(game.selectMask(), 1 + 4 + 8);
  EXPECT_EQ(game.board()[2][3], kSelected);
  EXPECT_EQ(game.board()[0][3], kTarget);
  EXPECT_EQ(game.board()[2][1], kTarget);
  EXPECT_EQ(game.board()[2][5], kTarget);
  EXPECT_TRUE(game.click(3, 3).empty()) << "another peg is ignored while one is selected";
  EXPECT_EQ(game.selectMask(), 13);
  // The peg goes from 17 to 19 over 18, so both 17 and 18 end up empty.
  EXPECT_EQ(game.click(2, 5), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.selectMask(), 0);
  EXPECT_EQ(game.board()[0][3], kHole) << "the other targets are holes again";
  EXPECT_EQ(game.board()[2][1], kHole);
  EXPECT_EQ(PegsOf(game.board(), {17, 18}), 0);
  EXPECT_EQ(PegsOf(game.board(), {19}), 1);
  // Peg 31 can now jump only over 24 into 17, which the first jump emptied, so no selection is
  // needed.
  game.click(4, 3);
  EXPECT_EQ(game.selectMask(), 0) << "one jump is made at once";
  EXPECT_EQ(PegsOf(game.board(), {31, 24}), 0);
  EXPECT_EQ(PegsOf(game.board(), {17}), 1);
}

TEST(PegsClick, ClickingTheSelectedPegAgainDeselectsItAndAPegWithoutJumpsStaysPlain) {
  PegsGame game;
  game.startShape(0);
  game.click(2, 3);
  ASSERT_EQ(game.selectMask(), 13);
  game.click(2, 3);
  EXPECT_EQ(game.selectMask(), 0);
  // Comparing the whole board shows that the target marks are gone too, not only the selection.
  EXPECT_EQ(game.board(), ShapeBoard(0));
  // This shape has 32 pegs and a single hole, and no jump from the bottom row reaches it.
  game.startShape(6);
  EXPECT_TRUE(game.click(6, 3).empty());
  EXPECT_EQ(game.board(), ShapeBoard(6));
  EXPECT_TRUE(game.click(0, 0).empty()) << "a corner is no cell";
}

TEST(PegsSolutions, EveryStoredClickListSolvesItsShapeToTheCentre) {
  for (int shape = 0; shape < 7; ++shape) {
    PegsGame game;
    game.startShape(shape);
    PlayAll(game, game.solutionClicks(shape));
    EXPECT_EQ(CountPegs(game.board()), 1) << ShapeCaption(shape);
    EXPECT_EQ(game.board()[3][3], kPeg) << ShapeCaption(shape);
    EXPECT_TRUE(game.solved());
  }
}

TEST(PegsSolutions, SolvingByHandSmilesOnceAndTheReplayIsSilent) {
  PegsGame game;
  game.startShape(6);
  const std::vector<int>& clicks = game.solutionClicks(6);
  // The last click is held back so that the effects of the winning jump can be compared alone, in
  // their order.
  PlayAll(game, std::vector<int>(clicks.begin(), clicks.end() - 1));
  EXPECT_FALSE(game.solved());
  EXPECT_EQ(game.click(clicks.back() / kSide, clicks.back() % kSide),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  game.beginReplay();
  EXPECT_EQ(game.board(), ShapeBoard(6));
  int jumps = 0;
  while (!game.replayDone()) jumps += game.replayStep();
  // Each jump removes one peg, so going from 32 to 1 takes 31. Steps that only select a peg add
  // nothing to the sum.
  EXPECT_EQ(jumps, 31);
  EXPECT_EQ(CountPegs(game.board()), 1);
  EXPECT_FALSE(game.solved()) << "a replay announces no win";
}

TEST(PegsRandom, SeededRandomStartsReplayTheirOwnSolutionToOnePeg) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    shell::RandomSource random(seed);
    PegsGame game(random);
    game.startShape(kRandomShape);
    // A copy, because the replay changes the board and the start is compared afterwards.
    const PegBoard start = game.board();
    // Fatal, since a replay without clicks would prove nothing about this seed.
    ASSERT_GE(game.solutionClicks(kRandomShape).size(), 2u) << seed;
    EXPECT_GE(CountPegs(start), 2) << seed;
    game.beginReplay();
    EXPECT_EQ(game.board(), start) << seed;
    while (!game.replayDone()) game.replayStep();
    EXPECT_EQ(CountPegs(game.board()), 1) << seed;
    EXPECT_EQ(game.board()[3][3], kPeg) << seed;
  }
}

TEST(PegsRandom, RetryBringsBackTheSameStartAndNewGameMakesAnother) {
  shell::RandomSource random(7);
  PegsGame game(random);
  game.startShape(kRandomShape);
  const PegBoard start = game.board();
  // Copied so that the list can still be compared after retry.
  const std::vector<int> clicks = game.solutionClicks(kRandomShape);
  // Disturbs the board first, otherwise retry would have nothing to bring back.
  game.click(clicks[0] / kSide, clicks[0] % kSide);
  EXPECT_EQ(game.retry(), (Effects{shell::CaptionEffect("")}));
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(game.solutionClicks(kRandomShape), clicks);
  game.newGame();
  // The new start is drawn further along the same random source, so it differs from the first
  // while the shape index stays.
  EXPECT_NE(game.board(), start);
  EXPECT_EQ(game.shapeIndex(), kRandomShape);
  // After a random game, retry must follow the shape now chosen and not the remembered random
  // start.
  game.startShape(2);
  game.retry();
  EXPECT_EQ(game.board(), ShapeBoard(2));
}

}  // namespace
}  // namespace pegs
