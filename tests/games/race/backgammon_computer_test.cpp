// The Backgammon computer: its paced turn, its plans against an enumerator of every play, the
// choices its evaluation makes, and whole games against itself.
#include "games/race/backgammon/backgammon_computer.h"
#include "backgammon_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace backgammon {
namespace {

using namespace backgammon_test;

// Yellow, the computer, about to roll die1 and die2 in this position.
BackgammonGame ComputerToRoll(const Position& p, int die1, int die2, shell::RandomSource& dice) {
  BackgammonGame game(dice);
  game.SetPosition(p.board, p.bar, kYellow, 1, 2);
  game.dice = {};
  game.rollReadsNewGame = false;
  game.rollDisabled = true;
  NextDiceAre(dice, {die1, die2});
  return game;
}

// The messages of each step until the turn is handed over.
std::vector<std::string> PlayTurn(BackgammonGame& game, BackgammonComputer& computer) {
  std::vector<std::string> shown;
  for (int step = 0; step < 10 && BackgammonComputer::Plays(game); ++step) {
    computer.ComputerStep(game);
    shown.push_back(game.msg);
  }
  EXPECT_FALSE(computer.refusedMove());
  return shown;
}

// Where both orders of the dice reach the same position, the noise picks one.
std::vector<std::string> WithoutSwitch(std::vector<std::string> shown) {
  std::erase(shown, "Switching dice");
  return shown;
}

using Messages = std::vector<std::string>;

struct TurnCase {
  const char* name;
  Position position;
  int die1, die2;
  Messages shown;
  Position after;
  bool eitherOrder = false;
};

// One yellow piece on 12, green holding 23: 6 then 5 or 5 then 6 both end on 23.
const Position kOneDieOnly = Make({{12, -1}, {23, 2}, {13, 3}});
const Position kBarBlocked = Make({{1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {19, -5}}, {0, 1});
// Blots on 6 and 9 with green behind them: 2-1 can make the point on 9 or leave two blots.
const Position kBlots = Make({{6, -1}, {9, -1}, {20, 2}});

const TurnCase kTurns[] = {
    {"the larger die when only one plays", kOneDieOnly, 6, 5, {"Rolling dice", "Moving", "Roll the dice"},
     Make({{18, -1}, {23, 2}, {13, 3}})},
    {"the second die first: the dice switch", kOneDieOnly, 5, 6,
     {"Rolling dice", "Switching dice", "Moving", "Roll the dice"}, Make({{18, -1}, {23, 2}, {13, 3}})},
    {"no move: a pass", kBarBlocked, 3, 4, {"Rolling dice", "I must pass", "Roll the dice"}, kBarBlocked},
    {"the safe play of equal pips", kBlots, 2, 1, {"Rolling dice", "Moving", "Moving", "Roll the dice"},
     Make({{9, -2}, {20, 2}}), true},
};

// Contact is judged on the board before the bar counts: yellow's piece waiting on the bar costs
// its 32 and leaves a race scored as a race, by the points it holds at 19 to 24.
TEST(BackgammonComputer, AYellowPieceOnTheBarLeavesARaceARace) {
  shell::RandomSource dice(1);
  const Position p = Make({{20, -2}, {22, -1}, {5, 2}}, {0, 1});
  BackgammonGame game(dice);
  game.SetPosition(p.board, p.bar, kYellow, 1, 2);
  const auto offCentre = [](double v) { return (v - 12.5) * (v - 12.5) / 50; };
  const double green = 2 * (5 + offCentre(5));
  const double yellow = 2 * (25 - 20 + offCentre(20)) + (25 - 22 + offCentre(22)) + 32;
  const double race = 3 + 3;  // points 20 and 22
  const double borneOff = 3 * 11;
  EXPECT_DOUBLE_EQ(PositionScore(game), green - yellow + race + borneOff);
}

TEST(BackgammonComputer, TurnsShowEachStepAndHandOver) {
  for (const TurnCase& c : kTurns) {
    SCOPED_TRACE(c.name);
    shell::RandomSource dice, noise(9);
    BackgammonGame game = ComputerToRoll(c.position, c.die1, c.die2, dice);
    BackgammonComputer computer(noise);
    const Messages shown = PlayTurn(game, computer);
    EXPECT_EQ(c.eitherOrder ? WithoutSwitch(shown) : shown, c.shown);
    EXPECT_EQ(Of(game), c.after);
    EXPECT_EQ(game.sideToMove, kGreen);
    EXPECT_EQ(game.dice[kYellow], Dice{});
    EXPECT_FALSE(game.rollDisabled);
  }
}

TEST(BackgammonComputer, TakesTheWinWhenItCanBearEverythingOff) {
  shell::RandomSource dice, noise;
  BackgammonGame game = ComputerToRoll(Make({{20, -1}, {22, -1}, {3, 4}}), 5, 3, dice);
  BackgammonComputer computer(noise);
  EXPECT_EQ(WithoutSwitch(PlayTurn(game, computer)), (Messages{"Rolling dice", "Moving", "Moving", "Yellow won"}));
  EXPECT_EQ(game.winner(), kYellow);
}

TEST(BackgammonComputer, PlaysTheOpeningDiceWithoutRolling) {
  shell::RandomSource dice, noise;
  BackgammonGame game(dice);
  game.NewBackgammonGame();
  NextDiceAre(dice, {2, 5});
  game.RollButton();
  ASSERT_EQ(game.msg, "Yellow begins");
  game.EndTurn();
  ASSERT_EQ(game.sideToMove, kYellow);
  BackgammonComputer computer(noise);
  const int before = game.RemainingPips(kYellow);
  const Messages shown = PlayTurn(game, computer);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Yellow begins");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Rolling dice"), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Moving"), 2);
  EXPECT_EQ(before - game.RemainingPips(kYellow), 7);
  EXPECT_EQ(game.sideToMove, kGreen);
}

TEST(BackgammonComputer, AMoveRefusedByAChangedBoardEndsTheTurn) {
  shell::RandomSource dice, noise;
  BackgammonGame game = ComputerToRoll(kOneDieOnly, 6, 5, dice);
  BackgammonComputer computer(noise);
  computer.ComputerStep(game);  // rolls and plans 12 to 18
  game.board[18] = 2;           // green blocks it before the move is shown
  computer.ComputerStep(game);
  EXPECT_TRUE(computer.refusedMove());
  EXPECT_EQ(game.sideToMove, kGreen);
  EXPECT_EQ(game.board[12], -1);
  EXPECT_NE(game.msg, "Moving");
}

// Everything planning might disturb.
auto Snapshot(const BackgammonGame& g) {
  return std::tuple(g.board, g.barCount, g.dice, g.undoFrom, g.undoTarget, g.pipsPlayed, g.maxPips, g.sideToMove);
}

TEST(BackgammonComputer, RandomPlansAreLegalPlayTheMostPipsAndChangeNothing) {
  shell::RandomSource random(4242), noise(7);
  BackgammonComputer computer(noise);
  for (int i = 0; i < 1000; ++i) {
    const int side = random.below(2);
    const Position position = RandomPosition(random, side);
    const int die1 = random.below(6) + 1, die2 = random.below(6) + 1;
    SCOPED_TRACE(testing::Message() << "position " << i << " " << Describe(position) << " dice " << die1 << "-"
                                    << die2 << " side " << side);
    BackgammonGame game(random);
    game.isHuman = {false, false};
    game.SetPosition(position.board, position.bar, side, die1, die2);
    const auto before = Snapshot(game);
    TurnPlan plan = computer.PlanTurn(game);
    ASSERT_EQ(Snapshot(game), before);
    ASSERT_EQ(plan.pips, MostPips(AllPlays(position, side, die1, die2)));
    for (int k = plan.length; k < 4; ++k) ASSERT_EQ(plan.moves[k], -1);
    if (plan.swapped) game.SwapDice(side, kShown);
    int played = 0;
    for (int k = 0; k < plan.length; ++k) {
      const int from = plan.moves[k];
      const int moved = from == 0 ? game.EnterFromBar(side, kShown) : game.MoveFromPoint(from, kShown);
      ASSERT_GT(moved, 0) << "move " << k << " from " << from;
      played += moved;
    }
    ASSERT_EQ(played, plan.pips);
  }
}

TEST(BackgammonComputer, GamesAgainstItselfEndWithinATurnCap) {
  constexpr int kTurnCap = 300;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(testing::Message() << "game " << seed);
    shell::RandomSource dice(seed), noise(seed + 1000);
    BackgammonGame game(dice);
    game.NewBackgammonGame();
    game.isHuman = {false, false};
    game.RollButton();
    game.EndTurn();
    BackgammonComputer computer(noise);
    int turns = 0;
    while (game.winner() < 0 && turns < kTurnCap) {
      const int mover = game.sideToMove;
      for (int step = 0; step < 10 && game.sideToMove == mover; ++step) computer.ComputerStep(game);
      ASSERT_NE(game.sideToMove, mover) << "the turn never ended";
      ASSERT_FALSE(computer.refusedMove());
      ++turns;
    }
    ASSERT_GE(game.winner(), 0);
    EXPECT_EQ(game.RemainingPips(game.winner()), 0);
  }
}

}  // namespace
}  // namespace backgammon
