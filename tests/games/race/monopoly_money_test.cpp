/*
 * Checks the board's tables and names, the starting cash, the rent and what happens to payments a
 * player cannot make. Rent is asked with RentDue on a position set up directly, while the debt
 * tests land a token or call the paying methods and then read cash and debt. A debt is stored as
 * debt(creditor, debtor), with kBank as a possible creditor. It stays whole until SettleDebts
 * finds enough cash, and while it is open between players still in the game it blocks rolling and
 * passing the turn.
 */
#include <functional>
#include <vector>

#include "games/race/monopoly/monopoly_board.h"
#include "tests/games/race/monopoly_test_support.h"

namespace monopoly {
namespace {

TEST(MonopolyBoard, TablesFollowTheBoardsEdgesAndBlocks) {
  // One country from each edge of the board: a house costs 50 more on each further edge.
  EXPECT_EQ(houseCost(2), 50);
  EXPECT_EQ(houseCost(12), 100);
  EXPECT_EQ(houseCost(30), 150);
  EXPECT_EQ(houseCost(40), 200);
  EXPECT_EQ(fieldGroup(2), 1);
  EXPECT_EQ(fieldGroup(40), 8);
  EXPECT_EQ(fieldGroup(26), kFacilityGroup);
  EXPECT_EQ(fieldGroup(29), kUtilityGroup);
  int forSale = 0;
  for (int f = 1; f <= kFields; ++f) forSale += ForSale(f);
  // These 28 and the 12 fields listed below make up the 40 of the board.
  EXPECT_EQ(forSale, 28);
  for (int f : {1, 3, 5, 8, 11, 18, 21, 23, 31, 34, 37, 39}) EXPECT_EQ(fieldGroup(f), kNotForSale) << f;
  // The number of buildings comes first, then the field; 5 buildings stand for a hotel.
  EXPECT_EQ(rentTable(0, 40), 50);
  EXPECT_EQ(rentTable(5, 40), 2000);
  EXPECT_EQ(rentTable(3, 25), 750);
  EXPECT_EQ(rentTable(0, 6), 0);  // facilities charge by how many their owner has
}

TEST(MonopolyBoard, NamesInBothLanguages) {
  const struct {
    int field;
    const char* english;
    const char* croatian;
  } cases[] = {{14, "Sweden", "Švedska"}, {25, "Germany", "Njemačka"}, {36, "Airport", "Zračna luka"},
               {6, "Highway", "Auto put"}, {40, "Croatia", "Hrvatska"}, {3, "", ""}};
  // EXPECT_STREQ tells null from "", so a field without a name must give an empty string.
  for (const auto& c : cases) {
    EXPECT_STREQ(FieldName(c.field, kEnglish), c.english);
    EXPECT_STREQ(FieldName(c.field, kCroatian), c.croatian);
  }
}

TEST(MonopolyMoney, StartingCashShrinksWithMorePlayers) {
  // Each player above two lowers the starting cash by 500.
  for (const auto& [count, start] : {std::pair{2, 3500}, {3, 3000}, {4, 2500}}) {
    MonopolyGame game;
    game.StartGame(count, {});
    for (int p = 1; p <= count; ++p) {
      EXPECT_EQ(game.cash(p), start);
      EXPECT_EQ(game.capital(p), start);
    }
    EXPECT_EQ(game.playerName(count), "Player " + std::to_string(count));
  }
}

TEST_F(MonopolyTest, RentDependsOnOwnersBuildingsAndMortgages) {
  using Setup = std::function<void(MonopolyGame&)>;
  // Makes a setup that gives the fields to one owner, player 2 unless told otherwise. The fields
  // are captured by value because the setup runs after the vector passed in is gone.
  const auto own = [](std::vector<int> fields, int owner = 2) {
    return [fields, owner](MonopolyGame& g) {
      for (int f : fields) g.setFieldOwner(f, owner);
    };
  };
  const struct {
    const char* what;
    int field;
    Setup setup;
    // A whole group doubles the rent only while the field is bare: 2 becomes 4, but one house
    // gives 10. Facilities double with each one owned: 25, 50, 100, 200.
    Money rent;
  } cases[] = {
      {"bare country", 2, own({2}), 2},
      {"whole group doubles the bare rent", 2, own({2, 4}), 4},
      {"whole group with a house", 2, [&](MonopolyGame& g) { own({2, 4})(g); g.setFieldBuildings(2, 1); }, 10},
      {"hotel", 40, [&](MonopolyGame& g) { own({40})(g); g.setFieldBuildings(40, 5); }, 2000},
      {"two of three in the group", 7, own({7, 9}), 6},
      {"group split between players", 7, [&](MonopolyGame& g) { own({7, 9})(g); g.setFieldOwner(10, 1); }, 6},
      {"three of three", 10, own({7, 9, 10}), 16},
      {"mortgaged", 2, [&](MonopolyGame& g) { own({2})(g); g.setFieldMortgaged(2, 1); }, 0},
      {"own field", 2, own({2}, 1), 0},
      {"bank's field", 2, own({2}, kBank), 0},
      {"bank's field just landed on", 2, own({2}, kLandedBank), 0},
      {"one facility", 16, own({16}), 25},
      {"two facilities", 16, own({6, 16}), 50},
      {"three facilities", 36, own({6, 16, 36}), 100},
      {"four facilities", 26, own({6, 16, 26, 36}), 200},
      {"one utility", 13, own({13}), 20},
      {"both utilities", 29, own({13, 29}), 100},
      {"utilities of two owners", 29, [&](MonopolyGame& g) { own({29})(g); g.setFieldOwner(13, 3); }, 20},
  };
  for (const auto& c : cases) {
    MonopolyGame fresh;
    // Three players, because the last case gives a utility to player 3.
    fresh.StartGame(3, {});
    c.setup(fresh);
    EXPECT_EQ(fresh.RentDue(c.field, 1), c.rent) << c.what;
  }
}

TEST_F(MonopolyTest, APlayerWhoCannotPayOwesAllOfItAndBlocksTheGame) {
  // After a double the roll button is still shown, after any other roll the next button.
  const struct {
    // Both rolls add up to 4, which takes the token from field 36 to the hotel on field 40.
    int first, second;
    Effects (MonopolyGame::*press)();
  } cases[] = {{2, 2, &MonopolyGame::RollDice}, {1, 3, &MonopolyGame::NextPlayer}};
  for (const auto& c : cases) {
    MonopolyGame fresh(random);
    fresh.StartGame(2, {"Ana", "Bo"});
    fresh.setFieldOwner(40, 2);
    fresh.setFieldBuildings(40, 5);
    fresh.setCash(1, 1500);
    fresh.placeToken(1, 36);
    // Must follow StartGame, whose shuffle draws from the same generator and would use up the
    // chosen roll.
    NextRollIs(random, c.first, c.second);
    fresh.RollDice();
    fresh.LandOnField();
    // Nothing is paid in part: with 1500 against a rent of 2000 no cash moves, and the whole 2000
    // becomes debt.
    EXPECT_EQ(fresh.cash(1), 1500);
    EXPECT_EQ(fresh.cash(2), 3500);
    EXPECT_EQ(fresh.debt(2, 1), 2000);

    const int dieBefore = fresh.die(0);
    // A refused press gives the beep alone and leaves position, player, dice and roll count as
    // they were.
    EXPECT_EQ((fresh.*c.press)(), Effects{shell::BeepEffect()});
    EXPECT_EQ(fresh.message(), " Pay debts!");
    EXPECT_EQ(fresh.playerPos(1), 40);
    EXPECT_EQ(fresh.currentPlayer(), 1);
    EXPECT_EQ(fresh.die(0), dieBefore);
    EXPECT_EQ(fresh.rollsThisTurn(), 1);

    fresh.AddMoney(499, 1);  // 1999 still does not cover it
    fresh.SettleDebts(1);
    EXPECT_EQ(fresh.debt(2, 1), 2000);
    fresh.AddMoney(1, 1);
    fresh.SettleDebts(1);
    EXPECT_EQ(fresh.debt(2, 1), 0);
    EXPECT_EQ(fresh.cash(1), 0);
    EXPECT_EQ(fresh.cash(2), 5500);
    EXPECT_EQ(fresh.capital(2), 5500);
    EXPECT_TRUE(fresh.message().empty());
    // The two buttons have different effects when accepted, so the check is only that the answer
    // is not the lone beep.
    EXPECT_NE((fresh.*c.press)(), Effects{shell::BeepEffect()});
  }
}

TEST_F(MonopolyTest, SettlingPaysEachDebtTheCashCoversAndLeavesTheRestWhole) {
  game.setCash(1, 0);
  game.PayBank(200);
  game.setFieldOwner(2, 2);
  game.PayOwner(300, 2);
  EXPECT_EQ(game.debt(kBank, 1), 200);
  EXPECT_EQ(game.debt(2, 1), 300);
  // The bank is paid first: 400 - 200 leaves 200, which does not cover the 300 owed to player 2.
  // In the other order player 2 would be paid and the bank would still wait.
  game.AddMoney(400, 1);
  game.SettleDebts(1);
  EXPECT_EQ(game.debt(kBank, 1), 0);
  EXPECT_EQ(game.debt(2, 1), 300);
  EXPECT_EQ(game.cash(1), 200);
  EXPECT_EQ(game.capital(1), 200);
  EXPECT_EQ(game.cash(2), 3500);
}

TEST_F(MonopolyTest, ADebtToOrOfABankruptPlayerNoLongerBlocks) {
  // Player 1 is the debtor and player 2 the creditor, so both sides are tried.
  for (int bankruptOne : {1, 2}) {
    MonopolyGame fresh(random);
    fresh.StartGame(3, {});
    fresh.setDebt(2, 1, 500);
    fresh.setBankrupt(bankruptOne, 1);
    Effects effects;
    EXPECT_FALSE(fresh.DebtsOutstanding(effects)) << bankruptOne;
    EXPECT_TRUE(effects.empty());
  }
  // Even 1 owed by player 2 blocks, although it is player 1's turn.
  game.setDebt(kBank, 2, 1);
  Effects effects;
  EXPECT_TRUE(game.DebtsOutstanding(effects));
}

TEST_F(MonopolyTest, ATaxThatCannotBePaidIsOwedToTheBank) {
  game.setCash(1, 150);
  LandOn(5);
  EXPECT_EQ(game.debt(kBank, 1), 200);
  EXPECT_EQ(game.cash(1), 150);
  // LandOn moves the token without a roll, which the open debt would refuse. The 100 is taken
  // because the 150 in hand covers it.
  LandOn(39);
  EXPECT_EQ(game.debt(kBank, 1), 200);  // the luxury tax is paid, the earlier tax still owed
  EXPECT_EQ(game.cash(1), 50);
}

}  // namespace
}  // namespace monopoly
