// Valdrum's rules without a window: the deal and the squares' colours, which way a press
// turns, white cells turning with the images, and the purse's ends; every deal can be cleared.
#include "games/tiles/valdrum/valdrum_rules.h"

#include "purse_test_boards.h"
#include "valdrum_sorter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace valdrum {
namespace {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;
using tiles::test::PurseBoardOf;
using tiles::test::CellsOf;
using tiles::test::FlagsAt;
using tiles::test::LastFourBoard;
using tiles::test::LastFourRemoved;
using tiles::test::Quiet;

// A press itself returns just this click; the cash caption comes from the step or settle that
// follows.
const Effects kClick{WaitingSoundEffect(shell::SND_CLICK)};

// One colour on all 81 squares fixes which way a press turns, whatever the deal drew.
SquareColors AllOf(SquareColor color) {
  SquareColors colors;
  colors.fill(color);
  return colors;
}

// Each option gets its own seed, and 100 / k images times k copies must fill the hundred cells
// with none left over, for example 4 images of 25.
TEST(ValdrumDeal, EveryItemDealsKCopiesOfEachImageOverTheWholeBoardAndColoursTheSquares) {
  for (int option = 0; option < 7; ++option) {
    const int k = tiles::kGroupSizes[static_cast<std::size_t>(option)];
    SCOPED_TRACE(testing::Message() << "k " << k);
    shell::RandomSource random(11u + static_cast<std::uint32_t>(option));
    ValdrumGame game(random);
    game.setOption(option);
    EXPECT_EQ(game.newGame(), Effects{CaptionEffect("")});
    for (int v = 0; v < 100 / k; ++v) EXPECT_EQ(CellsOf(game.board(), static_cast<std::int16_t>(v)).size(), std::size_t(k));
    EXPECT_EQ(game.imageOf(0), game.board()[0]);
    const auto count = [&](SquareColor c) { return std::count(game.colors().begin(), game.colors().end(), c); };
    EXPECT_EQ(count(SquareColor::Black), 0);
    EXPECT_EQ(count(SquareColor::Blue) + count(SquareColor::DarkRed), 81);
    // 81 squares cannot be halved, so a smaller share of at least 40 allows just the split 41 to
    // 40.
    EXPECT_GE(std::min(count(SquareColor::Blue), count(SquareColor::DarkRed)), 40);
    EXPECT_TRUE(game.optionsEnabled());
    EXPECT_TRUE(game.press(0, PressButton::Left).empty()) << "nothing turns before \"Continue\"";
    game.pressContinue();
    game.settle();
    // The purse must still hold 500 once everything Continue sets off has settled.
    EXPECT_EQ(game.purse(), 500);
    EXPECT_EQ(game.winAt(), 100);
  }
  ValdrumGame game;
  game.newGame();
  // The option recolours the deal already on the board, without waiting for a new one.
  game.setAllBlack(true);
  EXPECT_EQ(game.colors(), AllOf(SquareColor::Black));
  game.newGame();
  EXPECT_EQ(game.colors(), AllOf(SquareColor::Black)) << "the option holds for the next deals";
  // Taking the option back colours the current squares again at once, so no black one may remain.
  game.setAllBlack(false);
  EXPECT_EQ(std::count(game.colors().begin(), game.colors().end(), SquareColor::Black), 0);
}

TEST(ValdrumDeal, GroupsJoinedInTheDealVanishAtContinueForNothing) {
  shell::RandomSource random(3);
  ValdrumGame game(random);
  game.setOption(0);  // pairs: some lie side by side in any deal
  game.newGame();
  game.pressContinue();
  game.settle();
  // Without this check the seed might deal no neighbouring pair, and the full purse below would
  // prove nothing.
  EXPECT_GT(game.removedCount(), 0);
  EXPECT_EQ(game.purse(), 500);
}

// Nine squares make a row, so square s has its top-left cell at s / 9 * 10 + s % 9: square 80
// gives 8 * 10 + 8 = 88. The four cells run clockwise from there, and the order matters because a
// turn moves each piece to a neighbour in this ring.
TEST(ValdrumTurns, TheSquaresLieBetweenFourCells) {
  EXPECT_EQ(SquareCells(0), (std::array<int, 4>{0, 1, 11, 10}));
  EXPECT_EQ(SquareCells(8), (std::array<int, 4>{8, 9, 19, 18}));
  EXPECT_EQ(SquareCells(80), (std::array<int, 4>{88, 89, 99, 98}));
}

struct TurnCase {
  SquareColor color;
  PressButton button;
  int turn;  // -1 to the left, 1 to the right, 0 none
};

TEST(ValdrumTurns, TheColourAndTheButtonChooseTheWay) {
  const TurnCase cases[] = {
      {SquareColor::Black, PressButton::Left, -1},   {SquareColor::Black, PressButton::Right, 1},
      {SquareColor::Black, PressButton::Other, 0},   {SquareColor::Blue, PressButton::Left, -1},
      {SquareColor::Blue, PressButton::Right, -1},   {SquareColor::Blue, PressButton::Other, -1},
      {SquareColor::DarkRed, PressButton::Left, 1},  {SquareColor::DarkRed, PressButton::Right, 1},
      {SquareColor::DarkRed, PressButton::Other, 1},
  };
  // The four cells of square 40 hold 5, 6, f and e clockwise from cell 44, all different, so a
  // piece that lands in the wrong cell shows up in the comparison.
  const PurseBoard before = PurseBoardOf(Quiet({{4, "1234567890"}, {5, "abcdefghij"}}));
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "colour " << int(c.color) << " button " << int(c.button));
    ValdrumGame game;
    // Cell 45 starts white, to show that the removed flag travels with its piece.
    game.setPosition(before, FlagsAt({45}), 100, AllOf(c.color));
    const Effects effects = game.press(40, c.button);  // the square among cells 44, 45, 54 and 55
    PurseBoard after = before;
    CellFlags removed = FlagsAt({45});
    // To the left each cell takes the piece of its clockwise neighbour, so the white from 45
    // arrives at 44; to the right it arrives at 55.
    if (c.turn < 0) {
      after[44] = before[45], after[45] = before[55], after[55] = before[54], after[54] = before[44];
      removed = FlagsAt({44});
    } else if (c.turn > 0) {
      after[44] = before[54], after[45] = before[44], after[55] = before[45], after[54] = before[55];
      removed = FlagsAt({55});
    }
    // The board keeps a value under a white cell too, and that value must turn along with the
    // flag.
    EXPECT_EQ(game.board(), after);
    for (int cell = 0; cell < 100; ++cell) EXPECT_EQ(game.removed(cell), removed[cell]) << cell;
    if (c.turn == 0) {
      EXPECT_TRUE(effects.empty());
      EXPECT_FALSE(game.busy()) << "a press that turns nothing leaves the board waiting";
      EXPECT_EQ(game.purse(), 100);
    } else {
      EXPECT_EQ(effects, kClick);
      EXPECT_EQ(game.settle(), Effects{CaptionEffect("Cash 99$")}) << "a white cell turned costs 1$ like an image";
    }
  }
}

// Blue turns square 0 to the left: the 5 of cell 11 rises to cell 1 beside the 5 in cell 2, and
// the 3 of cell 0 drops to cell 10 above the 3 in cell 20. Both pairs are complete after one
// press.
TEST(ValdrumGroups, ATurnThatCompletesTwoGroupsVanishesBothWithOneSound) {
  ValdrumGame game;
  game.setOption(0);
  game.setPosition(PurseBoardOf(Quiet({{0, "345defghij"}, {1, "65opqrstuv"}, {2, "3wxyz789ab"}})), FlagsAt({}), 100,
                   AllOf(SquareColor::Blue));
  EXPECT_EQ(game.press(0, PressButton::Right), kClick);
  // The first step charges the dollar and finds the groups, with one bottle sound for both; the
  // cells are crossed now and removed in the second step.
  EXPECT_EQ(game.step(), (Effects{CaptionEffect("Cash 99$"), WaitingSoundEffect(shell::SND_BOTTLE)}));
  for (int cell : {1, 2, 10, 20}) EXPECT_TRUE(game.crossShown(cell)) << cell;
  EXPECT_TRUE(game.press(5, PressButton::Left).empty()) << "nothing turns while the cross shows";
  // The pause asked for here is what keeps the cross on the screen before the next step clears it.
  EXPECT_EQ(game.stepMs(), tiles::kVanishPauseMs);
  EXPECT_TRUE(game.step().empty());
  EXPECT_EQ(game.removedCount(), 4);
  EXPECT_TRUE(game.playing());
}

// Square 12 covers cells 13, 14, 24 and 23. The left turn brings the piece of cell 14 to cell 13,
// under cell 3, which completes the group of four.
TEST(ValdrumEnds, TheTurnThatSpendsTheLastDollarOnTheLastGroupWins) {
  ValdrumGame game;
  game.setPosition(LastFourBoard(), LastFourRemoved(), 1, AllOf(SquareColor::Black));
  game.press(12, PressButton::Left);
  // The group has to vanish before the empty purse is judged; the other order would report a loss
  // here.
  EXPECT_EQ(game.settle(), (Effects{CaptionEffect("Cash 0$"), WaitingSoundEffect(shell::SND_BOTTLE),
                                    CaptionEffect("Cash 0$ :-)"), WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.won());
  // The game is over after a win as well as after a loss, so only won() tells the two apart.
  EXPECT_TRUE(game.gameOver());
  EXPECT_TRUE(game.press(12, PressButton::Left).empty());
}

// The right turn carries the piece of cell 14 down to cell 24, away from its group, so nothing
// vanishes and the empty purse decides.
TEST(ValdrumEnds, TheLastDollarSpentOtherwiseLosesOnceAndTurnsNoMore) {
  ValdrumGame game;
  game.setPosition(LastFourBoard(), LastFourRemoved(), 1, AllOf(SquareColor::Black));
  game.press(12, PressButton::Right);
  EXPECT_EQ(game.settle(), (Effects{CaptionEffect("Cash 0$"), CaptionEffect("Cash 0$ :-("),
                                    WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.won());
  EXPECT_TRUE(game.press(12, PressButton::Left).empty());
  // The refused press must cost nothing, or the purse would fall below zero.
  EXPECT_EQ(game.purse(), 0);
}

// Every count the menu offers, from pairs to two halves of fifty, in deals coloured as the game
// colours them: the sorter's turns clear the board, and the game's own group check says so.
TEST(ValdrumDeal, EveryDealCanBeSortedWhateverTheCountToCollect) {
  for (int option = 0; option < static_cast<int>(tiles::kGroupSizes.size()); ++option) {
    const auto seed = static_cast<std::uint32_t>(option + 1);
    {
      SCOPED_TRACE(testing::Message() << "k " << tiles::kGroupSizes[option] << " seed " << seed);
      shell::RandomSource random(seed);
      ValdrumGame game(random);
      game.setOption(option);
      // Seeds 3 and 6 play with black squares, the others with coloured ones, where the sorter may
      // need three presses for one turn.
      game.setAllBlack(seed % 3 == 0);
      game.newGame();
      // The position keeps the dealt board and colours but swaps the purse for one large enough
      // that money does not end the sorting; it also takes the place of Continue.
      game.setPosition(game.board(), FlagsAt({}), 100000, game.colors());
      // Each press is settled before the sorter goes on, because the game refuses presses while a
      // cross shows and the sorter reads the removed cells to plan its next turn.
      tiles::test::ValdrumSorter sorter(game, [&game](int square, PressButton button) {
        game.press(square, button);
        game.settle();
      });
      EXPECT_TRUE(sorter.solve()) << game.removedCount() << " cells cleared in " << sorter.presses() << " presses, stuck at "
                                  << sorter.stuckAt();
      EXPECT_TRUE(game.won());
      EXPECT_EQ(game.removedCount(), 100);
    }
  }
}

}  // namespace
}  // namespace valdrum
