// Dalvern's rules without a window: the deal, turning cards to a match or a miss, the red
// arrow's shift after a miss, the one-way and two-way arrows and the two arrow options.
#include "games/tiles/dalvern/dalvern_rules.h"

#include "dalvern_test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace dalvern {
namespace {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;
using test::Arrows;
using test::kRowNine;
using test::Laid;

const Effects kTurn{WaitingSoundEffect(shell::SND_CLICK)};
const Effects kRefused{WaitingSoundEffect(shell::SND_O_NO)};

// The cells holding the image, in index order.
std::vector<int> CellsOf(const DalvernGame& game, int image) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (game.board().values[cell] == image) cells.push_back(cell);
  return cells;
}

// Ends the pauses without waiting: each step() finishes one, and its effects are added to those
// passed in. For a game that is not busy the list comes back unchanged.
Effects Settled(DalvernGame& game, Effects effects) {
  while (game.busy())
    for (const shell::Effect& e : game.step()) effects.push_back(e);
  return effects;
}

// random is declared before game because members are initialised in that order and game takes
// random in its constructor. The fixed seed keeps the runs repeatable.
struct Played {
  shell::RandomSource random{7};
  DalvernGame game{random};
  explicit Played(const Arrows& arrows = kRowNine, int red = 90, Variant variant = Variant::Pairs) {
    game.setVariant(variant);
    game.newGame();
    // The variant has to be set before this, since groupSize() decides how Laid numbers the cards:
    // with 2, cells 0 and 1 hold image 0 and cells 2 and 3 image 1. The laid board then replaces
    // the dealt one.
    game.setBoard(Laid(arrows, game.groupSize()), red);
  }
  // Runs through the pause as well; a test that looks at the board during the pause calls
  // game.press instead.
  Effects press(int cell) { return Settled(game, game.press(cell)); }
};

TEST(DalvernDeal, EachVariantDealsItsImagesAndTheTenArrowsWithARedOne) {
  struct Case {
    Variant variant;
    bool invisible;
    int images, copies;
  };
  // Each case adds up to a full board: 45 x 2 and 30 x 3 both give 90 cards, and the ten arrows
  // make it 100 cells.
  for (const Case& c : {Case{Variant::Pairs, false, 45, 2}, Case{Variant::Triples, false, 30, 3},
                        Case{Variant::Pairs, true, 45, 2}}) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(testing::Message() << "images " << c.images << " invisible " << c.invisible << " seed " << seed);
      shell::RandomSource random(seed);
      DalvernGame game(random);
      game.setVariant(c.variant);
      game.setInvisibleArrows(c.invisible);
      EXPECT_EQ(game.newGame(), (Effects{CaptionEffect("")}));
      std::map<int, int> count;
      for (int cell = 0; cell < kCells; ++cell) {
        const std::int16_t v = game.board().values[cell];
        ++count[v];
        EXPECT_EQ(game.board().labels[cell], cell);
        EXPECT_EQ(game.board().open[cell] != 0, IsArrow(v)) << "only the arrows lie open";
        EXPECT_EQ(game.labelShown(cell), IsImage(v));
      }
      for (int image = 0; image < c.images; ++image) EXPECT_EQ(count[image], c.copies) << image;
      if (c.invisible) {
        EXPECT_EQ(count[kHiddenArrow], 10);
        EXPECT_EQ(game.redArrow(), -1);
      } else {
        for (std::int16_t arrow : {kArrowLeft, kArrowRight, kArrowUp, kArrowDown}) EXPECT_EQ(count[arrow], 2);
        EXPECT_EQ(count[kRowReveal], 1);
        EXPECT_EQ(count[kColumnReveal], 1);
        ASSERT_GE(game.redArrow(), 0);
        EXPECT_TRUE(IsOneWayArrow(game.board().values[game.redArrow()]));
      }
      EXPECT_EQ(game.groupsFound(), 0);
      EXPECT_TRUE(game.optionsEnabled());
    }
  }
}

TEST(DalvernPlay, AMatchingPairTurnsBrownAfterThePause) {
  Played p;
  EXPECT_EQ(p.game.press(0), kTurn);
  EXPECT_FALSE(p.game.optionsEnabled()) << "the first click closes the options";
  EXPECT_TRUE(p.game.faceUp(0));
  EXPECT_FALSE(p.game.labelShown(0));
  EXPECT_EQ(p.game.press(0), Effects{}) << "a turned card again does nothing";
  EXPECT_EQ(p.game.press(93), Effects{}) << "an arrow while a card is turned does nothing";
  // Cell 93 is the down arrow of column 3. Cell 3 keeping its image 1 (3 / 2, rounded down) shows
  // that the column did not move.
  EXPECT_EQ(p.game.board().values[3], 1) << "nothing shifted";
  EXPECT_EQ(p.game.press(1), kTurn);
  EXPECT_TRUE(p.game.busy());
  EXPECT_EQ(p.game.stepMs(), kTurnPauseMs);
  EXPECT_TRUE(p.game.faceUp(1)) << "both stay up through the pause";
  EXPECT_EQ(p.game.step(), (Effects{WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_FALSE(p.game.busy());
  EXPECT_EQ(p.game.groupsFound(), 1);
  // A found card is marked open on the board, yet it no longer counts as face up and shows no
  // number.
  for (int cell : {0, 1}) {
    EXPECT_NE(p.game.board().open[cell], 0);
    EXPECT_FALSE(p.game.faceUp(cell));
    EXPECT_FALSE(p.game.labelShown(cell));
  }
  EXPECT_EQ(p.press(0), Effects{}) << "a removed card takes no click";
}

TEST(DalvernPlay, AMissShiftsTheRedArrowsRowLeftWithItsNumbersAndAnotherArrowTurnsRed) {
  Arrows arrows = kRowNine;
  // The left arrow moves from cell 90 to 35, into row 3, so the board keeps ten arrows and ninety
  // cards, and the cards 0 and 2 pressed below stay out of the shifted row.
  arrows.erase(90);
  arrows[35] = kArrowLeft;
  Played p(arrows, 35);
  const Board before = p.game.board();
  p.game.press(0);
  p.game.press(2);  // images 0 and 1: a miss
  // The effects of the two presses above are dropped and Settled starts with an empty list, so the
  // click seen here comes from the shift alone.
  EXPECT_EQ(Settled(p.game, {}), kTurn) << "the red arrow's shift clicks";
  for (int column = 0; column < kSide; ++column) {
    // The row closes on itself: cell 30 takes the content of 31, and cell 39 that of 30.
    const int cell = 30 + column, from = 30 + (column + 1) % kSide;
    EXPECT_EQ(p.game.board().values[cell], before.values[from]) << column;
    EXPECT_EQ(p.game.board().labels[cell], before.labels[from]) << column;
    EXPECT_EQ(p.game.board().open[cell], before.open[from]) << column;
  }
  EXPECT_EQ(p.game.board().values[34], kArrowLeft);
  for (int cell = 0; cell < 30; ++cell) EXPECT_EQ(p.game.board().values[cell], before.values[cell]);
  for (int cell : {0, 2}) EXPECT_TRUE(p.game.labelShown(cell)) << "covered again";
  ASSERT_GE(p.game.redArrow(), 0);
  EXPECT_TRUE(IsOneWayArrow(p.game.board().values[p.game.redArrow()]));
  EXPECT_EQ(p.game.groupsFound(), 0);
}

TEST(DalvernPlay, OneWayArrowsShiftTheirLineEachWayAndChooseANewRedArrow) {
  struct Case {
    int arrowCell;
    std::int16_t arrow;
    int cell, takesFrom;  // a cell of the line and where its content comes from
  };
  // Cell 35 lies in row 3 and column 5. Left and right are checked at cell 30, which takes from
  // its neighbour 31 or from the far end 39; up and down at cell 5, which takes from 15 or from
  // 95.
  const Case cases[] = {
      {35, kArrowLeft, 30, 31}, {35, kArrowRight, 30, 39}, {35, kArrowUp, 5, 15}, {35, kArrowDown, 5, 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    Arrows arrows = kRowNine;
    arrows[c.arrowCell] = c.arrow;
    // One arrow of row 9 makes way for the new one, so there are still ten. For the down arrow it
    // is 95, so cell 5 receives a card from there and not an arrow.
    arrows.erase(c.arrow == kArrowLeft || c.arrow == kArrowUp ? 94 : 95);
    Played p(arrows, 90);
    const Board before = p.game.board();
    EXPECT_EQ(p.press(c.arrowCell), kTurn);
    EXPECT_EQ(p.game.board().values[c.cell], before.values[c.takesFrom]);
    // The numbers decide where the images cannot: cells 30 and 31 both hold image 15, but their
    // labels are 30 and 31.
    EXPECT_EQ(p.game.board().labels[c.cell], before.labels[c.takesFrom]);
    EXPECT_TRUE(IsOneWayArrow(p.game.board().values[p.game.redArrow()]));
  }
}

TEST(DalvernPlay, ATwoWayArrowUncoversOnlyTheCoveredCardsOfItsLineForThreeSeconds) {
  Played p;
  p.press(88);
  p.press(89);  // a pair of column 9 found: it stays brown
  EXPECT_EQ(p.game.press(99), kTurn);
  EXPECT_TRUE(p.game.busy());
  EXPECT_EQ(p.game.stepMs(), kRevealPauseMs);
  // Row 8 is left out because its card 89 belongs to the found pair, and row 9 because the arrow
  // itself lies at 99.
  for (int row = 0; row < 8; ++row) {
    EXPECT_TRUE(p.game.faceUp(row * kSide + 9)) << "column 9, row " << row;
    EXPECT_FALSE(p.game.labelShown(row * kSide + 9));
  }
  EXPECT_FALSE(p.game.faceUp(89)) << "a removed pair stays brown";
  EXPECT_FALSE(p.game.faceUp(8)) << "another column stays covered";
  EXPECT_EQ(p.game.press(8), Effects{}) << "the board is closed through the pause";
  EXPECT_EQ(p.game.step(), Effects{});
  EXPECT_FALSE(p.game.busy());
  for (int row = 0; row < 8; ++row) EXPECT_TRUE(p.game.labelShown(row * kSide + 9)) << "covered again";

  Arrows arrows = kRowNine;
  arrows.erase(98);
  // The same for a row: cell 85 lies in row 8, where the pair 80 and 81 is found first and has to
  // stay brown, while 72 and 95 belong to rows 7 and 9.
  arrows[85] = kRowReveal;
  Played row(arrows, 90);
  row.press(80);
  row.press(81);
  row.game.press(85);
  for (int cell : {82, 83, 84, 86, 89}) EXPECT_TRUE(row.game.faceUp(cell)) << cell;
  for (int cell : {80, 81, 72, 95}) EXPECT_FALSE(row.game.faceUp(cell)) << cell;
}

TEST(DalvernOptions, DisabledArrowsRefuseEveryArrowClickButTheRedArrowStillShiftsAfterAMiss) {
  Played p;
  p.game.setDisabledArrows(true);
  const Board before = p.game.board();
  for (int arrow : {90, 93, 98, 99}) {
    EXPECT_EQ(p.press(arrow), kRefused) << arrow;
    EXPECT_FALSE(p.game.busy());
  }
  EXPECT_EQ(p.game.board().values, before.values);
  EXPECT_EQ(p.game.redArrow(), 90) << "a refused arrow keeps its red";
  p.game.press(0);
  p.game.press(2);
  EXPECT_EQ(Settled(p.game, {}), kTurn);
  // The row wraps, so cell 99 takes the left arrow that lay at 90, although a click on that same
  // arrow was refused above.
  EXPECT_EQ(p.game.board().values[99], kArrowLeft) << "row 9 shifted left";
}

TEST(DalvernOptions, InvisibleArrowsLookLikeCardsDoNothingAndNoLineEverShifts) {
  shell::RandomSource random(3);
  DalvernGame game(random);
  // Set before newGame(), so that the deal lays hidden arrows.
  game.setInvisibleArrows(true);
  game.newGame();
  std::vector<int> hidden = CellsOf(game, kHiddenArrow);
  ASSERT_EQ(hidden.size(), 10u);
  for (int cell : hidden) {
    EXPECT_FALSE(game.labelShown(cell)) << "no number on a hidden arrow";
    EXPECT_EQ(Settled(game, game.press(cell)), Effects{});
  }
  EXPECT_TRUE(game.optionsEnabled()) << "a hidden arrow is no click of the game";
  const Board before = game.board();
  // Two cards of different images: a miss, and nothing moves.
  const int first = CellsOf(game, 0)[0], second = CellsOf(game, 1)[0];
  game.press(first);
  game.press(second);
  // The empty list means that no shift clicked: without a red arrow the miss has nothing to set
  // off.
  EXPECT_EQ(Settled(game, {}), Effects{});
  EXPECT_EQ(game.board().values, before.values);
  EXPECT_EQ(game.board().labels, before.labels);
}

TEST(DalvernEnd, ThirtyTriplesEndTheGameWithTheSmileyAndCloseTheBoard) {
  Played p(kRowNine, 90, Variant::Triples);
  ASSERT_EQ(p.game.groupCount(), 30);
  Effects last;
  for (int image = 0; image < kTripleImages; ++image) {
    const std::vector<int> cells = CellsOf(p.game, image);
    ASSERT_EQ(cells.size(), 3u);
    p.game.press(cells[0]);
    p.game.press(cells[1]);
    EXPECT_FALSE(p.game.busy()) << "three cards make a group";
    // press() also runs out the pause after the third card, so the next group starts on an open
    // board. last is overwritten each time and ends up with the effects of the thirtieth group.
    last = p.press(cells[2]);
  }
  EXPECT_EQ(last, (Effects{kTurn[0], WaitingSoundEffect(shell::SND_BOTTLE), CaptionEffect(":-)"),
                           WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(p.game.gameOver());
  EXPECT_EQ(p.press(93), Effects{}) << "the board is closed";
  p.game.newGame();
  EXPECT_FALSE(p.game.gameOver());
  EXPECT_TRUE(p.game.optionsEnabled());
}

}  // namespace
}  // namespace dalvern
