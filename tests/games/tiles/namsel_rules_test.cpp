// Namsel's rules without a window: the deal, the ring turns and the presses that only beep,
// what a turn costs by the skill, white cells that turn but never group, and the purse's
// ends; every deal can be cleared.
#include "games/tiles/namsel/namsel_rules.h"

#include "purse_solvers.h"
#include "purse_test_boards.h"

#include <gtest/gtest.h>

namespace namsel {
namespace {

using shell::CaptionEffect;
using shell::WaitingSoundEffect;
using tiles::test::PurseBoardOf;
using tiles::test::CellsOf;
using tiles::test::FlagsAt;
using tiles::test::LastFourBoard;
using tiles::test::LastFourRemoved;
using tiles::test::Quiet;

// Checks Namsel's rules through the effects and the board that a ring turn leaves behind. A press
// on an inner cell turns its eight neighbours one place, left or right by the button, and returns
// kClick; settle then charges the purse, takes joined groups and judges the end. Positions are
// laid out with setPosition, which needs no "Continue", while a fresh deal does. White cells turn
// with the ring as values with a flag, and that flag keeps them out of new groups.
const Effects kClick{WaitingSoundEffect(shell::SND_CLICK)};

// A board of a hundred different images, on which no turn joins a group.
PurseBoard AllDifferent() {
  PurseBoard board;
  // Cell c holds c + 1, so the board after a turn tells where each value came from.
  for (int cell = 0; cell < 100; ++cell) board[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(cell + 1);
  return board;
}

TEST(NamselDeal, EveryItemDealsKCopiesOfEachImageOverTheWholeBoard) {
  for (int option = 0; option < 7; ++option) {
    const int k = tiles::kGroupSizes[static_cast<std::size_t>(option)];
    SCOPED_TRACE(testing::Message() << "k " << k);
    shell::RandomSource random(5u + static_cast<std::uint32_t>(option));
    NamselGame game(random);
    game.setOption(option);
    EXPECT_EQ(game.newGame(), Effects{CaptionEffect("")});
    // There are no empty cells here: 100 / k images of k copies fill the board, and so the win
    // comes at 100.
    for (int v = 1; v <= 100 / k; ++v) EXPECT_EQ(CellsOf(game.board(), static_cast<std::int16_t>(v)).size(), std::size_t(k));
    EXPECT_EQ(game.imageOf(0), game.board()[0] - 1);
    // Cell 44 is an inner cell, so the press would turn its ring after "Continue"; before it there
    // is not even a beep.
    EXPECT_TRUE(game.press(44, PressButton::Left).empty()) << "nothing turns before \"Continue\"";
    game.pressContinue();
    game.settle();
    EXPECT_EQ(game.purse(), 1000);
    EXPECT_EQ(game.winAt(), 100);
  }
}

TEST(NamselTurns, ALeftPressTurnsTheRingLeftAndARightPressRightWhileTheCentreStays) {
  // The ring runs clockwise from the upper left neighbour, and the turns below depend on that
  // order.
  EXPECT_EQ(RingCells(44), (std::array<int, 8>{33, 34, 35, 45, 55, 54, 53, 43}));
  const PurseBoard before = AllDifferent();
  for (PressButton button : {PressButton::Left, PressButton::Right}) {
    NamselGame game;
    game.setPosition(before, FlagsAt({35}), 100);
    EXPECT_EQ(game.press(44, button), kClick);
    EXPECT_EQ(game.settle(), Effects{CaptionEffect("Cash 99$")});
    const std::array<int, 8> ring = RingCells(44);
    PurseBoard after = before;
    // A left turn gives each place the value of the next one in the ring, so 33 takes what 34
    // held; a right turn takes from the one before, written as i + 7 to keep the index from going
    // negative. The white flag from 35 therefore ends at 34 or at 45.
    for (std::size_t i = 0; i < 8; ++i)
      after[ring[i]] = before[ring[button == PressButton::Left ? (i + 1) % 8 : (i + 7) % 8]];
    EXPECT_EQ(game.board(), after);
    EXPECT_TRUE(game.removed(button == PressButton::Left ? 34 : 45)) << "the white cell turns with the ring";
    EXPECT_EQ(game.removedCount(), 1);
  }
}

TEST(NamselTurns, PressesOffTheInnerCellsOnlyBeepAndAnotherButtonTurnsNothing) {
  const PurseBoard before = AllDifferent();
  // Corners and edge cells lack some of the eight neighbours, so there is no ring to turn. The
  // press starts no check and costs nothing.
  for (int cell : {0, 5, 9, 40, 49, 90, 94, 99}) {
    SCOPED_TRACE(cell);
    NamselGame game;
    game.setPosition(before, FlagsAt({}), 100);
    EXPECT_EQ(game.press(cell, PressButton::Left), Effects{shell::BeepEffect()});
    EXPECT_FALSE(game.busy());
    EXPECT_EQ(game.board(), before);
    EXPECT_EQ(game.purse(), 100);
  }
  NamselGame game;
  game.setPosition(before, FlagsAt({}), 100);
  EXPECT_TRUE(game.press(44, PressButton::Other).empty());
  // Unlike a press on the edge, this one still leads to the check, which writes the unchanged
  // purse again.
  EXPECT_EQ(game.settle(), Effects{CaptionEffect("Cash 100$")});
  EXPECT_EQ(game.board(), before);
}

struct CostCase {
  Skill skill;
  bool whiteCentre;
  int cost;
};

TEST(NamselTurns, ATurnRoundAWhiteCentreCostsMoreByTheSkill) {
  const CostCase cases[] = {{Skill::Easy, false, 1},  {Skill::Medium, false, 1}, {Skill::Hard, false, 1},
                            {Skill::Easy, true, 2},   {Skill::Medium, true, 3},  {Skill::Hard, true, 4}};
  for (const CostCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << int(c.skill) << (c.whiteCentre ? " white centre" : ""));
    // The price is checked twice, from the function and from the purse after a turn, so that the
    // game is shown to charge what TurnCost says.
    EXPECT_EQ(TurnCost(c.skill, c.whiteCentre), c.cost);
    NamselGame game;
    game.setSkill(c.skill);
    game.setPosition(AllDifferent(), c.whiteCentre ? FlagsAt({44}) : FlagsAt({}), 100);
    game.press(44, PressButton::Right);
    game.settle();
    EXPECT_EQ(game.purse(), 100 - c.cost);
  }
}

// A vanished image, white 6s at 1, 2, 3 and 14, which a left turn round 24 joins again.
TEST(NamselGroups, WhiteCellsNeverJoinAGroup) {
  NamselGame game;
  game.setPosition(PurseBoardOf(Quiet({{0, "1666234578"}, {1, "789a6bcdef"}})), FlagsAt({1, 2, 3, 14}), 100);
  // Left round 24 moves the white 6 from 14 to 13, just below the one at 3, so all four touch. Had
  // they been coloured they would have joined; the missing bottle in the effects shows that they
  // did not.
  EXPECT_EQ(game.press(24, PressButton::Left), kClick);
  EXPECT_EQ(game.settle(), Effects{CaptionEffect("Cash 99$")});
  EXPECT_TRUE(game.removed(13));
  EXPECT_EQ(game.board()[13], 6);
  EXPECT_EQ(game.removedCount(), 4);
}

TEST(NamselEnds, ATurnThatTakesThePurseBelowNothingLeavesItAtNothingAndLoses) {
  NamselGame game;
  game.setSkill(Skill::Hard);
  game.setPosition(AllDifferent(), FlagsAt({44}), 2);
  // A hard turn round a white centre costs 4$ and the purse holds 2$, so it stops at 0 and does
  // not go to -2.
  game.press(44, PressButton::Left);
  EXPECT_EQ(game.settle(), (Effects{CaptionEffect("Cash 0$"), CaptionEffect("Cash 0$ :-("),
                                    WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.purse(), 0);
  EXPECT_TRUE(game.gameOver());
  // Cell 45 is an inner cell, so the empty result comes from the ended game and not from the place
  // pressed.
  EXPECT_TRUE(game.press(45, PressButton::Left).empty()) << "a lost board takes no turns";
}

TEST(NamselEnds, UnlessThatTurnEmptiesTheBoard) {
  NamselGame game;
  game.setSkill(Skill::Hard);
  game.setPosition(LastFourBoard(), LastFourRemoved(), 2);
  // The price again exceeds the purse, but the group is taken before the end is judged, and an
  // emptied board wins over an empty purse.
  game.press(24, PressButton::Left);  // round a white centre: 4$
  EXPECT_EQ(game.settle(), (Effects{CaptionEffect("Cash 0$"), WaitingSoundEffect(shell::SND_BOTTLE),
                                    CaptionEffect("Cash 0$ :-)"), WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.won());
}

TEST(NamselDeal, EveryDealOfUpToTwentyFiveCanBeClearedWhenThePurseHoldsOut) {
  // Up to 25 to collect: the player here cannot yet sort a board into two halves of fifty.
  for (int option = 0; option < 6; ++option)
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(testing::Message() << "k " << tiles::kGroupSizes[option] << " seed " << seed);
      shell::RandomSource random(seed);
      NamselGame game(random);
      game.setOption(option);
      game.newGame();
      // Keeps the deal and replaces the purse, so that money does not decide the result.
      game.setPosition(game.board(), FlagsAt({}), 30000);
      tiles::test::TurnSolver solver(game, tiles::test::NamselTurns(), 8, [&game](const tiles::test::RingTurn& turn) {
        // The solver thinks in clockwise and anticlockwise turns; a right press is the clockwise
        // one. Settling inside the callback lets it plan the next turn on a board whose groups
        // have already been taken.
        game.press(tiles::test::NamselCentreOf(turn), turn.clockwise ? PressButton::Right : PressButton::Left);
        game.settle();
      });
      EXPECT_TRUE(solver.solve()) << game.removedCount() << " cells cleared in " << solver.turns() << " turns";
    }
}

}  // namespace
}  // namespace namsel
