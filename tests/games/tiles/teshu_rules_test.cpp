// Teshu's rules without a window: the deal and its blocking kinds per option, the groups that
// vanish, the presses that are refused, and a move from the swap to the new blocking kinds.
#include "games/tiles/teshu/teshu_rules.h"

#include "teshu_test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace teshu {
namespace {

using test::BoardOf;
using test::Quiet;

// Plays the rules directly, with seeded random sources and no window. A press returns its effects
// at once and may leave a move under way; while the game is busy, stepMs tells the wait before the
// next step, and step carries the move on through the groups, the refill and its blink. Tests lay
// a position over filler rows, then either step by hand to look at each stage or call settle to
// reach the end.
int BlockingCount(const TeshuGame& game) {
  const auto& kinds = game.blockingKinds();
  return static_cast<int>(std::count(kinds.begin(), kinds.end(), true));
}

// Refusals are compared with this whole list, so an additional effect would fail the test as well.
Effects Beep() { return {shell::BeepEffect()}; }
Effects Click() { return {shell::WaitingSoundEffect(shell::SND_CLICK)}; }

TEST(TeshuDeal, EachOptionDealsAFullBoardWithItsBlockingKindsAndCash) {
  struct Case {
    int option, k, kinds, blockers, cash;
  };
  // A smaller group size comes with more kinds, more blocking kinds and less cash.
  const Case cases[] = {{0, 4, 25, 4, 20}, {1, 5, 20, 3, 30}, {2, 10, 10, 1, 50}};
  for (const Case& c : cases)
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
      // Names the seed in a failure, since the rules must hold for every one of the 25 deals and
      // not just for a lucky one.
      SCOPED_TRACE(testing::Message() << "k " << c.k << " seed " << seed);
      shell::RandomSource random(seed);
      TeshuGame game(random);
      game.setOption(c.option);
      EXPECT_TRUE(game.newGame().empty());
      EXPECT_EQ(game.rules().k, c.k);
      EXPECT_EQ(game.cash(), c.cash);
      EXPECT_EQ(game.score(), 0);
      EXPECT_TRUE(game.continueShown());
      EXPECT_FALSE(game.busy()) << "a deal shows at once";
      EXPECT_FALSE(game.blink().running());
      for (std::int16_t v : game.board()) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, c.kinds);
      }
      EXPECT_EQ(BlockingCount(game), c.blockers);
      EXPECT_FALSE(game.blockingKinds()[0]) << "the empty kind never blocks";
      // Kinds the option does not deal must not block either: with 10 kinds, 11 up to kMostKinds
      // stay false.
      for (int kind = c.kinds + 1; kind <= kMostKinds; ++kind) EXPECT_FALSE(game.blocking(kind));
    }
}

// The expected groups are compared exactly, with their cells in ascending order. Quiet supplies
// the rows a case does not name, and these must not form a group of their own.
struct GroupCase {
  const char* what;
  std::vector<std::string> rows;
  std::vector<int> blocking;
  int k;
  std::vector<std::vector<int>> groups;
};

TEST(TeshuGroups, KOrMoreEqualTouchingImagesInAnyShapeBlockingKindsNever) {
  // In the L, row 0 gives cells 0 to 2, and the third digit of rows 1 and 2 adds cells 12 and 22:
  // five images joined through the corner at cell 2.
  const GroupCase cases[] = {
      {"four in a row are too few for five", Quiet({{0, "5555123412"}}), {}, 5, {}},
      {"four in a row are enough for four", Quiet({{0, "5555123412"}}), {}, 4, {{0, 1, 2, 3}}},
      {"an L of five", Quiet({{0, "5551212121"}, {1, "3454343434"}, {2, "1252121212"}}), {}, 5, {{0, 1, 2, 12, 22}}},
      {"a group larger than k vanishes whole", Quiet({{3, "6666666341"}}), {}, 5, {{30, 31, 32, 33, 34, 35, 36}}},
      {"two groups, in the order of their first cells",
       Quiet({{2, "7777712121"}, {5, "3412188888"}}), {}, 5, {{20, 21, 22, 23, 24}, {55, 56, 57, 58, 59}}},
      {"a blocking kind never groups", Quiet({{3, "6666666341"}}), {6}, 5, {}},
      // Cells 9 and 10 are the end of row 0 and the start of row 1: no neighbours.
      {"no wrap from one row to the next", Quiet({{0, "1212129999"}, {1, "9343434343"}}), {}, 5, {}},
      {"the wrap would have made five", Quiet({{0, "1212129999"}, {1, "9343434343"}}), {}, 4, {{6, 7, 8, 9}}},
  };
  for (const GroupCase& c : cases) {
    BlockingKinds blocking{};
    for (int kind : c.blocking) blocking[kind] = true;
    EXPECT_EQ(FindGroups(BoardOf(c.rows), blocking, c.k), c.groups) << c.what;
  }
}

class TeshuPlay : public ::testing::Test {
 protected:
  // Leaves a game that accepts presses: "Continue" is pressed and any groups of the random deal
  // are played out, so no step is pending when a test lays its own board.
  TeshuPlay() {
    game.newGame();
    game.pressContinue();
    game.settle();
  }
  void lay(std::map<int, std::string> rows, std::vector<int> blocking = {}, int cash = 30) {
    game.setPosition(BoardOf(Quiet(std::move(rows))), blocking, cash);
  }
  // Declared before the game, because members are built in this order and the game is constructed
  // from it.
  shell::RandomSource random{11};
  TeshuGame game{random};
};

TEST_F(TeshuPlay, PressesThatAreRefused) {
  // Row 0: kind 5 at 0, kind 6 (blocking) at 1, kind 5 at 2.
  lay({{0, "5651212121"}}, {6});
  // The right button selects an image and the left one swaps the selected image with the pressed
  // neighbour, so a left press needs a selection first.
  EXPECT_EQ(game.press(0, Button::Left, false), Beep()) << "nothing selected";
  EXPECT_EQ(game.press(1, Button::Right, false), Beep()) << "a blocking image is never selected";
  EXPECT_FALSE(game.selected());
  // A successful selection makes no sound, so an empty list here means success.
  EXPECT_TRUE(game.press(0, Button::Right, false).empty());
  EXPECT_EQ(game.selected(), 0);
  EXPECT_EQ(game.press(1, Button::Left, false), Beep()) << "onto a blocking image without a modifier key";
  EXPECT_EQ(game.press(2, Button::Left, false), Beep()) << "not a neighbour";
  // Cell 11 is row 1, column 1, which touches cell 0 only at a corner.
  EXPECT_EQ(game.press(11, Button::Left, false), Beep()) << "diagonal";
  EXPECT_TRUE(game.press(10, Button::Other, false).empty()) << "the middle button does nothing";
  // Refused presses cost nothing and leave the selection where it was.
  EXPECT_EQ(game.cash(), 30);
  EXPECT_EQ(game.selected(), 0);
}

TEST_F(TeshuPlay, ASwapCostsADollarAndKeepsTheSelectionOnTheMovedImage) {
  lay({{0, "5612121212"}});
  game.press(0, Button::Right, false);
  // The images trade places and the dollar is paid before the groups are looked for; settle then
  // plays out the rest.
  EXPECT_EQ(game.press(1, Button::Left, false), Click());
  game.settle();
  EXPECT_EQ(game.board()[0], 6);
  EXPECT_EQ(game.board()[1], 5);
  EXPECT_EQ(game.selected(), 1);
  EXPECT_EQ(game.cash(), 29);
  // The selection has followed the 5 to cell 1, so cell 2 is now its neighbour and no new
  // selection is needed.
  EXPECT_EQ(game.press(2, Button::Left, false), Click()) << "moved on at once";
  EXPECT_EQ(game.selected(), 2);
}

TEST_F(TeshuPlay, EqualImagesAndBlockingOnesSwapOnlyWithAModifierKey) {
  lay({{0, "5561212121"}}, {6});
  game.press(0, Button::Right, false);
  EXPECT_EQ(game.press(1, Button::Left, false), Beep()) << "equal images";
  // Trading two equal images leaves the board as it was but moves the selection to cell 1, from
  // where the blocking image at 2 can be reached.
  EXPECT_EQ(game.press(1, Button::Left, true), Click());
  game.settle();
  EXPECT_EQ(game.press(2, Button::Left, true), Click()) << "onto the blocking image, Shift held";
  game.settle();
  EXPECT_EQ(game.board()[2], 5);
  EXPECT_EQ(game.board()[1], 6);
  EXPECT_EQ(game.selected(), 2);
  // The modifier key helps with swaps only; a right press on the blocking image, now at cell 1, is
  // still refused.
  game.press(1, Button::Right, false);
  EXPECT_EQ(game.selected(), 2) << "the blocking image is still not selectable";
}

TEST_F(TeshuPlay, WithOneDollarLeftOneMoreSwapThenEveryPressBeeps) {
  lay({{0, "5612121212"}}, {}, 1);
  game.press(0, Button::Right, false);
  EXPECT_EQ(game.press(1, Button::Left, false), Click());
  game.settle();
  EXPECT_EQ(game.cash(), 0);
  EXPECT_EQ(game.press(5, Button::Right, false), Beep());
  EXPECT_EQ(game.press(2, Button::Left, false), Beep());
  // The middle button, silent while there is cash, beeps as well once the cash is gone.
  EXPECT_EQ(game.press(2, Button::Other, false), Beep());
  EXPECT_EQ(game.selected(), 1);
}

TEST_F(TeshuPlay, AMoveCollectsEachGroupWithItsSoundAndPauseThenOneRefillThatBlinks) {
  // Swapping cell 4 (kind 8) with cell 14 (kind 7) completes a row of 7s and a row of 8s.
  lay({{0, "7777812121"}, {1, "8888734343"}}, {9});
  game.press(4, Button::Right, false);
  // Cells 0 to 3 hold 7 and cell 4 the 8; cells 10 to 13 hold 8 and cell 14 the 7. The trade makes
  // both rows five long at once.
  EXPECT_EQ(game.press(14, Button::Left, false), Click());
  ASSERT_TRUE(game.busy());
  EXPECT_EQ(game.stepMs(), 0) << "the first group vanishes at once";
  EXPECT_EQ(game.step(), (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  for (int cell = 0; cell < 5; ++cell) {
    EXPECT_TRUE(game.collectedMark(cell));
    EXPECT_EQ(game.board()[cell], kEmpty);
  }
  EXPECT_FALSE(game.collectedMark(10));
  // The swap took 1$ of the 30$, and a group of five pays 10$ and 5 points.
  EXPECT_EQ(game.cash(), 29 + 10);
  EXPECT_EQ(game.score(), 5);
  EXPECT_FALSE(game.selected());
  EXPECT_EQ(game.stepMs(), kGroupPauseMs);
  EXPECT_EQ(game.step(), (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(game.cash(), 29 + 20);
  EXPECT_EQ(game.score(), 10);
  // The pause also follows the last group, so its marks stay on show before the refill.
  EXPECT_EQ(game.stepMs(), kGroupPauseMs);
  // A copy, so that it keeps the old kinds when the game draws new ones.
  const BlockingKinds before = game.blockingKinds();

  EXPECT_TRUE(game.step().empty()) << "after the last pause: the refill";
  ASSERT_TRUE(game.blink().running());
  EXPECT_EQ(game.blink().images().size(), 10u);
  for (int cell = 0; cell < 20; ++cell) {
    EXPECT_NE(game.board()[cell], kEmpty);
    EXPECT_FALSE(game.collectedMark(cell));
    // Only cells 0 to 4 and 10 to 14 were emptied; the others in these two rows kept their images
    // and need not blink.
    if (cell < 5 || (cell >= 10 && cell < 15)) {
      EXPECT_NE(game.blink().blinkingKind(cell), 0);
    }
  }
  EXPECT_EQ(game.blockingKinds(), before) << "the blocking kinds change once the blink is over";
  // Starts at 1 because the refill step already shows the first look. Six more steps show the
  // other looks and a seventh ends the blink, which makes 8.
  int looks = 1;
  while (game.blink().running()) {
    EXPECT_EQ(game.stepMs(), 150);
    game.step();
    ++looks;
  }
  EXPECT_EQ(looks, 8) << "seven looks, then the end";
  EXPECT_FALSE(game.busy());
  // The position was laid with a single blocking kind, so a count of three shows that a new set
  // was drawn for the default option.
  EXPECT_EQ(BlockingCount(game), 3);
}

TEST_F(TeshuPlay, ASwapThatMakesNoGroupEndsAtOnce) {
  lay({{0, "5612121212"}});
  game.press(0, Button::Right, false);
  game.press(1, Button::Left, false);
  // The step is still due, because it is the one that looks for groups; finding none, it ends the
  // move without a refill.
  EXPECT_EQ(game.stepMs(), 0);
  EXPECT_TRUE(game.step().empty());
  EXPECT_FALSE(game.busy());
  EXPECT_FALSE(game.blink().running());
}

TEST(TeshuContinue, GroupsOfTheDealVanishOnContinueAndNotBefore) {
  shell::RandomSource random(5);
  TeshuGame game(random);
  game.newGame();
  game.setPosition(BoardOf(Quiet({{6, "1212155555"}})), {}, 30);
  // Before "Continue" a press is ignored without the beep, unlike a refused press during play.
  EXPECT_TRUE(game.press(3, Button::Right, false).empty());
  EXPECT_FALSE(game.selected()) << "presses wait for \"Continue\"";
  EXPECT_TRUE(game.optionsEnabled());
  game.pressContinue();
  EXPECT_FALSE(game.continueShown());
  EXPECT_FALSE(game.optionsEnabled());
  // No swap is needed: the five 5s at cells 65 to 69 already stand there, and the first step takes
  // them.
  EXPECT_EQ(game.step(), (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(game.score(), 5);
  // The full 10$ is added to the 30$, since "Continue" costs nothing.
  EXPECT_EQ(game.cash(), 40);
  // Runs through the pause, the refill and its blink, so that the next deal starts from a game at
  // rest.
  game.settle();
  EXPECT_FALSE(game.busy());
  game.newGame();
  EXPECT_TRUE(game.continueShown());
  EXPECT_EQ(game.score(), 0);
}

}  // namespace
}  // namespace teshu
