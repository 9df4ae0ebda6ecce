// Wendrik's rules without a window: the four states of a cell, which neighbours a click
// steps in each variant, four clicks giving back the board, and every scramble solved by
// playing its clicks three times more.
#include "games/tiles/wendrik/wendrik_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wendrik {
namespace {

// The cells whose state differs between two boards.
std::vector<int> Changed(const Board& a, const Board& b) {
  // Both boards must have the same side, since b is indexed by a's cell count. The walk goes up
  // through the cells, so the result comes out in ascending order and can be compared directly
  // with a list written that way.
  std::vector<int> cells;
  // Marks count as well as colours: one step on a white cell without a mark changes just its mark,
  // and a comparison of colours alone would miss it.
  for (int i = 0; i < a.cells(); ++i)
    if (a.colours[static_cast<std::size_t>(i)] != b.colours[static_cast<std::size_t>(i)] ||
        a.marks[static_cast<std::size_t>(i)] != b.marks[static_cast<std::size_t>(i)])
      cells.push_back(i);
  return cells;
}

TEST(WendrikCell, AStepGoesWhiteWhitePlusBlackBlackPlusAndBackToWhite) {
  Board board = WhiteBoard(4);
  // The state expected after each of four steps in a row on the same cell. The last entry is the
  // state the cell started from, so the cycle has length four.
  const std::pair<std::int16_t, bool> states[] = {{kWhite, true}, {kBlack, false}, {kBlack, true}, {kWhite, false}};
  for (const auto& [colour, mark] : states) {
    StepCell(board, 5);
    EXPECT_EQ(board.colours[5], colour);
    EXPECT_EQ(board.marks[5], mark);
  }
}

TEST(WendrikClick, EachVariantStepsItsNeighboursAndNeverTheCellItself) {
  struct Case {
    Variant variant;
    int cell;  // on a 4 x 4 board
    // In ascending order, as Changed returns them.
    std::vector<int> stepped;
  };
  // Cells are numbered row by row, so cell 14 is row 3, column 2. In Square it steps 9, 10, 11
  // above and 13, 15 beside it, with nothing below. Neighbours do not wrap round an edge: cell 3
  // ends its row, and 4, the next number, is not in its list.
  const Case cases[] = {
      {Variant::Cross, 0, {1, 4}},                               // a corner: two in Cross
      {Variant::Square, 0, {1, 4, 5}},                           // three in Square
      {Variant::Cross, 15, {11, 14}},
      {Variant::Square, 3, {2, 6, 7}},
      {Variant::Cross, 1, {0, 2, 5}},                            // an edge
      {Variant::Square, 1, {0, 2, 4, 5, 6}},
      {Variant::Cross, 5, {1, 4, 6, 9}},                         // inside
      {Variant::Square, 5, {0, 1, 2, 4, 6, 8, 9, 10}},
      {Variant::Square, 14, {9, 10, 11, 13, 15}},
  };
  for (const Case& c : cases) {
    const Board before = WhiteBoard(4);
    Board after = before;
    ClickEffect(after, c.cell, c.variant);
    EXPECT_EQ(Changed(before, after), c.stepped)
        << "cell " << c.cell << (c.variant == Variant::Cross ? " Cross" : " Square");
  }
}

// Each click steps the same neighbours once, so four clicks take each of them through the whole
// cycle of four states.
TEST(WendrikClick, FourClicksOnAnyCellGiveTheBoardBack) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (Variant variant : {Variant::Cross, Variant::Square}) {
      shell::RandomSource random(static_cast<std::uint32_t>(side));
      Board board = WhiteBoard(side);
      // Scrambled first, so that the clicks do not start from white cells alone.
      Scramble(board, variant, random);
      for (int cell = 0; cell < board.cells(); ++cell) {
        Board clicked = board;
        for (int i = 0; i < 4; ++i) ClickEffect(clicked, cell, variant);
        ASSERT_EQ(clicked, board) << side << "x" << side << " cell " << cell;
      }
    }
}

// A cell's state depends only on how many steps it has taken, modulo four, so the order of clicks
// does not matter. Three more of each scramble click make four, and a cell clicked twice in the
// scramble stands twice in the list and gets six more.
TEST(WendrikScramble, EveryScrambleIsUndoneByItsClicksThreeTimesMore) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (Variant variant : {Variant::Cross, Variant::Square})
      for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(testing::Message() << side << "x" << side << " seed " << seed);
        shell::RandomSource random(seed);
        Board board = WhiteBoard(side);
        const std::vector<int> clicks = Scramble(board, variant, random);
        // The length of a scramble grows with the cube of side - 1: 28 clicks for side 4, 65 for
        // side 5.
        EXPECT_EQ(static_cast<int>(clicks.size()), (side - 1) * (side - 1) * (side - 1) + 1);
        for (int cell : clicks)
          for (int i = 0; i < 3; ++i) ClickEffect(board, cell, variant);
        EXPECT_EQ(board, WhiteBoard(side));
      }
}

TEST(WendrikPlay, ADealtBoardIsPlayedToOneColourAndItsMarksAreCleared) {
  for (Variant variant : {Variant::Cross, Variant::Square}) {
    // Two sources with one seed: the first deals the game, the second repeats the deal below. A
    // number drawn from the first before newGame would make the two boards differ.
    shell::RandomSource random(11), same(11);
    WendrikGame game(random);
    game.setVariant(variant);
    game.setSide(5);
    EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
    Board expected = WhiteBoard(5);
    const std::vector<int> clicks = Scramble(expected, variant, same);
    ASSERT_EQ(game.board(), expected) << "the deal is the scramble of a white board";
    EXPECT_TRUE(game.optionsEnabled());

    int presses = 0;
    Effects last;
    // At most 65 * 3 = 195 presses. The board may become one colour earlier, and further presses
    // would then be ignored, so the presses are counted as they happen.
    for (int cell : clicks)
      for (int i = 0; i < 3 && !game.solved(); ++i) {
        last = game.press(cell);
        ++presses;
      }
    ASSERT_TRUE(game.solved());
    EXPECT_FALSE(game.optionsEnabled());
    EXPECT_EQ(game.moves(), presses);
    EXPECT_EQ(last, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK),
                             shell::CaptionEffect("M " + std::to_string(presses) + " :-)"),
                             shell::WaitingSoundEffect(shell::SND_OVATION)}));
    // Winning looks at the colours alone, so marks can still be there at the last press and have
    // to be cleared by it.
    for (int cell = 0; cell < 25; ++cell) EXPECT_FALSE(game.board().marks[static_cast<std::size_t>(cell)]);
    EXPECT_TRUE(game.press(0).empty()) << "the solved board is closed";
    EXPECT_EQ(game.moves(), presses);
  }
}

TEST(WendrikPlay, AllBlackWinsAsWellAsAllWhiteAndOnlyAfterAClick) {
  WendrikGame game;
  Board board = WhiteBoard(4);
  for (int cell = 0; cell < 16; ++cell) board.colours[static_cast<std::size_t>(cell)] = kBlack;
  board.marks[1] = board.marks[4] = true;  // a click on the corner turns these two white
  game.setBoard(board);
  // All sixteen cells are black already, yet the win is only looked for in a press.
  EXPECT_FALSE(game.solved()) << "a board laid out is not tested before the first click";
  EXPECT_EQ(game.press(0), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.board().colours[1], kWhite);

  board.marks[1] = board.marks[4] = false;
  board.marks[7] = true;
  game.setBoard(board);
  const Effects won = game.press(0);  // 1 and 4 take the mark, the board stays black
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(won.back(), shell::WaitingSoundEffect(shell::SND_OVATION));
  // Cell 7 is no neighbour of the corner, so its mark went because of the win and not because of a
  // step.
  EXPECT_FALSE(game.board().marks[7]);
  EXPECT_TRUE(game.press(99).empty());
}

}  // namespace
}  // namespace wendrik
