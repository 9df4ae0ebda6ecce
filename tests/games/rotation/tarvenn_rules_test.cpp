// Tarvenn's rules: the turn table on both rings and its crossings, which turn a click makes by
// slot and button, the mix made of the player's own turns (so it turns back), the win and the
// clicks that are ignored.
#include "games/rotation/tarvenn/tarvenn_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/games/rotation/turn_group_support.h"

namespace tarvenn {
namespace {

// Each ball a code of its own, so that a turn shows where every ball went.
Balls Numbered() {
  Balls balls{};
  for (int slot = 0; slot < kSlots; ++slot) balls[static_cast<std::size_t>(slot)] = slot;
  return balls;
}

TEST(TarvennRules, EachTurnMovesItsRingOnePlaceAndTheCrossingsCarryBetweenRings) {
  struct Case {
    int turn;
    std::vector<std::pair<int, int>> moves;  // (from, to) of some balls
    int unmoved;
  };
  const std::vector<Case> cases = {
      {0, {{1, 0}, {16, 15}, {22, 16}, {0, 22}, {12, 11}}, 17},
      {1, {{0, 1}, {15, 16}, {16, 22}, {22, 0}, {11, 12}}, 17},
      {2, {{17, 11}, {18, 17}, {33, 32}, {11, 33}, {23, 22}}, 0},
      {3, {{11, 17}, {32, 33}, {33, 11}, {22, 23}}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    Balls balls = Numbered();
    ApplyTurn(balls, c.turn);
    for (auto [from, to] : c.moves) EXPECT_EQ(balls[static_cast<std::size_t>(to)], from);
    EXPECT_EQ(balls[static_cast<std::size_t>(c.unmoved)], c.unmoved);
  }
  // The two directions undo each other, and eighteen turns of one ring restore it.
  for (int turn = 0; turn < 4; ++turn) {
    Balls balls = Numbered();
    ApplyTurn(balls, turn);
    ApplyTurn(balls, turn ^ 1);
    EXPECT_EQ(balls, Numbered());
    for (int k = 0; k < kRingSlots; ++k) ApplyTurn(balls, turn);
    EXPECT_EQ(balls, Numbered());
    ApplyTurn(balls, turn);
    EXPECT_NE(balls, Numbered());
  }
}

TEST(TarvennRules, TheSlotAndTheButtonChooseTheTurn) {
  struct Case {
    std::vector<int> slots;
    int left, right, middle;
  };
  const std::vector<Case> cases = {
      {{0, 10, 12, 13, 14, 15, 16}, 0, 1, 0},
      {{1, 2, 5, 9}, 0, 1, 1},
      {{17, 19, 21, 23, 33}, 3, 2, 2},
      {{24, 28, 32}, 3, 2, 3},
      {{11, 22, -1, 34}, -1, -1, -1},
  };
  for (const Case& c : cases)
    for (int slot : c.slots) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(TurnAtSlot(slot, 1), c.left);
      EXPECT_EQ(TurnAtSlot(slot, 2), c.right);
      EXPECT_EQ(TurnAtSlot(slot, 4), c.middle);
    }
}

TEST(TarvennRules, TheTwoRingsReachEveryArrangementOfTheBallsAndOneRingAloneDoesNot) {
  EXPECT_TRUE(rotation_test::TurnsReachEveryArrangement(rotation_test::TurnsOf(ApplyTurn, {0, 1, 2, 3}), kSlots));
  EXPECT_FALSE(rotation_test::TurnsReachEveryArrangement(rotation_test::TurnsOf(ApplyTurn, {0, 1}), kSlots));
}

// The mix draws a slot and a button for each of mixLevel x 60 turns; replaying the same draws
// and undoing the turns backwards brings the start back.
TEST(TarvennRules, TheMixIsSixtyPlayerTurnsALevelAndTurnsBack) {
  for (int level : {1, 5}) {
    SCOPED_TRACE(level);
    shell::RandomSource random(77u + level), twin(77u + level);
    TarvennGame game(random);
    game.newGame();
    game.chooseLevel(level);
    game.pressContinue();
    EXPECT_FALSE(game.continueShown());
    EXPECT_EQ(game.gameState(), TarvennGame::kPlaying);
    EXPECT_NE(game.ballColor(), StartPosition());
    std::vector<int> turns;
    for (int k = 0; k < level * kTurnsPerLevel; ++k) {
      const float r = twin.rnd();
      const float s = twin.rnd();
      turns.push_back(TurnAtSlot(static_cast<int>(r * kSlots), static_cast<int>(s * 2) + 1));
    }
    EXPECT_EQ(random.rnd(), twin.rnd()) << "two draws a turn";
    Balls balls = game.ballColor();
    for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn)
      if (*turn >= 0) ApplyTurn(balls, *turn ^ 1);
    EXPECT_EQ(balls, StartPosition());
  }
}

TEST(TarvennRules, TurningBackWinsOnceAndClicksBeforeContinueOrAfterTheWinDoNothing) {
  shell::RandomSource random(5u);
  TarvennGame game(random);
  game.newGame();
  EXPECT_TRUE(game.click(3, 1).empty());
  EXPECT_EQ(game.ballColor(), StartPosition());
  game.pressContinue();
  Balls almost = StartPosition();
  ApplyTurn(almost, 2);
  game.setBalls(almost);
  EXPECT_TRUE(game.click(11, 1).empty()) << "a crossing takes no click";
  EXPECT_TRUE(game.click(-1, 1).empty());
  EXPECT_EQ(game.click(30, 1),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(game.gameState(), TarvennGame::kIdle);
  EXPECT_TRUE(game.click(30, 1).empty());
  EXPECT_EQ(game.newGame(), Effects{shell::CaptionEffect("")});
  EXPECT_FALSE(game.solved());
  EXPECT_TRUE(game.continueShown());
}

TEST(TarvennRules, AnOrdinaryTurnClicksAndWaits) {
  shell::RandomSource random(9u);
  TarvennGame game(random);
  game.newGame();
  game.pressContinue();
  game.setBalls(Numbered());
  EXPECT_EQ(game.click(5, 2), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  Balls expected = Numbered();
  ApplyTurn(expected, 1);
  EXPECT_EQ(game.ballColor(), expected);
}

}  // namespace
}  // namespace tarvenn
