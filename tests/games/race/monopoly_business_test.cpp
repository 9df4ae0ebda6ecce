/*
 * Drives the menu through which a player trades fields and buildings, mortgages, leaves jail or
 * goes bankrupt, and checks what it does to the game. The tests set owners, buildings, debts and
 * cash directly on a game that the menu shares, then open the menu for a player, choose a field,
 * choose an option and accept. That order matters, because the chosen field decides which options
 * are enabled. Accepting returns the effects: none for ordinary business, a beep for a refusal, a
 * sound when the game ends. The amount box, which holds the price, is also tested alone.
 */
#include "games/race/monopoly/monopoly_business.h"

#include "tests/games/race/monopoly_test_support.h"

namespace monopoly {
namespace {

using shell::BeepEffect;

// Egypt, Mexico and Japan make one colour group; the Highway is a facility of price 200.
constexpr std::array<int, 3> kGroup{7, 9, 10};
constexpr int kHighway = 6;

// Tests that set no cash of their own count on players 1 and 2 starting with 3500 in both cash and
// capital.
class BusinessTest : public MonopolyTest {
 protected:
  // Player p chooses field f (0 for none) and option n in his menu.
  void Choose(int p, int f, int n) {
    // A failed assertion here leaves Choose but not its caller, so Do checks the chosen option
    // again before it accepts.
    ASSERT_TRUE(menu.OpenPlayerMenu(p));
    if (f != 0) {
      ASSERT_EQ(menu.ClickFlag(f), Effects{}) << "field " << f;
    }
    menu.ChooseBusiness(n);
  }
  // A disabled option is not taken up by ChooseBusiness, so the check in between shows a refused
  // choice before its missing result does.
  Effects Do(int p, int f, int n) {
    Choose(p, f, n);
    EXPECT_EQ(menu.checkedOption(), n);
    return menu.AcceptBusiness();
  }
  // Position i in each array belongs to kGroup[i]. All three properties are written every time, so
  // nothing is left over from the previous case of a table.
  void SetGroup(std::array<int, 3> owners, std::array<int, 3> buildings, std::array<int, 3> mortgaged) {
    for (int i = 0; i < 3; ++i) {
      game.setFieldOwner(kGroup[i], owners[i]);
      game.setFieldBuildings(kGroup[i], buildings[i]);
      game.setFieldMortgaged(kGroup[i], mortgaged[i]);
    }
  }

  // The menu works on the fixture's own game, so a change made directly on the game after a choice
  // is seen when the choice is accepted.
  BusinessMenu menu{game};
};

TEST_F(BusinessTest, BuildingFollowsTheOwnOrTheClassicRules) {
  // A field marked kLandedBank counts as held by a player under own rules, while one marked kBank
  // blocks building on the whole group. The expected value is whether the option is enabled, not
  // the result of carrying it out.
  const struct {
    bool classic;
    std::array<int, 3> owners, buildings, mortgaged;
    int field, option;
    bool enabled;
  } cases[] = {
      // buying: the whole group under classic rules, every field in some player's hands under own rules
      {true, {1, 1, 2}, {0, 0, 0}, {0, 0, 0}, 7, kBuyBuilding, false},
      {false, {1, 1, 2}, {0, 0, 0}, {0, 0, 0}, 7, kBuyBuilding, true},
      {false, {1, kLandedBank, 2}, {0, 0, 0}, {0, 0, 0}, 7, kBuyBuilding, true},
      {false, {1, kBank, 2}, {0, 0, 0}, {0, 0, 0}, 7, kBuyBuilding, false},
      {true, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, 7, kBuyBuilding, true},
      // the next house goes where there are fewest
      {true, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, 7, kBuyBuilding, false},
      {true, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, 9, kBuyBuilding, true},
      {false, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, 7, kBuyBuilding, true},
      // no building on a mortgaged group (classic) or a mortgaged field (own)
      {true, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, 7, kBuyBuilding, false},
      {false, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, 7, kBuyBuilding, true},
      {false, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, 10, kBuyBuilding, false},
      // the hotel is the last building
      {false, {1, 1, 1}, {5, 5, 4}, {0, 0, 0}, 7, kBuyBuilding, false},
      {false, {1, 1, 1}, {5, 5, 4}, {0, 0, 0}, 10, kBuyBuilding, true},
      // selling: classic rules only from a field with the most
      {true, {1, 1, 1}, {2, 1, 1}, {0, 0, 0}, 9, kSellBuilding, false},
      {true, {1, 1, 1}, {2, 1, 1}, {0, 0, 0}, 7, kSellBuilding, true},
      {false, {1, 1, 1}, {2, 1, 1}, {0, 0, 0}, 9, kSellBuilding, true},
      // mortgaging: a bare field, classic rules a bare group
      {true, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, 10, kMortgage, false},
      {false, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, 10, kMortgage, true},
      {false, {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, 7, kMortgage, false},
      // buying a field: another player's bare or mortgaged one, never one with buildings
      {false, {2, 2, 2}, {1, 0, 0}, {0, 0, 0}, 9, kBuyProperty, true},
      {false, {2, 2, 2}, {0, 0, 0}, {0, 1, 0}, 9, kBuyProperty, true},
  };
  for (const auto& c : cases) {
    SetGroup(c.owners, c.buildings, c.mortgaged);
    menu.setClassicRules(c.classic);
    ASSERT_TRUE(menu.OpenPlayerMenu(1));
    // Checked before the click, because a refused flag would leave the option disabled for the
    // wrong reason and let a case that expects false pass.
    ASSERT_TRUE(menu.selectable(c.field)) << c.field;
    menu.ClickFlag(c.field);
    EXPECT_EQ(menu.optionEnabled(c.option), c.enabled)
        << "classic " << c.classic << " field " << c.field << " option " << c.option;
  }
}

TEST_F(BusinessTest, WhatMayBeChosenAndWhatCanNotBeAfforded) {
  SetGroup({2, 2, 1}, {1, 0, 0}, {0, 0, 0});
  menu.setClassicRules(true);
  menu.OpenPlayerMenu(1);
  EXPECT_FALSE(menu.selectable(7));   // another player's group is being built on
  EXPECT_FALSE(menu.selectable(kHighway));  // the bank's
  EXPECT_TRUE(menu.selectable(10));
  menu.setClassicRules(false);
  menu.OpenPlayerMenu(1);
  EXPECT_FALSE(menu.selectable(7));  // has a building
  EXPECT_TRUE(menu.selectable(9));

  // An own mortgaged field is chosen only when its mortgage can be lifted; a building only
  // when the cash covers it.
  game.setFieldMortgaged(10, 1);
  // Lifting the mortgage on field 10 costs 66, so 65 falls just short and the field can not be
  // chosen.
  game.setCash(1, 65);
  menu.OpenPlayerMenu(1);
  EXPECT_FALSE(menu.selectable(10));
  game.setCash(1, 66);
  game.setFieldMortgaged(10, 0);
  SetGroup({1, 1, 1}, {0, 0, 0}, {0, 0, 0});
  // One less than the price of a house is enough to disable building, though the player owns the
  // whole bare group.
  game.setCash(1, houseCost(7) - 1);
  menu.OpenPlayerMenu(1);
  menu.ClickFlag(7);
  EXPECT_FALSE(menu.optionEnabled(kBuyBuilding));
}

TEST_F(BusinessTest, EachBusinessMovesCashAndCapitalByItsSums) {
  const int house = houseCost(7);
  // Cash and capital are changes from 1000. Capital counts a field or a building at half its
  // price: buying the Highway for 200 lowers it by 100, and mortgaging for 100 leaves it alone.
  // Lifting that mortgage costs 110 and lowers capital by the extra 10.
  const struct {
    const char* what;
    int owner, buildings, mortgaged, field, option;
    Money cash, capital;
    int ownerAfter, buildingsAfter, mortgagedAfter;
  } cases[] = {
      {"unmortgage", 1, 0, 1, kHighway, kBuyProperty, -110, -10, 1, 0, 0},
      {"mortgage", 1, 0, 0, kHighway, kMortgage, 100, 0, 1, 0, 1},
      {"buy from the bank", kLandedBank, 0, 0, kHighway, kBuyProperty, -200, -100, 1, 0, 0},
      {"buy a house", 1, 2, 0, 7, kBuyBuilding, -house, -house / 2, 1, 3, 0},
      {"buy the hotel", 1, 4, 0, 7, kBuyBuilding, -house, -house / 2, 1, 5, 0},
      {"sell a house", 1, 2, 0, 7, kSellBuilding, house / 2, 0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    // The whole group gets the same number of buildings, so the rule on building evenly can not
    // get in the way. The field under test is set again afterwards, since it may be the Highway or
    // have another owner.
    SetGroup({1, 1, 1}, {c.buildings, c.buildings, c.buildings}, {0, 0, 0});
    game.setFieldOwner(c.field, c.owner);
    game.setFieldBuildings(c.field, c.buildings);
    game.setFieldMortgaged(c.field, c.mortgaged);
    // This must set the capital to 1000 as well, since the capital expected below is counted from
    // there.
    game.setCash(1, 1000);
    Do(1, c.field, c.option);
    EXPECT_EQ(game.cash(1), 1000 + c.cash) << c.what;
    EXPECT_EQ(game.capital(1), 1000 + c.capital) << c.what;
    EXPECT_EQ(game.fieldOwner(c.field), c.ownerAfter) << c.what;
    EXPECT_EQ(game.fieldBuildings(c.field), c.buildingsAfter) << c.what;
    EXPECT_EQ(game.fieldMortgaged(c.field), c.mortgagedAfter) << c.what;
    EXPECT_TRUE(menu.open()) << c.what;  // opened afresh
    EXPECT_EQ(menu.checkedOption(), kNoBusiness) << c.what;
  }
}

TEST_F(BusinessTest, TheAmountBoxOffersThePriceAndLiftingAMortgageIsNotForBargaining) {
  game.setFieldOwner(kHighway, 1);
  game.setFieldMortgaged(kHighway, 1);
  Choose(1, kHighway, kBuyProperty);
  EXPECT_STREQ(menu.optionCaption(kBuyProperty), "Unmortgage");
  // The 100 lent on the field plus a tenth. The sum is fixed, so the box is locked.
  EXPECT_EQ(menu.amountBox().text(), " 110");
  EXPECT_FALSE(menu.amountBox().editable());

  game.setFieldOwner(kHighway, 2);
  Choose(1, kHighway, kBuyProperty);
  EXPECT_STREQ(menu.optionCaption(kBuyProperty), "Buy the property");
  // For another player's mortgaged field the box offers just the tenth, 10, and it may be changed
  // because the two players can bargain.
  EXPECT_EQ(menu.amountBox().text(), " 10");
  EXPECT_TRUE(menu.amountBox().editable());

  game.setFieldMortgaged(kHighway, 0);
  Choose(1, kHighway, kBuyProperty);
  EXPECT_EQ(menu.amountBox().text(), " 200");
  menu.ChooseBusiness(kMortgage);  // disabled: not his
  EXPECT_EQ(menu.checkedOption(), kBuyProperty);
  menu.ChooseBusiness(kBankrupt);
  EXPECT_FALSE(menu.amountBox().shown());
}

TEST_F(BusinessTest, FieldsChangeHandsAtTheAgreedAmountAndKeepTheirMortgage) {
  game.setFieldOwner(kHighway, 2);
  game.setFieldMortgaged(kHighway, 1);
  Choose(1, kHighway, kBuyProperty);
  // The pasted digits go after the 10 already offered, which makes the price 1040. The buyer's
  // capital drops by all of it, so a field that stays mortgaged adds nothing to his capital.
  menu.amountBox().Paste("40");
  EXPECT_EQ(menu.AcceptBusiness(), Effects{});
  EXPECT_EQ(game.fieldOwner(kHighway), 1);
  EXPECT_EQ(game.fieldMortgaged(kHighway), 1);
  EXPECT_EQ(game.cash(1), 3500 - 1040);
  EXPECT_EQ(game.capital(1), 3500 - 1040);
  EXPECT_EQ(game.cash(2), 3500 + 1040);
  EXPECT_EQ(game.capital(2), 3500 + 1040);

  // A swap: each buys the other's field for nothing, an empty box meaning 0.
  game.setFieldOwner(7, 1);
  game.setFieldOwner(9, 2);
  for (const auto& [buyer, field] : {std::pair{1, 9}, std::pair{2, 7}}) {
    Choose(buyer, field, kBuyProperty);
    // Four backspaces remove the three digits of the price and the blank before them. Each player
    // gives up one field and gets one, so both capitals end where they were.
    for (int i = 0; i < 4; ++i) menu.amountBox().Type('\b');
    menu.AcceptBusiness();
  }
  EXPECT_EQ(game.fieldOwner(7), 2);
  EXPECT_EQ(game.fieldOwner(9), 1);
  EXPECT_EQ(game.capital(1), 3500 - 1040);
  EXPECT_EQ(game.capital(2), 3500 + 1040);

  // More than the cash: a beep and nothing changes.
  game.setCash(1, 150);
  // With 150 the listed price of 100 could be paid, so the refusal comes from the typed amount and
  // not from the choice of field.
  Choose(1, 7, kBuyProperty);
  menu.amountBox().Type('1');  // " 1001"
  EXPECT_EQ(menu.AcceptBusiness(), Effects{BeepEffect()});
  EXPECT_EQ(game.fieldOwner(7), 2);
  EXPECT_EQ(game.cash(1), 150);
  EXPECT_EQ(game.capital(2), 3500 + 1040);
}

TEST_F(BusinessTest, AChoiceThatARollHasOvertakenIsRefused) {
  // A house chosen, then the cash spent elsewhere before OK.
  SetGroup({1, 1, 1}, {0, 0, 0}, {0, 0, 0});
  // The house can be paid for when it is chosen. Accepting has to check the cash again, as it is
  // one short by then.
  Choose(1, 7, kBuyBuilding);
  game.setCash(1, houseCost(7) - 1);
  EXPECT_EQ(menu.AcceptBusiness(), Effects{BeepEffect()});
  EXPECT_EQ(game.fieldBuildings(7), 0);
  EXPECT_EQ(game.cash(1), houseCost(7) - 1);

  // A landed field chosen by player 2, then the next roll gives it back to the bank.
  LandOn(kHighway);
  ASSERT_EQ(game.fieldOwner(kHighway), kLandedBank);
  Choose(2, kHighway, kBuyProperty);
  // The field was open to player 2 only until the next roll, which returns it to the bank while
  // his choice still stands. Accepting must then neither sell it nor take his money.
  RollAndLand(1, 2);
  EXPECT_EQ(game.fieldOwner(kHighway), kBank);
  EXPECT_EQ(menu.AcceptBusiness(), Effects{BeepEffect()});
  EXPECT_EQ(game.fieldOwner(kHighway), kBank);
  EXPECT_EQ(game.cash(2), 3500);
}

TEST_F(BusinessTest, ThePriceOfAFieldPaysTheSellersDebts) {
  game.setFieldOwner(kHighway, 2);
  game.setCash(2, 0);
  // The first number is the creditor and the second the debtor, so player 2 owes player 1 150. Of
  // the price of 200 he hands 150 straight back and keeps 50.
  game.setDebt(1, 2, 150);
  Do(1, kHighway, kBuyProperty);
  EXPECT_EQ(game.debt(1, 2), 0);
  EXPECT_EQ(game.cash(2), 50);
  EXPECT_EQ(game.cash(1), 3500 - 200 + 150);
}

TEST_F(BusinessTest, LeavingTheJail) {
  const struct {
    int licence;
    Money cash;
    bool offered;
    Money paid;
  } cases[] = {{1, 0, true, 0}, {0, 50, true, 50}, {0, 49, false, 0}};
  for (const auto& c : cases) {
    game.setJailCounter(1, 3);
    game.setJailLicence(1, c.licence);
    game.setCash(1, c.cash);
    menu.OpenPlayerMenu(1);
    EXPECT_EQ(menu.optionEnabled(kExitJail), c.offered) << c.cash;
    if (!c.offered) continue;
    Do(1, 0, kExitJail);
    EXPECT_EQ(game.cash(1), c.cash - c.paid);
    EXPECT_EQ(game.jailLicence(1), 0);
    EXPECT_EQ(game.jailCounter(1), 0);
    EXPECT_FALSE(game.tokenMoving());
  }
}

TEST_F(BusinessTest, AfterThreeRollsInJailLeavingMovesTheTokenByTheLastRoll) {
  game.setCardDeck(DeckTopped({8}));
  game.placeToken(1, kJailField);
  game.setJailCounter(1, 2);
  // The roll of 5 takes the counter from 2 to 1 and leaves the token in jail. At 1 the turn can
  // not be passed on until the player has left.
  RollAndLand(1, 4);
  EXPECT_EQ(game.jailCounter(1), 1);
  EXPECT_EQ(game.playerPos(1), kJailField);
  game.NextPlayer();
  EXPECT_EQ(game.currentPlayer(), 1);  // must leave first
  Do(1, 0, kExitJail);
  EXPECT_FALSE(menu.open());
  EXPECT_TRUE(game.tokenMoving());
  // Leaving plays the held roll, 1 and 4, so the token goes five fields on. The 50 paid leaves
  // 3450.
  EXPECT_EQ(game.playerPos(1), kJailField + 5);
  EXPECT_EQ(game.cash(1), 3450);
  EXPECT_EQ(menu.AcceptBusiness(), Effects{});  // the menu is closed
  // The landing has to be carried out before the turn can pass to player 2.
  game.LandOnField();
  game.NextPlayer();
  EXPECT_EQ(game.currentPlayer(), 2);
}

TEST_F(BusinessTest, BankruptcyPaysTheCreditorsAndTheLastPlayerWithCapitalWins) {
  for (int language : {kEnglish, kCroatian}) {
    game.setLanguage(language);
    // A fresh game for each language clears the bankruptcies of the previous round. With three
    // players each starts with 3000.
    game.StartGame(3, {"Ana", "Bo", "Cy", ""});
    game.setFieldOwner(7, 2);
    game.setFieldBuildings(7, 3);
    game.setFieldOwner(kHighway, 2);
    game.setFieldMortgaged(kHighway, 1);
    game.setDebt(kBank, 2, 5000);
    game.setDebt(3, 2, 4000);
    game.setCurrentPlayer(2);
    menu.OpenPlayerMenu(2);
    EXPECT_EQ(menu.debtText(), " 9000");
    EXPECT_EQ(Do(2, 0, kBankrupt), Effects{});
    EXPECT_EQ(game.bankrupt(2), 1);
    EXPECT_EQ(game.capital(2), 0);
    EXPECT_EQ(game.cash(2), 0);
    // Player 3 receives his whole 4000, though player 2 had just 3000 in cash and also owed the
    // bank 5000.
    EXPECT_EQ(game.cash(3), 3000 + 4000);
    EXPECT_EQ(game.debt(kBank, 2) + game.debt(3, 2), 0);
    for (int f : {7, kHighway})
      EXPECT_EQ(std::tuple(game.fieldOwner(f), game.fieldBuildings(f), game.fieldMortgaged(f)), std::tuple(kBank, 0, 0));
    // The bankrupt player had the turn, so it moves on to the next one and the menu closes.
    EXPECT_EQ(game.currentPlayer(), 3);
    EXPECT_FALSE(menu.open());
    EXPECT_FALSE(game.gameOver());
    // Passes if the menu does not open for him at all, or if it opens without offering bankruptcy
    // again.
    EXPECT_FALSE(menu.OpenPlayerMenu(2) && menu.optionEnabled(kBankrupt));

    // Player 1 gives up although it is player 3's turn. That leaves a single player, so the game
    // ends with a sound and both buttons disappear.
    EXPECT_EQ(Do(1, 0, kBankrupt), Effects{shell::SoundEffect(shell::SND_OVER)});
    EXPECT_TRUE(game.gameOver());
    EXPECT_FALSE(game.rollShown() || game.nextShown());
    EXPECT_EQ(game.message(), language == kEnglish ? " Game Over. The winner is player Cy."
                                                   : " Igra završena. Pobjednik je igrač Cy.");
    EXPECT_FALSE(menu.OpenPlayerMenu(3));
  }
}

TEST_F(BusinessTest, ALastPlayerWithoutCapitalStillWins) {
  // Having no money does not make player 2 bankrupt, so he is the one left when player 1 gives up.
  game.setCash(2, 0);
  EXPECT_EQ(Do(1, 0, kBankrupt), Effects{shell::SoundEffect(shell::SND_OVER)});
  EXPECT_EQ(game.message(), " Game Over. The winner is player Bo.");
}

TEST_F(BusinessTest, RefusedClicks) {
  // A flag with no menu open shows its card and beeps.
  EXPECT_EQ(menu.ClickFlag(kHighway), Effects{BeepEffect()});
  // The click is refused with a beep, yet the card still changes to the clicked field.
  EXPECT_EQ(menu.infoField(), kHighway);
  EXPECT_EQ(menu.card().kind, FieldCard::Kind::Facility);
  // A field that may not be chosen beeps and leaves the choice.
  menu.OpenPlayerMenu(1);
  EXPECT_EQ(menu.ClickFlag(kHighway), Effects{BeepEffect()});
  EXPECT_EQ(menu.chosenField(), 0);
  EXPECT_FALSE(menu.optionEnabled(kBuyProperty));
  // OK with nothing chosen closes the menu.
  EXPECT_EQ(menu.AcceptBusiness(), Effects{});
  EXPECT_FALSE(menu.open());
  // No menu while a token moves.
  game.MoveTokenForward(5);
  EXPECT_FALSE(menu.OpenPlayerMenu(2));
}

TEST_F(BusinessTest, TheMenuShowsThePlayersMoneyAndTheChosenField) {
  game.setFieldOwner(kHighway, kLandedBank);
  game.setDebt(kBank, 1, 30);
  game.setDebt(2, 1, 20);
  game.setLanguage(kCroatian);
  Choose(1, kHighway, kBuyProperty);
  EXPECT_EQ(menu.cashText(), " 3500");
  // The 30 owed to the bank and the 20 owed to player 2. Once player 2 is bankrupt his claim no
  // longer counts and 30 remains.
  EXPECT_EQ(menu.debtText(), " 50");
  EXPECT_EQ(menu.chosenText(), "Auto put ");
  EXPECT_STREQ(menu.optionCaption(kExitJail), "Izlazak iz zatvora");
  EXPECT_STREQ(menu.optionCaption(kBuyProperty), "Kupi teren");
  game.setBankrupt(2, 1);
  EXPECT_EQ(menu.debtText(), " 30");
}

TEST_F(BusinessTest, ACountrysCardListsItsCostsAndRents) {
  game.setFieldOwner(7, kLandedBank);
  game.setFieldMortgaged(7, 1);
  menu.ShowFieldInfo(7);
  const FieldCard card = menu.card();
  EXPECT_EQ(card.kind, FieldCard::Kind::Country);
  EXPECT_EQ(card.name, "Egypt ");
  // A field that has merely been landed on is still shown as the bank's.
  EXPECT_EQ(card.ownerMark, kBank);
  EXPECT_EQ(card.mortgageMark, 1);
  EXPECT_EQ(card.numbers, (std::array<std::string, 10>{"  100", "  50", "  250", "  6", "  12", "  30", "  90", "  270",
                                                         "  400", "  550"}));
  menu.ShowFieldInfo(kJailField);
  EXPECT_EQ(menu.card().kind, FieldCard::Kind::None);
}

TEST(AmountBox, TakesDigitsOnlyAndAtMostNine) {
  // Each box starts as " 200". Typing skips characters that are not digits, while pasting stops at
  // the first one, so "345x67" adds 345 and "/5" adds nothing. The leading blank takes a backspace
  // of its own but does not count towards the nine digits, and a fifth backspace on the empty text
  // does no harm.
  const struct {
    const char* typed;
    const char* pasted;
    const char* text;
    Money value;
  } cases[] = {
      {"12a/3", "", " 200123", 200123},
      {"\b\b\b\b\b", "", "", 0},
      {"", "345x67", " 200345", 200345},
      {"\b\b\b\b", "1234567890", "123456789", 123456789},
      {"1234567", "", " 200123456", 200123456},  // the tenth digit is refused
      {"", "/5", " 200", 200},
  };
  for (const auto& c : cases) {
    AmountBox box;
    box.Show(200, true);
    for (const char* k = c.typed; *k; ++k) box.Type(*k);
    box.Paste(c.pasted);
    EXPECT_EQ(box.text(), c.text) << c.typed << c.pasted;
    EXPECT_EQ(box.value(), c.value) << c.typed << c.pasted;
  }
  // A locked box refuses even a valid digit and keeps its value.
  AmountBox locked;
  locked.Show(110, false);
  EXPECT_FALSE(locked.Type('1'));
  EXPECT_EQ(locked.value(), 110);
}

}  // namespace
}  // namespace monopoly
