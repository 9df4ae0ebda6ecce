/*
 * Holds the backgammon model to an enumerator that shares none of its move code. For a position
 * and a roll, AllPlays lists every legal play, while Confirmable explores every sequence of clicks
 * on a copy of the model and gathers the positions where "OK" is enabled; the two must agree on
 * the plays with the most pips. Hand-made cases come first, then thousands of random positions.
 * The remaining tests step through single moves, undoing, the opening, passing, winning and a
 * whole game of random clicks, and end with how stacks are drawn.
 */
#include "games/race/backgammon/backgammon_rules.h"
#include "backgammon_positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace backgammon {
namespace {

using namespace backgammon_test;

// Different orders of the same moves often end alike; the set keeps each final position once, so
// it can be compared with what the clicks reach.
std::set<Position> FinalsWithPips(const std::vector<Play>& plays, int pips) {
  std::set<Position> finals;
  for (const Play& play : plays)
    if (play.pips == pips) finals.insert(play.final);
  return finals;
}

// The usual rule: as many dice as can be used; the larger die when only one of two can be.
std::set<Position> UsualFinals(const std::vector<Play>& plays, int die1, int die2) {
  int most = 0;
  for (const Play& play : plays) most = std::max(most, play.diceUsed);
  const int larger = std::max(die1, die2);
  // When only one die can be used, firstDie tells which one it was. With 6-5, a piece on 13 and 2
  // blocked, 13 to 7 and 13 to 8 are both possible but neither can go on, so only the play of the
  // 6 counts. Doubles have no larger die.
  const bool largerAlone = die1 != die2 && most == 1 &&
                           std::any_of(plays.begin(), plays.end(), [&](const Play& p) { return p.firstDie == larger; });
  std::set<Position> finals;
  for (const Play& play : plays)
    if (play.diceUsed == most && (!largerAlone || play.firstDie == larger)) finals.insert(play.final);
  return finals;
}

// --- What a person can confirm: every sequence of clicks on points, the bar and the dice that
// enables "OK".

void Clicks(const BackgammonGame& game, std::set<std::pair<Position, Dice>>& seen, std::set<Position>& confirmable) {
  // The dice belong in the key because the same position may be reached with different dice left
  // to play. Without this check the search would never end, as two swaps lead back to where they
  // began.
  if (!seen.insert({Of(game), game.dice[game.sideToMove]}).second) return;
  if (!game.okDisabled) confirmable.insert(Of(game));
  const int side = game.sideToMove;
  for (int point = 1; point <= 24; ++point) {
    // Each click is tried on its own copy, so one branch never disturbs the next.
    BackgammonGame next = game;
    if (next.MoveFromPoint(point, kPerson) > 0) Clicks(next, seen, confirmable);
  }
  BackgammonGame entered = game;
  if (entered.EnterFromBar(side, kPerson) > 0) Clicks(entered, seen, confirmable);
  BackgammonGame swapped = game;
  swapped.SwapDice(side, kPerson);
  // SwapDice is judged by its effect: a refused swap, or one of equal dice, leaves them as they
  // were and opens no new branch.
  if (swapped.dice != game.dice) Clicks(swapped, seen, confirmable);
}

std::set<Position> Confirmable(const BackgammonGame& game) {
  std::set<std::pair<Position, Dice>> seen;
  std::set<Position> confirmable;
  Clicks(game, seen, confirmable);
  return confirmable;
}

BackgammonGame Rolled(const Position& p, int side, int die1, int die2) {
  // Static because the game goes on using the generator it was given, and the returned game
  // outlives this call.
  static shell::RandomSource random;
  BackgammonGame game(random);
  // Both sides are human, so that clicks made as kPerson are accepted for whichever side is to
  // move.
  game.isHuman = {true, true};
  game.SetPosition(p.board, p.bar, side, die1, die2);
  return game;
}

// One roll from one position. maxPips is worked out by hand, and counts the points a piece crosses
// rather than the faces of the dice.
struct Case {
  const char* name;
  Position position;
  int side;
  int die1, die2;
  int maxPips;
};

// APassEndsTheTurnForTheOtherSide takes its position from index 5, the fully blocked bar, so new
// cases belong after that one. As an example of the count, yellow on 20 and 23 with 6-4 bears off
// 5 and 2 pips, which makes 7 and not 10.
const Case kCases[] = {
    {"start with 6-5", kStartPosition, kGreen, 6, 5, 11},
    {"start with doubles, four moves", kStartPosition, kGreen, 3, 3, 12},
    {"yellow at the start with 6-5", kStartPosition, kYellow, 6, 5, 11},
    {"bar entry open", Make({{13, 5}, {8, 4}, {6, 5}, {12, -5}, {19, -5}}, {1, 0}), kGreen, 4, 2, 6},
    {"bar entry partly blocked", Make({{13, 5}, {8, 4}, {6, 5}, {21, -2}, {19, -5}}, {1, 0}), kGreen, 4, 2, 6},
    {"bar entry fully blocked",
     Make({{13, 5}, {8, 4}, {6, 5}, {19, -2}, {20, -2}, {21, -2}, {22, -2}, {23, -2}, {24, -2}}, {1, 0}), kGreen, 5,
     3, 0},
    {"yellow's bar blocked", Make({{1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {19, -5}}, {0, 1}), kYellow, 6, 6,
     0},
    {"two on the bar, one die enters", Make({{13, 5}, {8, 4}, {6, 4}, {19, -2}, {1, -5}}, {2, 0}), kGreen, 6, 3, 3},
    {"one die playable, the larger", Make({{13, 1}, {2, -2}, {12, -3}}), kGreen, 6, 5, 6},
    {"only the smaller die playable", Make({{13, 1}, {7, -2}, {2, -2}}), kGreen, 6, 5, 5},
    {"bearing off exact", Make({{6, 1}, {3, 1}, {12, -3}}), kGreen, 6, 3, 9},
    {"bearing off higher", Make({{4, 1}, {2, 1}, {12, -3}}), kGreen, 6, 5, 6},
    {"bearing off lower", Make({{6, 2}, {5, 1}, {12, -3}}), kGreen, 2, 1, 3},
    {"bearing off 5 and 2 with 6-1", Make({{5, 1}, {2, 1}, {12, -3}}), kGreen, 6, 1, 6},
    {"7 and 2 with 6-2", Make({{7, 1}, {2, 1}, {12, -3}}), kGreen, 6, 2, 8},
    {"yellow bears off", Make({{20, -1}, {23, -2}, {12, 3}}), kYellow, 6, 4, 7},
};

TEST(BackgammonMoves, ClicksConfirmExactlyTheMostPipsPlays) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<Play> plays = AllPlays(c.position, c.side, c.die1, c.die2);
    // The enumerator is checked against the hand-worked number first, so a later mismatch points
    // at the model.
    ASSERT_EQ(MostPips(plays), c.maxPips);
    const BackgammonGame game = Rolled(c.position, c.side, c.die1, c.die2);
    EXPECT_EQ(game.maxPips, c.maxPips);
    EXPECT_EQ(Confirmable(game), FinalsWithPips(plays, c.maxPips));
    // With nothing to play, the untouched position is itself confirmable, and the button reads as
    // a pass.
    EXPECT_EQ(game.okReadsPass, c.maxPips == 0);
  }
}

TEST(BackgammonMoves, BearingOffPlaysTheMostPipsNotTheMostDice) {
  // 5 and 2 with 6-1: off from 2 then 5 to 4, or 5 to 4 then off from 4, are refused; the 6
  // must bear off from 5.
  BackgammonGame game = Rolled(Make({{5, 1}, {2, 1}, {12, -3}}), kGreen, 6, 1);
  // The 6 takes the piece off from 2 for only 2 pips, and the 1 adds one more: 3 of the possible
  // 6, so "OK" stays disabled.
  EXPECT_EQ(game.MoveFromPoint(2, kPerson), 2);
  EXPECT_EQ(game.MoveFromPoint(5, kPerson), 1);
  EXPECT_TRUE(game.okDisabled);
  // The dice can be swapped only while no move is made, so the moves are taken back first. Undoing
  // keeps the order of the dice, which is why the swap further down brings the 6 to the front
  // again.
  game.UndoMoves(true);
  game.SwapDice(kGreen, kPerson);
  EXPECT_EQ(game.MoveFromPoint(5, kPerson), 1);
  // Now 1 + 4 makes 5 pips, still one short.
  EXPECT_EQ(game.MoveFromPoint(4, kPerson), 4);
  EXPECT_TRUE(game.okDisabled);
  game.UndoMoves(true);
  game.SwapDice(kGreen, kPerson);
  EXPECT_EQ(game.MoveFromPoint(5, kPerson), 5);
  // 5 + 1 reaches the full 6 and enables "OK".
  EXPECT_EQ(game.MoveFromPoint(2, kPerson), 1);
  EXPECT_FALSE(game.okDisabled);

  // 7 and 2 with 6-2: 7 to 5 and off from 5 plays 7 of the 8 pips.
  std::set<Position> only{Make({{1, 1}, {12, -3}})};
  // 7 to 1 and off from 2 play all 8, in either order, and end in the same position.
  EXPECT_EQ(Confirmable(Rolled(Make({{7, 1}, {2, 1}, {12, -3}}), kGreen, 6, 2)), only);
}

TEST(BackgammonMoves, RandomPositionsAgreeWithTheEnumerator) {
  // The fixed seed repeats the same positions on every run, so the number in a failure's trace
  // finds its position again.
  shell::RandomSource random(2027);
  for (int i = 0; i < 10000; ++i) {
    const int side = random.below(2);
    const Position position = RandomPosition(random, side);
    const int die1 = random.below(6) + 1, die2 = random.below(6) + 1;
    SCOPED_TRACE(testing::Message() << "position " << i << " dice " << die1 << "-" << die2);
    const std::vector<Play> plays = AllPlays(position, side, die1, die2);
    const BackgammonGame game = Rolled(position, side, die1, die2);
    ASSERT_EQ(game.maxPips, MostPips(plays));
    ASSERT_EQ(Of(game), position) << "the count leaves the board as it was";
    const std::set<Position> confirmable = Confirmable(game);
    ASSERT_EQ(confirmable, FinalsWithPips(plays, game.maxPips));
    // Counting pips lets one die stand for both when every play of both bears off with more
    // than it needs (yellow on 20 and 22 with 5-1, green on 21 and 23: 20 off plays 5 pips, as
    // does 20 to 21 hitting and 21 off).
    const std::set<Position> usual = UsualFinals(plays, die1, die2);
    // Plays that end outside the usual set are ignored; each of the others must have used fewer
    // pips than its dice add up to. In the 5-1 example, 20 to 21 and off from there is 1 + 4 = 5
    // pips from dice worth 6.
    const bool usualWastes = std::all_of(plays.begin(), plays.end(), [&](const Play& p) {
      return !usual.count(p.final) || p.pips < p.diceSum;
    });
    for (const Position& final : confirmable) {
      const int off = side == kGreen ? final.board[0] : -final.board[25];
      // A confirmable position may differ from the usual rule only if it bears off the last piece
      // or if the usual plays all waste pips.
      ASSERT_TRUE(usual.count(final) || off == kPieces || usualWastes)
          << Describe(position) << " -> " << Describe(final);
    }
  }
}

// --- The turn's moves one by one.

int Total(const BackgammonGame& game, int side) {
  // The board's slots 0 and 25 hold the pieces borne off, so with the bar added the sum must stay
  // at kPieces whatever is played.
  int total = game.barCount[side];
  for (int v : game.board) total += side == kGreen ? std::max(v, 0) : std::max(-v, 0);
  return total;
}

TEST(BackgammonMoves, HitsGoToTheBarAndPointsOfTwoAreRefused) {
  BackgammonGame game = Rolled(Make({{13, 2}, {8, 1}, {10, -1}, {7, -2}}), kGreen, 3, 6);
  // The first unplayed die is the one used: 13 to 10 with the 3, hitting the single yellow piece
  // there. The next move from 13 would use the 6.
  EXPECT_EQ(game.MoveFromPoint(13, kPerson), 3);
  EXPECT_EQ(game.board[10], 1);
  EXPECT_EQ(game.barCount[kYellow], 1);
  const Position before = Of(game);
  EXPECT_EQ(game.MoveFromPoint(13, kPerson), 0) << "7 holds two yellow pieces";
  EXPECT_EQ(Of(game), before);

  BackgammonGame entering = Rolled(Make({{13, 2}, {22, -1}, {12, -3}}, {1, 0}), kGreen, 3, 4);
  EXPECT_EQ(entering.MoveFromPoint(13, kPerson), 0) << "the bar is played first";
  // Green enters counting down from 25, so a 3 lands on 22 and sends the yellow piece there to the
  // bar.
  EXPECT_EQ(entering.EnterFromBar(kGreen, kPerson), 3);
  EXPECT_EQ(entering.board[22], 1);
  EXPECT_EQ(entering.barCount, (std::array<int, 2>{0, 1}));
}

TEST(BackgammonMoves, ClicksOnTheOtherSideOrOffTheBoardDoNothing) {
  BackgammonGame game = Rolled(kStartPosition, kGreen, 4, 2);
  const BackgammonGame untouched = game;
  // 1 and 12 hold yellow pieces, 0 and 25 are the places for pieces borne off, and -1 and 99 lie
  // outside the board.
  for (int point : {-1, 0, 1, 12, 25, 99}) EXPECT_EQ(game.MoveFromPoint(point, kPerson), 0) << point;
  EXPECT_EQ(game.EnterFromBar(kYellow, kPerson), 0);
  EXPECT_EQ(game.EnterFromBar(kGreen, kPerson), 0) << "green has nobody on the bar";
  EXPECT_EQ(game.EnterFromBar(7, kPerson), 0);
  game.SwapDice(kYellow, kPerson);
  game.SwapDice(-1, kPerson);
  EXPECT_EQ(Of(game), Of(untouched));
  EXPECT_EQ(game.dice, untouched.dice);

  // The computer's pieces and dice are not a person's to move.
  BackgammonGame computer = Rolled(kStartPosition, kYellow, 4, 2);
  computer.isHuman[kYellow] = false;
  EXPECT_EQ(computer.MoveFromPoint(1, kPerson), 0);
  computer.SwapDice(kYellow, kPerson);
  // Two different dice sit in the middle slots, with 0 on either side; a double fills all four. A
  // die that has been played is negated.
  EXPECT_EQ(computer.dice[kYellow], (Dice{0, 4, 2, 0}));
  // The move refused to a person goes through as kShown, the mode for the computer's own moves.
  EXPECT_EQ(computer.MoveFromPoint(1, kShown), 4);
}

TEST(BackgammonMoves, TheDiceSwapOnlyBeforeTheFirstMove) {
  BackgammonGame game = Rolled(kStartPosition, kGreen, 6, 1);
  game.SwapDice(kGreen, kPerson);
  EXPECT_EQ(game.dice[kGreen], (Dice{0, 1, 6, 0}));
  EXPECT_EQ(game.MoveFromPoint(8, kPerson), 1) << "the 1 is played first now";
  game.SwapDice(kGreen, kPerson);
  // The swap after the first move changed nothing: the played 1 shows as -1 and the 6 is still to
  // come.
  EXPECT_EQ(game.dice[kGreen], (Dice{0, -1, 6, 0}));
  EXPECT_EQ(game.MoveFromPoint(13, kPerson), 6);
  EXPECT_FALSE(game.okDisabled);
}

TEST(BackgammonMoves, CancelPutsBackEveryMoveAndTheHitPieces) {
  // Set up so that three of the four 2s hit: the bar enters on 23, 13 goes to 11 and 10 to 8. The
  // last 2 carries the piece from 8 on to 6.
  const Position start = Make({{13, 1}, {10, 1}, {6, 2}, {23, -1}, {11, -1}, {8, -1}, {1, -2}}, {1, 0});
  BackgammonGame game = Rolled(start, kGreen, 2, 2);
  EXPECT_EQ(game.EnterFromBar(kGreen, kPerson), 2);
  EXPECT_EQ(game.MoveFromPoint(13, kPerson), 2);
  EXPECT_EQ(game.MoveFromPoint(10, kPerson), 2);
  EXPECT_EQ(game.MoveFromPoint(8, kPerson), 2);
  EXPECT_EQ(game.barCount[kYellow], 3);
  EXPECT_FALSE(game.okDisabled);
  EXPECT_FALSE(game.cancelDisabled);
  // True takes back the whole turn, where false, as in the trial below, takes back just the latest
  // move.
  game.UndoMoves(true);
  EXPECT_EQ(Of(game), start);
  EXPECT_EQ(game.dice[kGreen], (Dice{2, 2, 2, 2}));
  EXPECT_EQ(game.pipsPlayed, 0);
  EXPECT_TRUE(game.okDisabled);
  EXPECT_TRUE(game.cancelDisabled);
}

TEST(BackgammonMoves, ATrialTakesBackOneMove) {
  BackgammonGame game = Rolled(kStartPosition, kGreen, 5, 3);
  EXPECT_EQ(game.MoveFromPoint(13, kTrial), 5);
  const Position between = Of(game);
  EXPECT_EQ(game.MoveFromPoint(8, kTrial), 3);
  EXPECT_TRUE(game.okDisabled) << "a trial leaves the buttons alone";
  game.UndoMoves(false);
  EXPECT_EQ(Of(game), between);
  EXPECT_EQ(game.pipsPlayed, 5);
  EXPECT_EQ(game.dice[kGreen], (Dice{0, -5, 3, 0}));
}

TEST(BackgammonTurns, TheOpeningDrawsAgainWhileEqualAndTheHigherDieBegins) {
  shell::RandomSource random;
  // The equal pair is thrown away; of the next two, green gets the 2 and yellow the 5.
  NextDiceAre(random, {4, 4, 2, 5});
  BackgammonGame game(random);
  game.isHuman = {true, true};
  game.NewBackgammonGame();
  EXPECT_EQ(game.RollButton(), (Effects{shell::WaitingSoundEffect(shell::SND_ROLL)}));
  EXPECT_EQ(game.dice[kGreen][1], 2);
  EXPECT_EQ(game.dice[kYellow][2], 5);
  EXPECT_EQ(game.msg, "Yellow begins");
  // Nobody is to move until EndTurn accepts the opening.
  EXPECT_EQ(game.sideToMove, -1);
  EXPECT_FALSE(game.okDisabled);
  EXPECT_FALSE(game.optionsEnabled);
  EXPECT_TRUE(game.rollReadsNewGame);
  EXPECT_EQ(game.MoveFromPoint(1, kPerson), 0) << "the opening is accepted first";

  game.EndTurn();
  EXPECT_EQ(game.sideToMove, kYellow);
  // The winner of the opening plays both dice, the higher one first, which gives 5 + 2 = 7 pips to
  // play.
  EXPECT_EQ(game.dice[kYellow], (Dice{0, 5, 2, 0}));
  EXPECT_EQ(game.dice[kGreen], (Dice{}));
  EXPECT_EQ(game.maxPips, 7);
  EXPECT_EQ(game.msg, "Click a point or dice");
  EXPECT_TRUE(game.okDisabled);
  EXPECT_EQ(game.RollButton(), Effects{}) << "the button reads \"New Game\"";
}

TEST(BackgammonTurns, TheLastPieceOffWinsAtOk) {
  BackgammonGame game = Rolled(Make({{1, 1}, {12, -3}}), kGreen, 6, 5);
  EXPECT_EQ(game.MoveFromPoint(1, kPerson), 1);
  // Bearing off the last piece does not win yet; the winner is set when EndTurn confirms the move.
  EXPECT_EQ(game.winner(), -1);
  EXPECT_EQ(game.EndTurn(), (Effects{shell::SoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.msg, "Green won");
  EXPECT_EQ(game.winner(), kGreen);
  EXPECT_EQ(game.sideToMove, -1);
  EXPECT_TRUE(game.rollReadsNewGame);
  EXPECT_FALSE(game.rollDisabled);
  // Once the game is over, a second EndTurn does nothing, so the sound is not repeated.
  EXPECT_EQ(game.EndTurn(), Effects{});
}

TEST(BackgammonTurns, APassEndsTheTurnForTheOtherSide) {
  BackgammonGame game = Rolled(kCases[5].position, kGreen, 5, 3);
  EXPECT_EQ(game.msg, "You must pass");
  EXPECT_TRUE(game.okReadsPass);
  game.EndTurn();
  EXPECT_EQ(game.sideToMove, kYellow);
  EXPECT_EQ(game.msg, "Roll the dice");
  EXPECT_FALSE(game.okReadsPass);
  EXPECT_FALSE(game.rollReadsNewGame);
  EXPECT_EQ(game.dice[kGreen], (Dice{}));
}

// Two people play a whole game: random clicks, "Cancel" when they lead nowhere.
TEST(BackgammonTurns, TwoPeoplePlayToTheEnd) {
  shell::RandomSource random(77);
  // Clicks draw from their own generator, so the number of clicks does not change the dice.
  shell::RandomSource hands(5);
  BackgammonGame game(random);
  game.isHuman = {true, true};
  game.NewBackgammonGame();
  game.RollButton();
  game.EndTurn();
  int turns = 0;
  while (game.winner() < 0 && turns < 3000) {
    // The opening's dice are already waiting and the button still reads "New Game", so the first
    // turn skips the roll.
    if (game.rollReadsNewGame == false) game.RollButton();
    // A turn that must be passed has "OK" enabled from the start and needs no clicks. Otherwise
    // random moves may use too few pips and get stuck, and only an undo leads out again. The cap
    // turns an endless turn into a failure.
    for (int clicks = 0; game.okDisabled; ++clicks) {
      ASSERT_LT(clicks, 100000);
      // 0 to 23 stand for points 1 to 24, 24 for the bar, 25 for the swap and 26 for "Cancel".
      const int click = hands.below(27);
      if (click < 24)
        game.MoveFromPoint(click + 1, kPerson);
      else if (click == 24)
        game.EnterFromBar(game.sideToMove, kPerson);
      else if (click == 25)
        game.SwapDice(game.sideToMove, kPerson);
      else
        game.UndoMoves(true);
      // Checked after each click, so a lost or doubled piece shows up at the move that caused it.
      ASSERT_EQ(Total(game, kGreen), kPieces);
      ASSERT_EQ(Total(game, kYellow), kPieces);
    }
    game.EndTurn();
    ++turns;
  }
  ASSERT_GE(game.winner(), 0);
  EXPECT_EQ(game.winner() == kGreen ? game.board[0] : -game.board[25], kPieces);
  EXPECT_EQ(game.RemainingPips(game.winner()), 0);
}

TEST(BackgammonDrawing, StacksFillFiveCellsFromTheEdge) {
  // Pieces past the fifth start a new layer from the edge: 11 is two full layers of five and one
  // more, hence 3, 2, 2, 2, 2.
  const std::pair<int, std::array<int, 5>> table[] = {
      {0, {0, 0, 0, 0, 0}}, {1, {1, 0, 0, 0, 0}},  {5, {1, 1, 1, 1, 1}},
      {6, {2, 1, 1, 1, 1}}, {11, {3, 2, 2, 2, 2}}, {15, {3, 3, 3, 3, 3}},
  };
  for (auto [pieces, cells] : table) EXPECT_EQ(StackCells(pieces), cells) << pieces;
}

}  // namespace
}  // namespace backgammon
