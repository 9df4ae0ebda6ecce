// The order of the ten-card hands, which hands may be sorted, and the names of the cards.
#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace corvane_test {
namespace {

using Hand = std::array<Card, 10>;

// The order matches neither game's sorted order, so a sort is sure to change it; WhichHandsMaySort
// relies on that to see whether one took place.
const Hand kDealt = {K(S, Four), K(B, King), K(S, Three), K(S, Ace), K(C, Two),
                     K(D, Seven), K(D, Jack), K(C, Six), K(C, Knight), K(D, Five)};

// Both hands lie in one array: side 0 in slots 0 to 9, side 1 in slots 10 to 19.
void Hold(TableFixture& f, int side, const Hand& hand) { std::copy(hand.begin(), hand.end(), f.table.Hands.begin() + 10 * side); }
Hand Held(const TableFixture& f, int side) {
  Hand hand;
  std::copy_n(f.table.Hands.begin() + 10 * side, 10, hand.begin());
  return hand;
}

TEST(CorvaneHandOrder, ADealtHandSortsBySuitThenStrength) {
  struct Case {
    CardGame game;
    Hand sorted;
  };
  // Suits run from the highest number, S, down to B; inside a suit the strength depends on the
  // game. The C Two comes before the Knight in Tressette but behind the Six in Madrasso, so choose
  // must load the card values before the sort.
  const Case cases[] = {
      {CardGame::Tressette,
       {K(S, Three), K(S, Ace), K(S, Four), K(C, Two), K(C, Knight), K(C, Six), K(D, Jack), K(D, Seven), K(D, Five), K(B, King)}},
      {CardGame::Madrasso,
       {K(S, Ace), K(S, Three), K(S, Four), K(C, Knight), K(C, Six), K(C, Two), K(D, Jack), K(D, Seven), K(D, Five), K(B, King)}},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(c.game);
    f.table.StockLeft = 20;  // the deal has just ended
    Hold(f, 0, kDealt);
    f.table.SortHand(0, 0);
    EXPECT_EQ(Held(f, 0), c.sorted) << int(c.game);
  }
}

TEST(CorvaneHandOrder, ADrawnCardBubblesToItsPlace) {
  // The sorted hand loses the card at one slot (the one played), and the drawn card comes
  // into the slot it was dealt to; the bubble gives what a whole sort gives.
  struct Case {
    const char* name;
    int played;
    int slot;
    Card drawn;
  };
  // Traced for "slot 4, belongs left": the C Knight is played and the S King takes its slot,
  // passes the C Two and the S Four, and stops behind the S Ace at slot 2. The D Four goes the
  // other way, past four cards to slot 8.
  const Case cases[] = {
      {"slot 0, belongs at the back", 0, 0, K(B, Six)},
      {"slot 0, belongs in the middle", 0, 0, K(C, Seven)},
      {"slot 0, stays", 0, 0, K(S, Three)},
      {"slot 9, belongs first", 0, 9, K(S, Three)},
      {"slot 9, belongs in front", 9, 9, K(S, Two)},
      {"slot 9, one step left", 9, 9, K(B, Two)},
      {"slot 9, stays", 9, 9, K(B, Four)},
      {"slot 4, belongs left", 4, 4, K(S, King)},
      {"slot 4, belongs right", 4, 4, K(D, Four)},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(CardGame::Tressette);
    Hold(f, 0, kDealt);
    f.table.StockLeft = 20;
    f.table.SortWholeHand(0);
    const Hand sorted = Held(f, 0);
    std::vector<Card> cards(sorted.begin(), sorted.end());
    cards.erase(cards.begin() + c.played);
    cards.insert(cards.begin() + c.slot, c.drawn);
    Hand drawnInto;
    std::copy(cards.begin(), cards.end(), drawnInto.begin());
    Hold(f, 0, drawnInto);
    // With 6 cards in the stock the hand is in mid-play, so SortHand moves just the card in the
    // given slot; at 20 it sorts the whole hand.
    f.table.StockLeft = 6;
    f.table.SortHand(0, c.slot);
    const Hand bubbled = Held(f, 0);
    f.table.StockLeft = 20;
    // The full sort runs on the bubbled hand and must find nothing to move. A card that stopped
    // too early would shift now, and the two hands would differ.
    f.table.SortWholeHand(0);
    EXPECT_EQ(bubbled, Held(f, 0)) << c.name;
  }
}

TEST(CorvaneHandOrder, WhichHandsMaySort) {
  struct Case {
    const char* name;
    PlayerMode mode;
    bool connected;
    int version;
    bool faceUp;  // learn mode
    int side;
    bool noGame;
    bool sorts;
  };
  // The own hand sorts whenever a game runs. The other hand sorts if it is face up, or if a
  // connected peer has version 0, where a move is matched by its slot and not by its card alone.
  // Without the connection the version does not count.
  const Case cases[] = {
      {"own hand", PlayerMode::Single, false, 4, false, 0, false, true},
      {"between games", PlayerMode::Single, false, 4, false, 0, true, false},
      {"computer's hidden hand", PlayerMode::Single, false, 4, false, 1, false, false},
      {"computer's hand face up", PlayerMode::Single, false, 4, true, 1, false, true},
      {"peer's hidden hand, version 4", PlayerMode::TwoPlayers, true, 4, false, 1, false, false},
      {"peer's hidden hand, version 1", PlayerMode::TwoPlayers, true, 1, false, 1, false, false},
      {"peer's hidden hand, version 0", PlayerMode::TwoPlayers, true, 0, false, 1, false, true},
      {"unconnected, version 0", PlayerMode::TwoPlayers, false, 0, false, 1, false, false},
      {"peer's hand in learn mode", PlayerMode::TwoPlayers, true, 4, true, 1, false, true},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(CardGame::Madrasso);
    f.table.Mode = c.mode;
    f.host.socketConnected = c.connected;
    f.table.ProtocolVersion = std::int16_t(c.version);
    f.table.LearnMode = c.faceUp;
    f.table.NoGameRunning = c.noGame;
    EXPECT_EQ(f.table.HandSortAllowed(c.side), c.sorts) << c.name;
    Hold(f, c.side, kDealt);
    f.table.StockLeft = 20;
    f.table.SortHand(c.side, 0);
    EXPECT_EQ(Held(f, c.side) != kDealt, c.sorts) << c.name;
  }
}

TEST(CorvaneHandOrder, FourPlayersKeepTheOwnSeatsSortedCopy) {
  TableFixture f;
  f.choose(CardGame::Tressette);
  f.table.Mode = PlayerMode::FourPlayers;
  f.table.OwnSeat = 2;
  f.table.ToMove = 2;
  f.table.StockLeft = 0;
  Hold(f, 0, kDealt);
  // The S Three starts at slot 2 and the S Ace at slot 3. Moving only the card in slot 3 would
  // leave the Three where it is, so finding it first shows that the whole hand was sorted before
  // the copy.
  f.table.SortHand(0, 3);
  EXPECT_EQ(f.table.SeatHands[2], Held(f, 0));
  EXPECT_EQ(f.table.SeatHands[2][0], K(S, Three));
}

TEST(CorvaneCardNames, FourStylesAndTheSuitWords) {
  struct Case {
    int card;
    bool french;
    bool croatian;
    const char* name;
  };
  // Ranks count from zero: card 24 is suit 2, rank 4, hence 5 COPPE. The Croatian flag changes a
  // name only together with French suits, so card 0 stays 1 BASTONI. 255 is no card and gets an
  // empty name.
  const Case cases[] = {
      {24, false, false, "5 COPPE"},          {37, false, false, "FANTE DI SPADE"},
      {37, true, false, "JACK OF PIKES"},     {37, true, true, "DEČKO PIK"},
      {0, false, true, "1 BASTONI"},          {18, true, false, "QUEEN OF TILES"},
      {29, true, true, "KRALJ SRCE"},         {6, true, true, "7 TREF"},
      {19, false, false, "RE DI DANARI"},     {255, false, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(corvane::CardName(c.card, {c.french, c.croatian}), c.name) << c.card;
  }
  EXPECT_EQ(corvane::SuitNamesFor({false, true})[0], " bastoni");
  EXPECT_EQ(corvane::SuitNamesFor({true, false})[2], " hearts");
}

TEST(CorvaneCardNames, TrumpLabelAndTheFaceUpCard) {
  TableFixture f;
  f.choose(CardGame::Madrasso);
  f.table.FrenchSuits = true;
  f.table.Croatian = true;
  f.table.SetLanguageWord("TrumpWord", 0, "ADUT:");
  // The suit names follow the two flags, so they are made after both are set. They carry their own
  // leading space, which is why the label has one before pik but none before the word for no
  // trump.
  f.table.SetSuitNames();
  f.table.TrumpSuit = 3;
  EXPECT_EQ(f.table.TrumpLabelText(), "ADUT:\r pik");
  f.table.TrumpSuit = corvane::kNoTrump;
  f.table.SetLanguageWord("TrumpWord", 0, "TRUMP:");
  EXPECT_EQ(f.table.TrumpLabelText(), "TRUMP:\rnone");
  f.table.SetLanguageWord("NoneWord", 0, "nema");
  EXPECT_EQ(f.table.TrumpLabelText(), "TRUMP:\rnema") << "the words are the language step's, not the flag's";
  f.choose(CardGame::Briscola);
  EXPECT_EQ(f.table.TrumpLabelText(), "") << "left as it is";

  // The face-up Briscola card has its name with tooltips off.
  f.table.ShowTooltips = false;
  f.table.FrenchSuits = false;
  // Position 0, the bottom of the deck, is the card that lies face up in Briscola.
  f.table.DeckOrder[0] = 24;
  EXPECT_EQ(f.table.StockCardName(), "5 COPPE");
  EXPECT_EQ(f.table.HandTooltipSlots(), 0);
  f.choose(CardGame::Madrasso);
  f.table.DeckCut = false;
  EXPECT_EQ(f.table.StockCardName(), "");
}

TEST(CorvaneCardNames, TooltipSlotsPerGameAndView) {
  struct Case {
    CardGame game;
    PlayerMode mode;
    int cardsPerTrick;
    bool learn;
    int slots;
  };
  // Briscola has 3 slots, or 4 when a trick takes four cards. Learn mode adds the other hand: 20
  // for Madrasso, and 8 for Briscola, not twice 3. With four players learn mode adds nothing.
  const Case cases[] = {
      {CardGame::Briscola, PlayerMode::Single, 2, false, 3},   {CardGame::Briscola, PlayerMode::Single, 4, false, 4},
      {CardGame::Briscola, PlayerMode::Single, 2, true, 8},    {CardGame::Tressette, PlayerMode::Single, 2, false, 10},
      {CardGame::Madrasso, PlayerMode::TwoPlayers, 2, true, 20}, {CardGame::Briscola, PlayerMode::FourPlayers, 4, true, 3},
      {CardGame::Tressette, PlayerMode::FourPlayers, 4, false, 10},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(c.game);
    f.table.Mode = c.mode;
    f.table.CardsPerTrick = std::int16_t(c.cardsPerTrick);
    f.table.LearnMode = c.learn;
    EXPECT_EQ(f.table.HandTooltipSlots(), c.slots) << int(c.game) << " " << int(c.mode);
  }
}

}  // namespace
}  // namespace corvane_test
