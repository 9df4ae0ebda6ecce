// Pormak's rules played click by click: the chain that must stay in the last row or column,
// what ends it and what it pays, jokers, "Next", the lifebelt's price and the boards that
// follow one another.
#include "games/tiles/pormak/pormak_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "porthole_test_boards.h"

namespace pormak {
namespace {

using tiles::test::BoardRows;
using tiles::test::Cell;
using tiles::test::FullBoard;
using tiles::test::RowsBoard;

using shell::BeepEffect;
using shell::WaitingSoundEffect;

// The tests compare whole lists, so an effect that is missing, extra or out of order fails.
const Effects kTurn{WaitingSoundEffect(shell::SND_CLICK)};
const Effects kTurnAndPay{WaitingSoundEffect(shell::SND_CLICK), WaitingSoundEffect(shell::SND_BOTTLE)};
const Effects kBeep{BeepEffect()};

class PormakTest : public ::testing::Test {
 protected:
  // Clicks and lets a removal it starts run to its end.
  Effects click(int cell) {
    // Hands back the effects of the click alone, not those of the steps after it. Tests that look
    // at the board while a removal is pending call game.click() directly.
    Effects effects = game.click(cell);
    while (game.busy()) game.step();
    return effects;
  }
  int turnedCount() const {
    int n = 0;
    for (int i = 0; i < kCells; ++i) n += game.turned(i);
    return n;
  }

  // The fixed seed makes each run deal the same boards. It stands before game because members are
  // constructed in the order of their declaration, and game takes it in its constructor.
  shell::RandomSource random{7};
  PormakGame game{random};
};

TEST_F(PormakTest, ANewBoardIsFullOfTheTenDealtValuesWithNoChain) {
  std::set<int> seen;
  // Twenty boards of 100 cells collect 2000 values, and comparing the whole set shows that none of
  // the ten is missing and no other turns up.
  for (int deal = 0; deal < 20; ++deal) {
    game.newGame();
    for (std::int16_t v : game.cells()) seen.insert(v);
    EXPECT_EQ(game.imagesLeft(), 100);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 15, 16, 17, 18}));
  EXPECT_FALSE(game.chain());
  EXPECT_FALSE(game.markersShown());
  EXPECT_FALSE(game.openTopPorthole());
  EXPECT_EQ(game.lastRow(), -1);
  EXPECT_EQ(game.cash(), 0);
  EXPECT_EQ(game.score(), 0);
  EXPECT_TRUE(game.skillMenuEnabled());
}

TEST_F(PormakTest, TheLifebeltAndNextArePricedByTheSkill) {
  const struct {
    Skill skill;
    int next, unit, price;
    const char* sum;
  } cases[] = {
      {Skill::Easy, 1, 4, 400, "100 x 4$="},
      {Skill::Medium, 2, 7, 700, "100 x 7$="},
      {Skill::Hard, 3, 10, 1000, "100 x 10$="},
  };
  // The price is the images left times the unit, for Easy 100 x 4 = 400. No image is clicked in
  // the loop, so the skill stays open to change from case to case.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.skill));
    game.setSkill(c.skill);
    EXPECT_EQ(game.skillStep(), c.next);
    EXPECT_EQ(game.lifebeltUnit(), c.unit);
    EXPECT_EQ(game.lifebeltPrice(), c.price);
    EXPECT_EQ(LifebeltSumText(game.imagesLeft(), game.lifebeltUnit()), c.sum);
  }
}

TEST_F(PormakTest, TheFirstClickGoesAnywhereAndTheNextStaysInItsRowOrColumn) {
  game.setPosition(FullBoard({}), 0);
  EXPECT_EQ(click(Cell(4, 6)), kTurn);
  EXPECT_TRUE(game.turned(Cell(4, 6)));
  EXPECT_TRUE(game.markersShown());
  EXPECT_EQ(game.openTopPorthole(), 6);
  EXPECT_EQ(game.openRightPorthole(), 4);
  EXPECT_FALSE(game.skillMenuEnabled());

  EXPECT_EQ(click(Cell(5, 5)), kBeep) << "neither in row 4 nor in column 6";
  EXPECT_FALSE(game.turned(Cell(5, 5)));
  EXPECT_EQ(game.lastRow(), 4);

  // The last turned image alone sets the row and column: (9, 6) shares column 6 with (4, 6), while
  // (9, 0) shares row 9 with (9, 6) but nothing with (4, 6).
  EXPECT_EQ(click(Cell(9, 6)), kTurn);  // down the column
  EXPECT_EQ(click(Cell(9, 0)), kTurn);  // then along the new row
  EXPECT_EQ(game.openTopPorthole(), 0);
  EXPECT_EQ(game.openRightPorthole(), 9);
  EXPECT_EQ(turnedCount(), 3);
}

TEST_F(PormakTest, AnotherKindEndsTheChainWhichPaysPerImageFromTwoOn) {
  const struct {
    const char* name;
    std::vector<int> chain;
    int pays;
  } cases[] = {
      {"a chain of three", {Cell(0, 0), Cell(0, 1), Cell(0, 2)}, 3},
      {"a chain of two", {Cell(0, 0), Cell(0, 3)}, 2},
      {"a chain of one", {Cell(0, 0)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the score back to 0, so that the pay of one case does not add to the next.
    game.newGame();
    game.setPosition(FullBoard({"1111a12345"}), 0);
    for (int cell : c.chain) ASSERT_EQ(click(cell), kTurn);
    EXPECT_EQ(game.currentKind(), 1);

    // Goes past the fixture's click() so that the removal is still pending and the money bags can
    // be seen. A chain of one starts no removal.
    const Effects effects = game.click(Cell(0, 4));  // an image of another kind in the same row
    EXPECT_EQ(effects, c.pays ? kTurnAndPay : kTurn);
    for (int cell : c.chain) EXPECT_EQ(game.overlay(cell), c.pays ? kMoneyBag : kNoOverlay);
    EXPECT_EQ(game.busy(), c.pays > 0);
    while (game.busy()) game.step();

    EXPECT_EQ(game.cash(), c.pays);
    EXPECT_EQ(game.score(), c.pays);
    for (int cell : c.chain) {
      EXPECT_EQ(game.cells()[cell], c.pays ? kEmpty : 1) << "the holes stay, nothing falls";
      EXPECT_FALSE(game.turned(cell));
    }
    EXPECT_TRUE(game.turned(Cell(0, 4))) << "the clicked image starts the next chain";
    EXPECT_EQ(turnedCount(), 1);
    EXPECT_EQ(game.currentKind(), 15);
    EXPECT_EQ(game.imagesLeft(), 100 - c.pays);
  }
}

TEST_F(PormakTest, AClickOnATurnedImageTurnsItBackAndAnEmptyCellDoesNothing) {
  game.setPosition(RowsBoard({"11.1"}), 0);
  click(Cell(0, 0));
  EXPECT_EQ(click(Cell(0, 0)), kTurn);
  EXPECT_FALSE(game.turned(Cell(0, 0)));
  // Turning back its one image does not make the chain forget its kind.
  EXPECT_EQ(game.currentKind(), 1);
  // Emptiness counts before the row and column rule: (0, 2) lies in the chain's row and (5, 5)
  // outside it, yet both give no effect instead of the beep.
  EXPECT_EQ(click(Cell(0, 2)), Effects{});
  EXPECT_EQ(click(Cell(5, 5)), Effects{}) << "an empty cell is not refused either";
}

TEST_F(PormakTest, AJokerJoinsTheChainWithoutGivingItsKind) {
  game.setPosition(FullBoard({"1511b", "5a5a5a5a5a"}), 0);
  click(Cell(0, 0));
  click(Cell(0, 1));  // the joker
  EXPECT_EQ(game.currentKind(), 1);
  click(Cell(0, 2));
  EXPECT_EQ(game.currentKind(), 1);
  // The chain is 1, joker, 1, and the b ends it. The 1 at (0, 3) was not clicked, so it is not
  // paid for.
  EXPECT_EQ(click(Cell(0, 4)), kTurnAndPay);
  EXPECT_EQ(game.cash(), 3) << "two images and the joker";
  EXPECT_EQ(game.cells()[Cell(0, 1)], kEmpty);
}

TEST_F(PormakTest, AJokerAsTheFirstClickOfAGameMakesAChainOfJokers) {
  game.setPosition(FullBoard({"5a5a5"}), 0);
  click(Cell(0, 0));
  EXPECT_EQ(game.currentKind(), kJoker);
  click(Cell(0, 2));
  EXPECT_EQ(game.currentKind(), kJoker);
  // Jokers turned first do not take on the kind of a later image, so the a at (0, 1) cannot join
  // them and starts the next chain.
  EXPECT_EQ(click(Cell(0, 1)), kTurnAndPay) << "another kind ends the chain of two jokers";
  EXPECT_EQ(game.cash(), 2);
  EXPECT_EQ(game.currentKind(), 15);
}

TEST_F(PormakTest, NextEndsTheChainForItsPriceAndFreesTheNextClick) {
  game.setPosition(FullBoard({"11b"}), 1);
  EXPECT_EQ(game.next(), kBeep) << "no chain";
  click(Cell(0, 0));
  EXPECT_EQ(game.next(), kBeep) << "1$ is below the 2$ of Medium";
  EXPECT_EQ(game.cash(), 1);
  EXPECT_TRUE(game.turned(Cell(0, 0)));

  game.setPosition(FullBoard({"11b"}), 5);
  click(Cell(0, 0));
  // A chain of one pays nothing, so no bottle is heard and the cash is just 5 - 2 = 3.
  EXPECT_EQ(game.next(), Effects{WaitingSoundEffect(shell::SND_WOOSH)});
  EXPECT_EQ(game.cash(), 3);
  EXPECT_FALSE(game.turned(Cell(0, 0))) << "a single turned image turns back";
  EXPECT_FALSE(game.chain());
  EXPECT_FALSE(game.markersShown());
  EXPECT_FALSE(game.openTopPorthole());
  EXPECT_EQ(click(Cell(7, 7)), kTurn) << "the next click may go anywhere";

  game.setPosition(FullBoard({"11b"}), 5);
  click(Cell(0, 0));
  click(Cell(0, 1));
  EXPECT_EQ(game.next(), (Effects{WaitingSoundEffect(shell::SND_WOOSH), WaitingSoundEffect(shell::SND_BOTTLE)}));
  while (game.busy()) game.step();
  EXPECT_EQ(game.cash(), 5 - 2 + 2) << "the chain of two is paid for";
  // Next's price comes off the cash alone; the score counts what the chain paid.
  EXPECT_EQ(game.score(), 2);
  EXPECT_EQ(game.imagesLeft(), 98);
}

TEST_F(PormakTest, TheLifebeltPriceFallsWithTheImagesLeft) {
  // 59 images: after two of them go, 57 are left on a board of unit 7.
  std::vector<std::string> rows(6, std::string(10, 'a'));
  rows[0] = "001aaaaaaa";
  rows[5] = "aaaaaaaaa.";
  game.setPosition(RowsBoard(rows), 0);
  EXPECT_EQ(game.imagesLeft(), 59);
  click(Cell(0, 0));
  click(Cell(0, 1));
  click(Cell(0, 2));
  EXPECT_EQ(game.imagesLeft(), 57);
  EXPECT_EQ(game.lifebeltPrice(), 399);
  EXPECT_EQ(LifebeltSumText(game.imagesLeft(), game.lifebeltUnit()), " 57 x 7$=");
}

TEST_F(PormakTest, TheLifebeltClearsTheBoardForItsPriceAndTheNextBoardCostsMore) {
  // One dollar short of 100 x 7 is refused, and 750$ below leaves 50$.
  game.setPosition(FullBoard({}), 699);
  EXPECT_EQ(game.lifebelt(), kBeep);
  EXPECT_EQ(game.cash(), 699);

  game.setPosition(FullBoard({}), 750);
  click(Cell(3, 3));
  EXPECT_EQ(game.lifebelt(), Effects{WaitingSoundEffect(shell::SND_WATER)});
  EXPECT_EQ(game.cash(), 50);
  for (int i = 0; i < kCells; ++i) ASSERT_EQ(game.overlay(i), kRedFlower);
  // One step both ends the removal and lays the next board. The image turned at (3, 3) goes with
  // the old board and is not paid for.
  game.step();
  EXPECT_EQ(game.cash(), 50) << "the lifebelt's images earn nothing";
  EXPECT_EQ(game.score(), 0);
  EXPECT_EQ(game.imagesLeft(), 100) << "a new full board";
  EXPECT_FALSE(game.chain());
  EXPECT_EQ(turnedCount(), 0);
  EXPECT_EQ(game.boardCount(), 2);
  // The unit has grown from 7 to 9, which makes 100 x 9 = 900.
  EXPECT_EQ(game.lifebeltUnit(), 9);
  EXPECT_EQ(game.lifebeltPrice(), 900);
}

TEST_F(PormakTest, RemovingTheLastImagesLaysANewBoard) {
  // Next takes the 2$ given here and the chain pays 2$, so the cash ends where it began.
  game.setPosition(RowsBoard({"11"}), 2);
  click(Cell(0, 0));
  click(Cell(0, 1));
  game.next();
  EXPECT_EQ(game.imagesLeft(), 2) << "shown as money bags until the sound has played";
  game.step();
  EXPECT_EQ(game.imagesLeft(), 100);
  EXPECT_EQ(game.cash(), 2);
  EXPECT_EQ(game.boardCount(), 2);
  EXPECT_EQ(game.lifebeltUnit(), 9);
}

TEST_F(PormakTest, TheSkillIsLockedByTheFirstClickUntilANewGame) {
  game.setSkill(Skill::Hard);
  EXPECT_EQ(game.skill(), Skill::Hard);
  click(Cell(0, 0));
  // After the first click this call changes nothing and reports nothing; newGame() opens the skill
  // again.
  game.setSkill(Skill::Easy);
  EXPECT_EQ(game.skill(), Skill::Hard);
  game.newGame();
  EXPECT_TRUE(game.skillMenuEnabled());
  game.setSkill(Skill::Easy);
  EXPECT_EQ(game.skill(), Skill::Easy);
}

TEST_F(PormakTest, ClicksWaitWhileARemovalIsShown) {
  game.setPosition(FullBoard({"11b"}), 0);
  game.click(Cell(0, 0));
  game.click(Cell(0, 1));
  game.click(Cell(0, 2));
  ASSERT_TRUE(game.busy());
  const auto before = BoardRows(game.cells());
  // An empty list, not the beep: during a removal the input is passed over in silence, and the
  // board must stay as it is.
  EXPECT_EQ(game.click(Cell(0, 5)), Effects{});
  EXPECT_EQ(game.next(), Effects{});
  EXPECT_EQ(game.lifebelt(), Effects{});
  EXPECT_EQ(BoardRows(game.cells()), before);
}

}  // namespace
}  // namespace pormak
