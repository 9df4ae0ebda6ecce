// Trosk's rules without a window: the new boards of both variants and every size, the
// knight's moves it takes and refuses, the solved board, and every new board played home.
#include "games/board/trosk/trosk_rules.h"

#include "trosk_test_boards.h"

#include <gtest/gtest.h>

namespace trosk {
namespace {

using test::BoardOf;
using test::GoalsOf;

// The game object is driven directly here: boards are dealt from seeds or laid out by hand, and
// the effects returned by a move or a new layout are compared with the expected sounds and
// captions. Dealt boards are checked for their layout and then played to the end with drops found
// by the search in the test boards header. Fields are numbered row by row from the top left, so on
// a 4 x 4 board field 6 is the third of the second row.
Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

int Count(const TroskGame& game, Goal goal) {
  int count = 0;
  for (int c = 0; c < game.cellCount(); ++c) count += game.goal(c) == goal;
  return count;
}

// All drops are worked out before the first is played. Only the first effect of each move is
// compared, because the solving move adds a caption and an ovation after its click. If the search
// gives up, no drops are played and the unsolved board returns false.
bool PlayHome(TroskGame& game) {
  const std::vector<test::Drop> drops = test::SolveTrosk(game);
  for (const test::Drop& d : drops) EXPECT_EQ(game.move(d.from, d.to).front(), shell::WaitingSoundEffect(shell::SND_CLICK));
  return game.solved();
}

TEST(TroskBoards, BothVariantsOfEverySizeLayOutTheirKnightsAndGoalsAndArePlayedHome) {
  // Sides below 7 get five seeds each and larger ones two, as every board costs a search.
  for (Variant variant : {Variant::ExchangePositions, Variant::LineUp})
    for (int side = chesspuzzle::kSmallestSide; side <= chesspuzzle::kLargestSide; ++side)
      for (std::uint32_t seed = 1; seed <= (side < 7 ? 5u : 2u); ++seed) {
        SCOPED_TRACE(testing::Message() << side << "x" << side << ", line up " << (variant == Variant::LineUp)
                                        << ", seed " << seed);
        shell::RandomSource random(seed);
        TroskGame game(random);
        game.setSide(side);
        game.setVariant(variant);
        game.newGame();
        int white = 0, black = 0;
        for (int c = 0; c < side * side; ++c) {
          white += game.at(c) == kWhiteKnight;
          black += game.at(c) == kBlackKnight;
        }
        EXPECT_EQ(white, side);
        EXPECT_EQ(black, side);
        EXPECT_EQ(Count(game, Goal::White), side);
        EXPECT_EQ(Count(game, Goal::Black), side);
        if (variant == Variant::ExchangePositions) {
          EXPECT_EQ(game.knightsHome(), 0) << "no knight starts at home";
          // Both sides are truth values, so this holds only if goals and knights cover exactly the
          // same fields. With no knight at home, each one stands on the other colour's goal.
          for (int c = 0; c < side * side; ++c)
            EXPECT_EQ(game.goal(c) == Goal::None, game.at(c) == kEmpty) << "the goals are the knights' fields";
        } else {
          for (int column = 0; column < side; ++column) {
            // Black's goals fill the top row and White's the bottom one, which on a side of 4 is
            // fields 12 to 15.
            EXPECT_EQ(game.goal(column), Goal::Black);
            EXPECT_EQ(game.goal((side - 1) * side + column), Goal::White);
          }
        }
        EXPECT_EQ(game.moves(), 0);
        EXPECT_TRUE(PlayHome(game));
      }
}

TEST(TroskMoves, AKnightMovesOnlyByAKnightsMoveOntoAnEmptyField) {
  const chesspuzzle::Cells start = BoardOf({"w.b.", "....", ".b..", "...w"});
  // None of the moves below solves this board, so an accepted one returns the click alone.
  const Goals goals = GoalsOf({"KLL.", "....", ".K..", "...."});
  struct Case {
    int from, to;
    bool taken;
    const char* why;
  };
  const Case cases[] = {
      {0, 6, true, "two across, one down onto an empty field"},
      {15, 6, true, "one across, two up"},
      {0, 9, false, "onto the other colour's knight: no eating"},
      {0, 10, false, "a diagonal is no knight's move"},
      {15, 5, false, "a long diagonal is no knight's move"},
      {15, 14, false, "a step aside is no knight's move"},
      {2, 9, false, "onto a knight of its own colour"},
      {15, 13, false, "straight along the row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh game for each case, since an accepted move changes the board and disables the
    // options.
    TroskGame game;
    game.setBoard(4, start, goals);
    const Effects effects = game.move(c.from, c.to);
    if (!c.taken) {
      EXPECT_EQ(effects, Sound(shell::SND_O_NO));
      EXPECT_EQ(game.cells(), start);
      EXPECT_TRUE(game.optionsEnabled());
      continue;
    }
    EXPECT_EQ(effects, Sound(shell::SND_CLICK));
    EXPECT_EQ(game.at(c.to), start[static_cast<std::size_t>(c.from)]);
    EXPECT_EQ(game.at(c.from), kEmpty);
    EXPECT_FALSE(game.optionsEnabled());
  }
}

TEST(TroskSolved, EveryKnightOnItsColourSolvesTheBoardEvenAsItIsLaidOut) {
  TroskGame game;
  // Three white knights fill the bottom row; the fourth is two knight's moves from its field.
  const Goals lineUp = GoalsOf({"KKKK", "....", "....", "LLLL"});
  game.setBoard(4, BoardOf({"bbbb", "w...", "....", ".www"}), lineUp);
  // Four black knights on the top row and three white ones on the bottom row.
  EXPECT_EQ(game.knightsHome(), 7);
  // Both this move and the next have a knight's shape from field 4, so only the occupied target
  // can refuse them.
  EXPECT_EQ(game.move(4, 2), Sound(shell::SND_O_NO)) << "a black knight is in the way";
  EXPECT_EQ(game.move(4, 13), Sound(shell::SND_O_NO)) << "and so is a white one";
  EXPECT_EQ(game.move(4, 10), Sound(shell::SND_CLICK));
  EXPECT_EQ(game.move(10, 11), Sound(shell::SND_O_NO));
  EXPECT_FALSE(game.solved());
  // The caption counts just the accepted moves, 4 to 10 and 10 to 12; the three refused ones are
  // left out.
  EXPECT_EQ(game.move(10, 12), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 2 :-)"),
                                shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(game.draggable(12));

  TroskGame laidOut;
  // Laying out a board checks for the solution too. No move was made, so the count is 0 and no
  // click comes first.
  EXPECT_EQ(laidOut.setBoard(4, BoardOf({"bbbb", "....", "....", "wwww"}), lineUp),
            (Effects{shell::CaptionEffect("M 0 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(laidOut.solved());
}

}  // namespace
}  // namespace trosk
