// Quillan's rules without a window: the deal, where a drag may go and what it costs, white
// cells that keep their white, and the purse's ends.
#include "games/tiles/quillan/quillan_rules.h"

#include "purse_solvers.h"
#include "purse_test_boards.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillan {
namespace {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;
using tiles::test::PurseBoardOf;
using tiles::test::CellsOf;
using tiles::test::FlagsAt;
using tiles::test::Quiet;

// Effects compare as whole ordered lists, so a drop expected to give kClick must return that one
// waiting click and no caption; the cash line comes with the next step.
const Effects kClick{WaitingSoundEffect(shell::SND_CLICK)};

TEST(QuillanDeal, EveryItemDealsKCopiesOfEachImageAndKGreyCellsWithItsPurse) {
  const int purses[] = {300, 500, 200, 100, 75, 50, 25};
  for (int option = 0; option < 7; ++option) {
    const int k = tiles::kGroupSizes[static_cast<std::size_t>(option)];
    SCOPED_TRACE(testing::Message() << "k " << k);
    shell::RandomSource random(7u + static_cast<std::uint32_t>(option));
    QuillanGame game(random);
    game.setOption(option);
    EXPECT_EQ(game.newGame(), Effects{CaptionEffect("")});
    // Value 0 is the grey cell, so the loop from 0 checks the greys along with the images: with k
    // 50 it covers values 0 and 1, fifty cells of each.
    for (int v = 0; v < 100 / k; ++v) EXPECT_EQ(CellsOf(game.board(), static_cast<std::int16_t>(v)).size(), std::size_t(k));
    EXPECT_FALSE(game.draggable(CellsOf(game.board(), 1).front())) << "nothing drags before \"Continue\"";
    game.pressContinue();
    game.settle();
    EXPECT_EQ(game.purse(), purses[option]);
    // The k grey cells are never collected, so the win count is the image cells alone: 50 for k
    // 50.
    EXPECT_EQ(game.winAt(), 100 - k);
  }
}

// Row 0 holds four 1s, a grey cell at 4 and the fifth 1 at 5; cell 10 is white and 99 grey.
struct Fixture {
  // Cell 10 keeps the value 5 under its white, which lets a test see that value travel. Cell 7
  // holds a 3, the plain image the drags below start from.
  PurseBoard board = PurseBoardOf(Quiet({{0, "1111.12323"}, {1, "5464727989"}, {9, "mnmnmnmnm."}}));
  CellFlags removed = FlagsAt({10});
};

TEST(QuillanDrag, TheFirstCellThatCanBeDraggedIsTheSourceAndALostDragForgetsIt) {
  Fixture f;
  QuillanGame game;
  game.setPosition(f.board, f.removed, 100);
  EXPECT_FALSE(game.draggable(4));
  game.dragEnter(4);
  EXPECT_FALSE(game.source()) << "a grey cell does not drag";
  game.dragEnter(7);
  // Entering a second draggable cell while 7 is the source must not replace it.
  game.dragEnter(8);
  EXPECT_EQ(game.source(), 7);
  game.dragLost();
  EXPECT_FALSE(game.source());
  // The lost drag cleared the source, so even a grey target yields no effects and leaves no check
  // pending.
  EXPECT_TRUE(game.drop(99).empty());
  EXPECT_FALSE(game.busy()) << "a drop without a source does nothing";
  EXPECT_EQ(game.board()[99], 0);
  game.dragEnter(10);
  EXPECT_EQ(game.source(), 10) << "a white cell drags";
}

struct DropCase {
  const char* what;
  int from, to;
  bool moves;
  // An image costs 1 and a white cell 10, so 100 becomes 99 or 90; a refused drop costs nothing.
  int purseAfter;  // from 100
};

TEST(QuillanDrag, ADropOnAnyGreyCellMovesTheCellThereForItsPriceAndElsewhereNothingHappens) {
  const DropCase cases[] = {
      {"an image onto a far grey cell", 7, 99, true, 99},
      {"a white cell onto a grey cell, which stays white there", 10, 99, true, 90},
      {"an image onto an image", 7, 8, false, 100},
      {"an image onto a white cell", 7, 10, false, 100},
      {"an image back onto itself", 7, 7, false, 100},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    QuillanGame game;
    game.setPosition(f.board, f.removed, 100);
    game.dragEnter(c.from);
    EXPECT_EQ(game.drop(c.to), c.moves ? kClick : Effects{});
    // The source is forgotten after a refused drop too, so the next drag starts afresh.
    EXPECT_FALSE(game.source());
    // Even a refused drop leaves a step that writes the cash line again, here with the unchanged
    // 100.
    EXPECT_EQ(game.settle(), Effects{CaptionEffect("Cash " + std::to_string(c.purseAfter) + "$")});
    EXPECT_EQ(game.purse(), c.purseAfter);
    if (c.moves) {
      EXPECT_EQ(game.board()[c.to], f.board[c.from]);
      EXPECT_EQ(game.board()[c.from], 0);
      EXPECT_TRUE(game.empty(c.from));
      EXPECT_FALSE(game.removed(c.from)) << "the source turns grey";
      // The white flag moves with the cell's value: from 10 to 99 it leaves one and marks the
      // other, so the removed count stays 1.
      EXPECT_EQ(game.removed(c.to), f.removed[c.from]);
      EXPECT_EQ(game.removedCount(), 1);
    } else {
      EXPECT_EQ(game.board(), f.board);
    }
  }
}

// Moving the 1 from 5 to 4 fills cells 0 to 4 with all five copies. No option is set, so this
// relies on the game's starting group size accepting five.
TEST(QuillanGroups, ADropThatJoinsAllCopiesVanishesThemWithTheCross) {
  Fixture f;
  QuillanGame game;
  game.setPosition(f.board, f.removed, 100);
  game.dragEnter(5);
  EXPECT_EQ(game.drop(4), kClick);
  // The first step charges the move and shows the cross; the cells turn white in the second.
  EXPECT_EQ(game.step(), (Effects{CaptionEffect("Cash 99$"), WaitingSoundEffect(shell::SND_BOTTLE)}));
  for (int cell = 0; cell < 5; ++cell) EXPECT_TRUE(game.crossShown(cell)) << cell;
  EXPECT_FALSE(game.draggable(0)) << "nothing drags while the cross shows";
  EXPECT_TRUE(game.step().empty());
  // Five vanished copies and the white cell 10 that was there from the start.
  EXPECT_EQ(game.removedCount(), 6);
  EXPECT_TRUE(game.draggable(0)) << "a vanished cell drags as a white one";
}

// The price of 10 exceeds the 5 left: the move is still made and the purse stops at 0 instead of
// going to -5.
TEST(QuillanEnds, AWhiteMoveWithFiveDollarsLeftStillMovesAndLosesTheGame) {
  Fixture f;
  QuillanGame game;
  game.setPosition(f.board, f.removed, 5);
  game.dragEnter(10);
  EXPECT_EQ(game.drop(99), kClick);
  EXPECT_EQ(game.settle(), (Effects{CaptionEffect("Cash 0$"), CaptionEffect("Cash 0$ :-("),
                                    WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.draggable(7));
  EXPECT_TRUE(game.removed(99));
}

TEST(QuillanEnds, TheMoveThatSpendsTheLastDollarOnTheLastImageWins) {
  std::vector<std::string> rows(10, "..........");
  for (int r = 0; r < 5; ++r) rows[static_cast<std::size_t>(r)] = "1111111111";
  // Cells 0 to 48 and cell 99 make fifty 1s, the group size of option 6, with the gap at 49
  // waiting for the last one.
  rows[4][9] = '.';
  rows[9][9] = '1';
  QuillanGame game;
  game.setOption(6);
  game.setPosition(PurseBoardOf(rows), FlagsAt({}), 1);
  game.dragEnter(99);
  game.drop(49);
  // The group check comes before the loss is decided: the purse is at 0, yet the winning caption
  // and sound follow and no losing ones.
  EXPECT_EQ(game.settle(), (Effects{CaptionEffect("Cash 0$"), WaitingSoundEffect(shell::SND_BOTTLE),
                                    CaptionEffect("Cash 0$ :-)"), WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.won());
}

TEST(QuillanEnds, FiftyToCollectAllowTwentyFiveImageMovesAtMost) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    shell::RandomSource random(seed);
    QuillanGame game(random);
    game.setOption(6);
    game.newGame();
    game.pressContinue();
    game.settle();
    EXPECT_EQ(game.purse(), 25);
    int moves = 0;
    // The bound of 100 ends the loop should the purse ever fail to fall.
    while (game.playing() && moves < 100) {
      // Taking the first image to the last grey cell gathers the copies towards the bottom; no
      // cell is white before the game ends, so every move costs 1.
      const std::vector<int> images = CellsOf(game.board(), 1), greys = CellsOf(game.board(), 0);
      game.dragEnter(images.front());
      game.drop(greys.back());
      game.settle();
      // The count rises inside the comparison, so the first move expects 24.
      EXPECT_EQ(game.purse(), 25 - ++moves);
    }
    EXPECT_TRUE(game.gameOver());
    EXPECT_LE(moves, 25);
    // A win may come with money left; a loss must have used up all 25 moves.
    if (!game.won()) {
      EXPECT_EQ(moves, 25);
    }
  }
}

TEST(QuillanDeal, EveryDealCanBeClearedWhenThePurseHoldsOut) {
  for (int option = 0; option < static_cast<int>(tiles::kGroupSizes.size()); ++option)
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << "k " << tiles::kGroupSizes[option] << " seed " << seed);
      shell::RandomSource random(seed);
      QuillanGame game(random);
      game.setOption(option);
      game.newGame();
      // Setting the dealt board again swaps in a large purse and opens play without "Continue".
      // 30000 pays for 3000 moves of white cells, so the solver's way of playing is tested rather
      // than its thrift.
      game.setPosition(game.board(), FlagsAt({}), 30000);
      tiles::test::QuillanSolver solver(game);
      EXPECT_TRUE(solver.solve()) << game.removedCount() << " cells cleared in " << solver.moves() << " moves";
    }
}

}  // namespace
}  // namespace quillan
