/*
 * Checks what drawn cards do to the token, the cash and the jail counter, and how the deck is
 * shuffled and turned. Most tests stack the deck with DeckTopped, put the token one field before a
 * card field, move it on and call LandOnField until it stops. The deck must be set after
 * StartGame, which shuffles it. Slot 0 of the deck is unused, and the top card is in slot 1.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "tests/games/race/monopoly_test_support.h"

namespace monopoly {
namespace {

TEST_F(MonopolyTest, CardMovesEndWithTheLandingOfTheFieldReached) {
  const struct {
    const char* what;
    int field;
    // Cards to put on top, in drawing order. With {17, 8} from field 37, card 17 goes back to
    // field 34, where card 8 is drawn and pays 100.
    std::initializer_list<int> deck;
    int to;
    // Relative to the 3500 each of two players starts with.
    Money cashChange;
    int jail;
  } cases[] = {
      {"back to Haiti does not pass the start", 37, {6}, 2, 0, 0},
      {"3 steps back onto the policeman", 34, {17}, kJailField, 0, 4},
      {"3 steps back onto a card field draws again", 37, {17, 8}, 34, 100, 0},
      {"forward past the start pays once", 37, {27}, 12, 200, 0},
      {"forward onto the start pays once", 37, {7}, 1, 200, 0},
      {"forward without passing the start", 8, {24}, 25, 0, 0},
      {"to the airport from beyond it", 37, {21}, 36, 200, 0},
      {"directly to jail", 23, {11}, kJailField, 0, 4},
  };
  for (const auto& c : cases) {
    MonopolyGame fresh(random);
    fresh.StartGame(2, {});
    fresh.setCardDeck(DeckTopped(c.deck));
    fresh.placeToken(1, c.field - 1);
    fresh.MoveTokenForward(c.field);
    int landings = 0;
    // The limit of 10 keeps a chain of moves without end from hanging the test.
    while (fresh.tokenMoving() && landings < 10) {
      fresh.LandOnField();
      ++landings;
    }
    EXPECT_EQ(fresh.playerPos(1), c.to) << c.what;
    EXPECT_EQ(fresh.cash(1), 3500 + c.cashChange) << c.what;
    EXPECT_EQ(fresh.jailCounter(1), c.jail) << c.what;
  }
}

TEST_F(MonopolyTest, NoLandingDrawsMoreThanTwoCards) {
  for (int field : {3, 8, 18, 23, 34, 37})
    for (int top = 1; top <= kCards; ++top)
      for (int second = 1; second <= kCards; ++second) {
        // The deck holds each card once, so the same card cannot be both first and second.
        if (second == top) continue;
        MonopolyGame fresh(random);
        fresh.StartGame(2, {});
        const auto deck = DeckTopped({top, second});
        fresh.setCardDeck(deck);
        fresh.placeToken(1, field - 1);
        fresh.MoveTokenForward(field);
        int landings = 0;
        while (fresh.tokenMoving() && landings < 10) {
          fresh.LandOnField();
          ++landings;
        }
        ASSERT_FALSE(fresh.tokenMoving());
        // The deck turns by one for each card drawn.
        int draws = 0;
        // A draw moves the top card to the bottom: 1, 2, 3 becomes 2, 3, 1. The starting deck is
        // turned by 0, 1 and 2 until it equals the game's deck; with no match draws ends at 3 and
        // the check below fails.
        for (; draws <= 2; ++draws) {
          std::array<int, kCards + 1> turned = deck;
          std::rotate(turned.begin() + 1, turned.begin() + 1 + draws, turned.end());
          if (turned == fresh.cardDeck()) break;
        }
        EXPECT_LE(draws, 2) << field << " " << top << " " << second;
        EXPECT_GE(draws, 1);
      }
}

TEST_F(MonopolyTest, TheShuffleTakesTwentyEightDrawsAndTheDeckRepeatsAfterTwentyEight) {
  random.seed(77);
  MonopolyGame fresh(random);
  fresh.StartGame(2, {});
  const auto deck = fresh.cardDeck();
  EXPECT_EQ(std::set<int>(deck.begin() + 1, deck.end()).size(), std::size_t{kCards});
  EXPECT_EQ(deck[0], 0);

  // A second generator with the same seed skips the 28 draws of the shuffle, so its next two
  // values must be the dice. One draw more or less in StartGame would shift them.
  shell::RandomSource probe(77);
  for (int i = 0; i < kCards; ++i) probe.below(kCards);
  const int first = probe.below(6) + 1;
  const int second = probe.below(6) + 1;
  fresh.RollDice();
  EXPECT_EQ(fresh.die(0), first);
  EXPECT_EQ(fresh.die(1), second);
  fresh.LandOnField();
  while (fresh.tokenMoving()) fresh.LandOnField();

  // The landing above may have drawn a card, so the deck is put back to its shuffled order.
  fresh.setCardDeck(deck);
  std::vector<int> drawn;
  for (int i = 0; i < 2 * kCards; ++i) {
    drawn.push_back(fresh.cardDeck()[1]);
    fresh.placeToken(1, 2);
    fresh.MoveTokenForward(3);
    fresh.LandOnField();
    // No card moves from field 3 onto another card field.
    while (fresh.tokenMoving()) fresh.LandOnField();
  }
  // Both rounds equal the whole deck, so the licence cards too return to the bottom when drawn.
  EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.begin() + kCards), std::vector<int>(deck.begin() + 1, deck.end()));
  EXPECT_EQ(std::vector<int>(drawn.begin() + kCards, drawn.end()), std::vector<int>(deck.begin() + 1, deck.end()));
}

TEST_F(MonopolyTest, RoadCardsChargeForTheDrawersBuildingsOnly) {
  const struct {
    int card;
    std::vector<std::pair<int, int>> buildings;  // own fields and their buildings
    // 25 for a house and 100 for a hotel, which counts as 5 buildings. In the last case 4 + 2
    // houses cost 150 and the hotel on field 14 costs 100, together 250.
    Money charge;
  } cases[] = {
      {2, {}, 0},
      {2, {{2, 1}, {4, 3}}, 100},
      {18, {{40, 5}}, 100},
      {18, {{12, 4}, {14, 5}, {15, 2}}, 250},
  };
  for (const auto& c : cases) {
    MonopolyGame fresh(random);
    fresh.StartGame(2, {});
    for (const auto& [field, count] : c.buildings) {
      fresh.setFieldOwner(field, 1);
      fresh.setFieldBuildings(field, count);
    }
    // These four houses would add 100 to the charge if they were counted.
    fresh.setFieldOwner(7, 2);
    fresh.setFieldBuildings(7, 4);  // the other player's
    fresh.setCardDeck(DeckTopped({c.card}));
    fresh.placeToken(1, 17);
    fresh.MoveTokenForward(18);
    fresh.LandOnField();
    EXPECT_EQ(fresh.cash(1), 3500 - c.charge) << c.card;
  }
}

}  // namespace
}  // namespace monopoly
