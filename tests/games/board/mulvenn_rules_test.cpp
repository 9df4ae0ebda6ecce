// Mulvenn's rules without a window: the new boards of every size and option, the knight's
// moves it takes and refuses, the solved board, and every new board eaten empty.
#include "games/board/mulvenn/mulvenn_rules.h"

#include "mulvenn_test_boards.h"

#include <gtest/gtest.h>

namespace mulvenn {
namespace {

using test::BoardOf;

// Tests Mulvenn's game object directly by calling move with field numbers, counted along the rows
// from the top left. New boards of each size and option are played out with the drops NextDrops
// suggests, and fixed boards from BoardOf test single moves and the solved state. Sound builds the
// effect list of a move that does nothing but sound, so comparing with it also shows that no
// caption came along.
Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

// Plays the board through the drops of the test player; true when it ends solved.
bool PlayOut(MulvennGame& game) {
  // The number of rounds is bounded so that drops which lead nowhere end in a failure, not an
  // endless loop.
  for (int round = 0; round < 4 * game.cellCount() && !game.solved(); ++round) {
    const std::vector<test::Drop> drops = test::NextDrops(game);
    if (drops.empty()) return false;
    // Only the first effect is compared, as the drop that solves the board adds a caption and a
    // second sound.
    for (const test::Drop& d : drops) EXPECT_EQ(game.move(d.from, d.to).front(), shell::WaitingSoundEffect(shell::SND_CLICK));
  }
  return game.solved();
}

TEST(MulvennBoards, EverySizeAndOptionLaysOutItsKnightsAndIsEatenEmpty) {
  for (int side = chesspuzzle::kSmallestSide; side <= chesspuzzle::kLargestSide; ++side)
    for (int blacks = 1; blacks <= 3; ++blacks)
      for (bool empties : {false, true})
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
          SCOPED_TRACE(testing::Message() << side << "x" << side << ", " << blacks << " black, empties " << empties
                                          << ", seed " << seed);
          shell::RandomSource random(seed);
          MulvennGame game(random);
          game.setSide(side);
          game.setBlackKnights(blacks);
          game.setWithEmptyFields(empties);
          EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
          // With the option on, black knights and empty fields together make up one side's length:
          // on an 8x8 board with 2 black knights there are 6 empty fields and 64 - 2 - 6 = 56
          // white knights.
          const int emptyFields = empties ? side - blacks : 0;
          EXPECT_EQ(game.count(kBlackKnight), blacks);
          EXPECT_EQ(game.count(kEmpty), emptyFields);
          EXPECT_EQ(game.count(kWhiteKnight), side * side - blacks - emptyFields);
          EXPECT_EQ(game.moves(), 0);
          EXPECT_TRUE(game.optionsEnabled());
          EXPECT_TRUE(PlayOut(game));
          EXPECT_EQ(game.count(kBlackKnight), blacks);
        }
}

TEST(MulvennMoves, KnightsEatAndStepOnlyByAKnightsMove) {
  struct Case {
    int from, to;
    bool taken;
    const char* why;
  };
  // On this board of four columns field 9 is row 2, column 1. The refusals from 15, 14 and 4 are
  // true knight's moves, so only the colour rules can turn them down.
  const Case cases[] = {
      {0, 9, true, "the black knight eats the white one a knight's move away"},
      {0, 6, true, "two across and one down"},
      {0, 5, false, "a diagonal step is no knight's move"},
      {0, 2, false, "a straight line is no knight's move"},
      {0, 10, false, "nor is a long diagonal"},
      {15, 6, false, "a white knight never eats a white one"},
      {14, 8, false, "nor goes on a black knight"},
      {4, 10, false, "the black knight never steps to an empty field"},
      {5, 3, true, "the white knight steps to the empty field"},
      {3, 12, false, "from an empty field nothing moves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case gets a fresh game, so a move taken in one cannot change the next.
    MulvennGame game;
    const chesspuzzle::Cells start = BoardOf({"bww.", "bwww", "bw.w", "wwww"});
    game.setBoard(4, start);
    const Effects effects = game.move(c.from, c.to);
    if (!c.taken) {
      // Field 3 is the one empty starting field in the table, and a move from it is silent. A case
      // starting from another empty field would need this condition widened.
      EXPECT_EQ(effects, c.from == 3 ? Effects{} : Sound(shell::SND_O_NO));
      EXPECT_EQ(game.cells(), start);
      EXPECT_TRUE(game.optionsEnabled());
      continue;
    }
    EXPECT_EQ(effects, Sound(shell::SND_CLICK));
    EXPECT_EQ(game.at(c.to), start[static_cast<std::size_t>(c.from)]);
    EXPECT_EQ(game.at(c.from), kEmpty);
    EXPECT_EQ(game.moves(), 1);
    EXPECT_FALSE(game.optionsEnabled()) << "the options wait for the next new board";
  }
  MulvennGame game;
  game.setBoard(4, BoardOf({"bww.", "bwww", "bw.w", "wwww"}));
  EXPECT_EQ(game.move(0, 0), Effects{}) << "dropped where it began";
  EXPECT_EQ(game.moves(), 0);
}

TEST(MulvennSolved, EatingTheLastWhiteKnightShowsTheMovesAndFreezesTheBoard) {
  MulvennGame game;
  game.setBoard(4, BoardOf({"b...", "..w.", ".w..", "...."}));
  EXPECT_EQ(game.move(0, 6), Sound(shell::SND_CLICK));
  EXPECT_EQ(game.move(9, 0), Sound(shell::SND_CLICK));  // the white knight walks up beside it
  // A step to the next field is refused and not counted, which is why the caption below says 3
  // after four calls.
  EXPECT_EQ(game.move(6, 5), Sound(shell::SND_O_NO));
  EXPECT_FALSE(game.solved());
  const Effects eaten = game.move(6, 0);
  EXPECT_EQ(eaten, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 3 :-)"),
                            shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(game.draggable(0));
  // A solved board gives no effects at all, not even the refusal sound.
  EXPECT_EQ(game.move(0, 6), Effects{});
}

TEST(MulvennSolved, TheWhiteKnightsMustFirstBeEatenWhenNoFieldIsEmpty) {
  shell::RandomSource random(3);
  MulvennGame game(random);
  game.newGame();
  // No size or option is set, so the 64 fields rest on the game's defaults: eight by eight with no
  // empty fields.
  for (int from = 0; from < 64; ++from) {
    if (game.at(from) != kWhiteKnight) continue;
    for (int to = 0; to < 64; ++to) {
      if (to == from) continue;
      // Stops at the first wrong result, because a move that was taken would change the board for
      // the pairs after it.
      ASSERT_EQ(game.move(from, to), Sound(shell::SND_O_NO));
    }
  }
  EXPECT_EQ(game.moves(), 0);
}

}  // namespace
}  // namespace mulvenn
