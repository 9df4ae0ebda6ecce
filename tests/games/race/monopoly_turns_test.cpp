/*
 * Plays Monopoly turns on the game object alone, without a window, and checks where tokens stand,
 * what players hold and which message shows. The dice are scripted: NextRollIs fixes the throw,
 * RollDice starts the move and LandOnField finishes it, after which NextPlayer can pass the turn.
 * Until the landing the token counts as moving, and another roll, a pass or a new game is refused,
 * so the order of these calls matters in every turn.
 */
#include <set>

#include "tests/games/race/monopoly_test_support.h"

namespace monopoly {
namespace {

TEST_F(MonopolyTest, RollsMoveTheTokenAndPayForPassingTheStartOnce) {
  // Fields run from 1 to 40 and wrap: 36 + 6 is 42, so field 2, and 33 + 8 is 41, so field 1.
  const struct {
    int from, first, second, to;
    Money paid;
  } cases[] = {
      {36, 2, 4, 2, 200},   // passes the start on the way
      {33, 3, 5, 1, 200},   // stops on it: paid once, on landing
      {1, 3, 4, 8, 0},      // leaving the start is not passing it
      {20, 1, 3, 24, 0},
  };
  for (const auto& c : cases) {
    MonopolyGame fresh(random);
    fresh.StartGame(2, {});
    fresh.setCardDeck(DeckTopped({8}));  // a card that only pays
    fresh.placeToken(1, c.from);
    NextRollIs(random, c.first, c.second);
    EXPECT_EQ(fresh.RollDice(), Effects{shell::SoundEffect(shell::SND_ROLL)});
    EXPECT_TRUE(fresh.tokenMoving());
    EXPECT_EQ(fresh.diceTotal(), c.first + c.second);
    EXPECT_EQ(fresh.LandOnField(), Effects{shell::SoundEffect(shell::SND_CLICK)});
    EXPECT_EQ(fresh.playerPos(1), c.to) << c.from;
    // Field 8 draws a card, and the one put on top of the deck pays 100, so that case ends at
    // 3600.
    const Money card = c.to == 8 ? 100 : 0;
    EXPECT_EQ(fresh.cash(1), 3500 + c.paid + card) << c.from;
    if (c.paid > 0) EXPECT_EQ(fresh.message(), " You've passed the 'Go' and have got 200 from the bank.");
  }
}

TEST_F(MonopolyTest, TheTokenWalksFieldByFieldAndIsPaidOnTheStepOntoField2) {
  game.placeToken(1, 38);
  NextRollIs(random, 1, 4);
  game.RollDice();
  std::vector<int> way;
  std::vector<Money> cash;
  // StepToken returns false on the step that reaches the target, so field 3 is missing from the
  // list although wayField already gives it.
  while (game.StepToken()) {
    way.push_back(game.wayField());
    cash.push_back(game.cash(1));
  }
  EXPECT_EQ(way, (std::vector<int>{39, 40, 1, 2}));
  EXPECT_EQ(cash, (std::vector<Money>{3500, 3500, 3500, 3700}));
  EXPECT_EQ(game.wayField(), 3);
  game.setCardDeck(DeckTopped({1}));
  game.LandOnField();
  EXPECT_EQ(game.cash(1), 3750);
}

TEST_F(MonopolyTest, ABankFieldLandedOnMayBeBoughtUntilTheNextRoll) {
  game.setCardDeck(DeckTopped({1}));
  RollAndLand(1, 3);  // 1 to 5: the tax
  EXPECT_EQ(game.cash(1), 3300);
  EXPECT_EQ(game.message(), " Pay 200 for the property tax.");
  game.NextPlayer();
  RollAndLand(2, 4);  // player 2 to 7, Egypt
  EXPECT_EQ(game.fieldOwner(7), kLandedBank);
  EXPECT_EQ(game.fieldOwner(5), kNotForSale);
  game.NextPlayer();
  RollAndLand(1, 2);
  // Player 1's roll ends the offer: field 7 goes back to the bank's plain mark, while 5 + 3 brings
  // him to 8, which is not for sale.
  EXPECT_EQ(game.fieldOwner(7), kBank);
  EXPECT_EQ(game.fieldOwner(8), kNotForSale);
}

TEST_F(MonopolyTest, AThirdDoubleSendsThePlayerToJailWithoutMoving) {
  RollAndLand(3, 3);  // 1 to 7
  RollAndLand(4, 4);  // to 15
  EXPECT_TRUE(game.rollShown());
  EXPECT_EQ(game.playerPos(1), 15);
  NextRollIs(random, 5, 5);
  game.RollDice();
  // The roll itself sets the counter; the token stays on 15 until LandOnField takes it to the
  // jail.
  EXPECT_EQ(game.jailCounter(1), 4);
  EXPECT_EQ(game.moveDirection(), -1);
  EXPECT_EQ(game.message(), " Go to jail! A player threw 3 times the same dices!");
  EXPECT_FALSE(game.rollShown());
  EXPECT_TRUE(game.nextShown());
  game.LandOnField();
  EXPECT_EQ(game.playerPos(1), kJailField);
  EXPECT_EQ(game.cash(1), 3500);
}

TEST_F(MonopolyTest, JailCountsDownThreeRollsThenTheTurnWaitsForTheExit) {
  // 28 + 3 is 31, the policeman's field. The first landing there starts a second move, so it takes
  // another LandOnField to reach the jail.
  game.placeToken(1, 28);
  NextRollIs(random, 1, 2);
  game.RollDice();
  game.LandOnField();
  EXPECT_EQ(game.message(), " A policeman put a player in a jail.");
  ASSERT_TRUE(game.tokenMoving());
  game.LandOnField();
  EXPECT_EQ(game.playerPos(1), kJailField);
  EXPECT_EQ(game.jailCounter(1), 4);

  // 1 and 2 are no double, so the roll takes one off the counter and leaves the token in jail.
  // Once the counter is at 1, NextPlayer beeps and keeps the turn.
  for (int expected : {3, 2, 1}) {
    game.NextPlayer();
    RollAndLand(1, 2);  // player 2
    game.NextPlayer();
    ASSERT_EQ(game.currentPlayer(), 1);
    NextRollIs(random, 1, 2);
    game.RollDice();
    EXPECT_FALSE(game.tokenMoving());
    EXPECT_EQ(game.playerPos(1), kJailField);
    EXPECT_EQ(game.jailCounter(1), expected);
  }
  EXPECT_EQ(game.NextPlayer(), Effects{shell::BeepEffect()});
  EXPECT_EQ(game.message(), " Player Ana has to go out from the jail!");
  EXPECT_EQ(game.currentPlayer(), 1);
}

TEST_F(MonopolyTest, ADoubleInJailFreesThePlayerAndMovesTheToken) {
  // The double that frees the player is also his move: 2 + 2 takes him from the jail, field 11, to
  // 15.
  game.placeToken(1, kJailField);
  game.setJailCounter(1, 4);
  RollAndLand(2, 2);
  EXPECT_EQ(game.jailCounter(1), 0);
  EXPECT_EQ(game.playerPos(1), 15);
  EXPECT_TRUE(game.rollShown());
}

TEST_F(MonopolyTest, TheTurnPassesOverBankruptPlayers) {
  MonopolyGame three(random);
  three.StartGame(3, {});
  three.setBankrupt(2, 1);
  NextRollIs(random, 1, 2);
  three.RollDice();
  three.LandOnField();
  three.NextPlayer();
  EXPECT_EQ(three.currentPlayer(), 3);
  EXPECT_EQ(three.die(0), 0);
  EXPECT_TRUE(three.rollShown());
  EXPECT_EQ(three.rollsThisTurn(), 0);
}

TEST_F(MonopolyTest, WhileATokenMovesNothingElseIsTaken) {
  NextRollIs(random, 1, 2);
  game.RollDice();
  ASSERT_TRUE(game.tokenMoving());
  // Gives field 2 an owner so that the reset by NewGame at the end can be seen.
  game.setFieldOwner(2, 2);
  EXPECT_TRUE(game.RollDice().empty());
  EXPECT_TRUE(game.NextPlayer().empty());
  EXPECT_FALSE(game.NewGame());
  EXPECT_EQ(game.currentPlayer(), 1);
  EXPECT_EQ(game.rollsThisTurn(), 1);
  EXPECT_TRUE(game.gameRunning());
  game.LandOnField();
  EXPECT_TRUE(game.NewGame());
  EXPECT_FALSE(game.gameRunning());
  EXPECT_EQ(game.fieldOwner(2), kBank);
}

}  // namespace
}  // namespace monopoly
