// Mirrat's rules without a window: the deal for every "Images to collect" item, slides and
// relocations of the black field with their costs, images vanishing when their copies touch,
// and the purse's ends.
#include "games/tiles/mirrat/mirrat_rules.h"

#include "purse_solvers.h"
#include "purse_test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mirrat {
namespace {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;
using tiles::test::PurseBoardOf;
using tiles::test::CellsOf;
using tiles::test::FlagsAt;
using tiles::test::Quiet;

// Checks Mirrat's rules by comparing the exact effects a move returns and the state it leaves. A
// game gets its board from a seeded deal or from setPosition, which puts it in play without
// "Continue". A press moves the black field and returns at once, with kClick for a slide; the
// charge shown in the caption, the group check and the end of the game come from step, or from
// settle, which runs them through. So the purse caption and vanished groups are checked after
// settle, not straight after press.
const Effects kClick{WaitingSoundEffect(shell::SND_CLICK)};

TEST(MirratDeal, EveryItemDealsKCopiesOfEachImageAndKEmptyCellsOneOfThemBlack) {
  struct Case {
    int option, k, purse;
  };
  const Case cases[] = {{0, 2, 1300}, {1, 4, 1500}, {2, 5, 1200}, {3, 10, 1000},
                        {4, 20, 750}, {5, 25, 500}, {6, 50, 50}};
  for (const Case& c : cases)
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << "k " << c.k << " seed " << seed);
      shell::RandomSource random(seed);
      MirratGame game(random);
      // The option must be set before newGame, which takes the group size and the starting purse
      // from it.
      game.setOption(c.option);
      EXPECT_EQ(game.newGame(), Effects{CaptionEffect("")});
      EXPECT_EQ(game.k(), c.k);
      EXPECT_EQ(game.startPurse(), c.purse);
      EXPECT_TRUE(game.continueShown());
      EXPECT_TRUE(game.optionsEnabled());
      EXPECT_FALSE(game.playing()) << "the board waits for \"Continue\"";
      // Value 0 is the empty cell and counts as one of the 100 / k values. With k = 50 that leaves
      // a single image beside fifty empty cells; with k = 2 it is 49 images and two empty cells.
      for (int v = 0; v < 100 / c.k; ++v)
        EXPECT_EQ(CellsOf(game.board(), static_cast<std::int16_t>(v)).size(), static_cast<std::size_t>(c.k)) << v;
      const int black = game.blackField();
      ASSERT_GE(black, 0);
      EXPECT_TRUE(game.empty(black));
      for (int cell = 0; cell < 100; ++cell) {
        EXPECT_EQ(game.black(cell), cell == black);
        EXPECT_FALSE(game.removed(cell));
        // An empty cell holds 0 and so gives -1, which is no picture.
        EXPECT_EQ(game.imageOf(cell), game.board()[cell] - 1) << "image v shows the row's picture v - 1";
      }
      // The k empty cells never vanish, so a board is won at 100 - k: 98 for pairs, 50 for k = 50.
      EXPECT_EQ(game.winAt(), 100 - c.k);
    }
}

TEST(MirratDeal, ContinueFillsThePurseAndImagesTouchingInTheDealVanishFree) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    shell::RandomSource random(seed);
    MirratGame game(random);
    game.setOption(0);  // k = 2: pairs often lie side by side
    game.newGame();
    // A copy taken before "Continue", to show later that vanishing leaves the values alone.
    const tiles::PurseBoard dealt = game.board();
    std::vector<int> touching;
    for (int cell = 0; cell < 100; ++cell) {
      const int v = dealt[cell];
      if (v == 0) continue;
      // Looking right and below meets each touching pair once, and the bounds stop cell 9 from
      // being paired with cell 10 in the next row. With two copies of an image no cell can enter
      // the list twice, so it can be compared directly with the vanished cells.
      const int right = cell % 10 < 9 ? cell + 1 : -1, below = cell < 90 ? cell + 10 : -1;
      for (int n : {right, below})
        if (n >= 0 && dealt[n] == v) touching.insert(touching.end(), {cell, n});
    }
    std::sort(touching.begin(), touching.end());

    // The press itself returns nothing; the first caption and the sound of vanishing pairs come
    // with the check that settle runs.
    EXPECT_TRUE(game.pressContinue().empty());
    const Effects effects = game.settle();
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.front(), CaptionEffect("Cash 1300$"));
    EXPECT_EQ(effects.size() > 1, !touching.empty()) << "one sound for every pair vanishing at once";
    if (!touching.empty()) {
      EXPECT_EQ(effects[1], WaitingSoundEffect(shell::SND_BOTTLE));
    }
    std::vector<int> vanished;
    for (int cell = 0; cell < 100; ++cell)
      if (game.removed(cell)) vanished.push_back(cell);
    EXPECT_EQ(vanished, touching);
    EXPECT_EQ(game.removedCount(), static_cast<int>(touching.size()));
    EXPECT_EQ(game.purse(), 1300);
    EXPECT_EQ(game.board(), dealt) << "vanished cells keep their place and value";
    EXPECT_TRUE(game.playing());
    EXPECT_FALSE(game.optionsEnabled());
  }
}

// Row 0 holds four 1s, an empty cell at 4 and a fifth 1 at 5; cells 16 and 20 are empty too.
struct Fixture {
  // The tests on this board set no option and so collect five, the number that vanishes when the 1
  // at 5 slides to 4.
  tiles::PurseBoard board = PurseBoardOf(Quiet({{0, "1111.12323"}, {1, "546472.989"}, {2, ".lklklklkl"}}));
  tiles::CellFlags removed = FlagsAt({});
};

// One press on the fixture's board with the state expected after it. The moved cells are listed in
// rising order, as the test gathers them, and are empty for a new black field, since both cells
// hold 0.
struct PressCase {
  const char* what;
  int black;      // the black field before
  int press;
  int blackAfter;
  int purseAfter;  // from 100
  bool slid;
  std::vector<int> moved;  // cells whose value changed
};

TEST(MirratPress, SlidesAndRelocationsCostOneDollarAndNothingElseMovesOrCosts) {
  const PressCase cases[] = {
      {"an image left of the black field slides right", 4, 3, 3, 99, true, {3, 4}},
      {"an image right of it slides left", 4, 5, 5, 99, true, {4, 5}},
      {"an image below it slides up", 4, 14, 14, 99, true, {4, 14}},
      {"an image above it slides down", 16, 6, 6, 99, true, {6, 16}},
      {"an image not next to it stays", 4, 7, 4, 100, false, {}},
      {"the black field itself moves nothing", 4, 4, 4, 100, false, {}},
      {"a grey empty cell becomes the black field", 4, 16, 16, 99, false, {}},
      {"rows do not wrap round the board's edge", 20, 19, 20, 100, false, {}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    MirratGame game;
    // The position is laid out by hand, so the game needs no random source and no deal.
    game.setPosition(f.board, f.removed, c.black, 100);
    const tiles::PurseBoard before = game.board();
    const Effects effects = game.press(c.press);
    EXPECT_EQ(effects, c.slid ? kClick : Effects{});
    EXPECT_TRUE(game.busy()) << "the group check follows every press";
    const Effects check = game.settle();
    ASSERT_FALSE(check.empty());
    // Only the first effect is compared, because the press on 5 also completes the row of 1s and
    // adds the bottle. Its cells keep their values, so just 4 and 5 differ from the board before.
    EXPECT_EQ(check.front(), CaptionEffect("Cash " + std::to_string(c.purseAfter) + "$"));
    EXPECT_EQ(game.blackField(), c.blackAfter);
    EXPECT_EQ(game.purse(), c.purseAfter);
    std::vector<int> moved;
    for (int cell = 0; cell < 100; ++cell)
      if (game.board()[cell] != before[cell]) moved.push_back(cell);
    EXPECT_EQ(moved, c.moved);
  }
}

TEST(MirratPress, AWhiteCellSlidesAndCostsLikeAnImage) {
  Fixture f;
  // Cell 14 lies below the black field at 4. Its value and its white flag must travel together,
  // while the count of vanished cells stays at 1.
  f.board[14] = 9;
  MirratGame game;
  game.setPosition(f.board, FlagsAt({14}), 4, 10);
  EXPECT_EQ(game.press(14), kClick);
  game.settle();
  EXPECT_TRUE(game.removed(4));
  EXPECT_FALSE(game.removed(14));
  EXPECT_EQ(game.board()[4], 9);
  EXPECT_EQ(game.blackField(), 14);
  EXPECT_EQ(game.purse(), 9);
  EXPECT_EQ(game.removedCount(), 1);
}

TEST(MirratGroups, ASlideThatJoinsAllCopiesShowsTheCrossForTheirPauseThenLeavesThemWhite) {
  Fixture f;
  MirratGame game;
  game.setPosition(f.board, f.removed, 4, 100);
  EXPECT_EQ(game.press(5), kClick);
  // One step at a time, to look at the board while the cross is up: the first step charges the
  // dollar and finds the group, the second takes the cross away.
  EXPECT_EQ(game.step(), (Effects{CaptionEffect("Cash 99$"), WaitingSoundEffect(shell::SND_BOTTLE)}));
  ASSERT_TRUE(game.busy());
  EXPECT_EQ(game.stepMs(), 1000);
  // No move is accepted during the pause, though the cells already count as removed.
  EXPECT_FALSE(game.playing());
  for (int cell = 0; cell < 6; ++cell) {
    // The fifth copy slid from 5 to 4, so the group is cells 0 to 4 and cell 5 is the new black
    // field.
    EXPECT_EQ(game.removed(cell), cell < 5) << cell;
    EXPECT_EQ(game.crossShown(cell), cell < 5) << cell;
  }
  EXPECT_EQ(game.imageOf(0), 0) << "the image shows under the cross";
  EXPECT_EQ(game.removedCount(), 5);
  EXPECT_TRUE(game.step().empty());
  EXPECT_FALSE(game.busy());
  EXPECT_FALSE(game.crossShown(0));
  EXPECT_TRUE(game.removed(0));
  EXPECT_TRUE(game.playing());

  // The vanished cells never group again, wherever they slide.
  EXPECT_EQ(game.press(4), kClick);
  EXPECT_EQ(game.settle(), Effects{CaptionEffect("Cash 98$")});
  EXPECT_EQ(game.removedCount(), 5);
}

// k = 50: one image, 49 copies joined in rows 0 to 4 but for cell 49, the black field, and the
// last copy below it at 59.
MirratGame LastImageOneSlideAway(int purse) {
  std::vector<std::string> rows(10, "..........");
  for (int r = 0; r < 5; ++r) rows[static_cast<std::size_t>(r)] = "1111111111";
  rows[4][9] = '.';
  rows[5][9] = '1';
  MirratGame game;
  // Option 6 makes the group fifty; at the default of five the joined 1s would not be the
  // unfinished group this position needs.
  game.setOption(6);
  game.setPosition(PurseBoardOf(rows), FlagsAt({}), 49, purse);
  return game;
}

TEST(MirratEnds, TheLastSlideWinsEvenWithTheLastDollarAndThePressesAfterAreIgnored) {
  // Cell 58 is a grey empty cell, so this press spends the last dollar on a new black field and
  // leaves the group unjoined: the purse is at 0 without a win, which is a loss.
  MirratGame game = LastImageOneSlideAway(1);
  EXPECT_TRUE(game.press(58).empty()) << "a new black field plays no sound";
  EXPECT_EQ(game.settle(), (Effects{CaptionEffect("Cash 0$"), CaptionEffect("Cash 0$ :-("),
                                    WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.playing());
  EXPECT_TRUE(game.press(57).empty());
  game.settle();
  EXPECT_EQ(game.blackField(), 58) << "a lost game takes no more moves";

  // The same last dollar now pays for the slide from 59 up to 49. The purse also ends at 0, but
  // the group is taken before the end is judged, so the win comes first.
  MirratGame last = LastImageOneSlideAway(1);
  ASSERT_EQ(last.press(59), kClick);
  EXPECT_EQ(last.settle(), (Effects{CaptionEffect("Cash 0$"), WaitingSoundEffect(shell::SND_BOTTLE),
                                    CaptionEffect("Cash 0$ :-)"), WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(last.won());
  EXPECT_TRUE(last.gameOver());
  EXPECT_EQ(last.removedCount(), 50);
  EXPECT_TRUE(last.press(58).empty());
}

TEST(MirratEnds, NewGameAfterAnEndDealsAfreshWithContinue) {
  MirratGame game = LastImageOneSlideAway(1);
  game.press(59);
  game.settle();
  ASSERT_TRUE(game.gameOver());
  EXPECT_EQ(game.newGame(), Effects{CaptionEffect("")});
  EXPECT_FALSE(game.gameOver());
  EXPECT_TRUE(game.continueShown());
  EXPECT_EQ(game.removedCount(), 0);
  // The option outlives the finished game, so the new deal again has fifty copies and fifty empty
  // cells, and the purse goes from 0 back to 50.
  EXPECT_EQ(game.k(), 50);
  EXPECT_EQ(CellsOf(game.board(), 0).size(), 50u);
  EXPECT_EQ(CellsOf(game.board(), 1).size(), 50u);
  game.pressContinue();
  game.settle();
  EXPECT_EQ(game.purse(), 50);
}

TEST(MirratDeal, EveryDealCanBeClearedWhenThePurseHoldsOut) {
  for (int option = 0; option < static_cast<int>(tiles::kGroupSizes.size()); ++option)
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << "k " << tiles::kGroupSizes[option] << " seed " << seed);
      shell::RandomSource random(seed);
      MirratGame game(random);
      game.setOption(option);
      game.newGame();
      // Puts the same deal back with a purse so large that money does not decide the result; a
      // failure then points at the deal or the solver's play.
      game.setPosition(game.board(), FlagsAt({}), game.blackField(), 30000);
      tiles::test::MirratSolver solver(game);
      EXPECT_TRUE(solver.solve()) << game.removedCount() << " cells cleared in " << solver.presses() << " presses";
      EXPECT_TRUE(game.gameOver());
    }
}

}  // namespace
}  // namespace mirrat
