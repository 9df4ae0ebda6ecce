// Beginning a hand and dealing it: the version and game the programs agree on, the deal
// orders, the Madrasso exchange of the Two and the Seven of trump, and the four-player
// Madrasso deal that every program models alike.
#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace corvane_test {
namespace {

using corvane::kDeckSize;

// The cards dealt as runs: two sides "side:first-last" by hand position, four seats
// "seat x count"; "*" where the card under the stock slid in.
std::string DealOrder(const TableFixture& f) {
  const bool four = f.table.Mode == PlayerMode::FourPlayers;
  const int handSize = f.table.Game == CardGame::Briscola ? 4 : 10;
  std::string text;
  std::size_t i = 0;
  const auto& dealt = f.host.dealt;
  while (i < dealt.size()) {
    if (!text.empty()) text += ' ';
    if (dealt[i].seat < 0) {
      text += '*';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < dealt.size() && dealt[j].seat == dealt[i].seat &&
           (four || dealt[j].slot == dealt[j - 1].slot + 1)) {
      ++j;
    }
    if (four) {
      text += std::to_string(dealt[i].seat) + "x" + std::to_string(j - i);
    } else {
      text += std::to_string(dealt[i].seat) + ":" + std::to_string(dealt[i].slot % handSize + 1) + "-" +
              std::to_string(dealt[j - 1].slot % handSize + 1);
    }
    i = j;
  }
  return text;
}

TEST(CorvaneDeal, EachGameDealsInItsOrder) {
  struct Case {
    const char* name;
    CardGame game;
    PlayerMode mode;
    int first;        // FirstPlayer (two sides) or the leading seat (four)
    bool ordinary;    // Briscola's first variant flag
    bool deckCut;
    bool bottomShown;
    bool slidesIn;    // ten-card games only
    const char* order;
  };
  const auto two = PlayerMode::Single;
  const auto four = PlayerMode::FourPlayers;
  const Case cases[] = {
      {"briscola f0", CardGame::Briscola, two, 0, true, true, false, false, "0:1-3 * 1:1-3"},
      {"briscola f1", CardGame::Briscola, two, 1, true, true, false, false, "1:1-3 * 0:1-3"},
      {"briscola turned", CardGame::Briscola, two, 0, true, true, true, false, "0:1-3 1:1-3"},
      {"double split", CardGame::Briscola, two, 0, false, true, false, false, "0:1-2 1:1-2 * 0:3-4 1:3-4"},
      {"double no split", CardGame::Briscola, two, 1, false, false, false, false, "1:1-4 * 0:1-4"},
      {"tressette", CardGame::Tressette, two, 0, true, true, true, false, "0:1-5 1:1-5 0:6-10 1:6-10"},
      {"madrasso split", CardGame::Madrasso, two, 0, true, true, false, true, "0:1-5 1:1-5 * 0:6-10 1:6-10"},
      {"madrasso no split", CardGame::Madrasso, two, 1, true, false, true, false, "1:1-10 0:1-10"},
      {"madrasso turned", CardGame::Madrasso, two, 0, true, true, true, false, "0:1-5 1:1-5 0:6-10 1:6-10"},
      {"four briscola", CardGame::Briscola, four, 1, true, true, false, false, "1x3 2x3 3x3 0x3 *"},
      {"four tressette", CardGame::Tressette, four, 2, true, true, true, false,
       "2x5 3x5 0x5 1x5 2x5 3x5 0x5 1x5"},
      {"four madrasso split", CardGame::Madrasso, four, 1, true, true, false, true,
       "1x5 2x5 3x5 0x5 * 1x5 2x5 3x5 0x4"},
      {"four madrasso no split", CardGame::Madrasso, four, 3, true, false, true, false, "3x10 0x10 1x10 2x10"},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(c.game);
    f.table.Mode = c.mode;
    f.table.VariantFlags[0] = c.ordinary;
    f.table.SetTrickSizeForHand2P();
    f.table.DeckCut = c.deckCut;
    f.table.FirstPlayer = std::int16_t(c.mode == four ? 0 : c.first);
    f.table.ToMove = std::int16_t(c.first);
    f.orderedDeck();
    if (c.game == CardGame::Briscola) f.table.DealBriscola(c.bottomShown);
    else f.table.DealTenCards(c.bottomShown, c.slidesIn);
    EXPECT_EQ(DealOrder(f), c.order) << c.name;
    EXPECT_FALSE(std::count(f.host.steps.begin(), f.host.steps.end(), "reset table")) << c.name;
  }
}

// A two-player Madrasso table in the middle of a hand, with the card under the stock face up.
struct ExchangeTable : TableFixture {
  ExchangeTable(Card faceUp, int stockLeft) {
    choose(CardGame::Madrasso);
    table.DeckCut = true;
    table.BottomCardShown = true;
    table.DeckOrder.fill(K(B, Four));
    table.DeckOrder[0] = faceUp;
    table.TrumpSuit = C;
    table.StockLeft = std::int16_t(stockLeft);
  }
  // The next card drawn from the stock.
  void nextDraw(Card card) { table.DeckOrder[table.StockLeft - 1] = card; }
};

TEST(CorvaneDeal, TheTwoTakesTheFiveAndThenLiesFaceUpForGood) {
  ExchangeTable t(K(C, Five), 30);
  t.table.Hands[0] = K(C, Two);
  t.table.Hands[1] = K(C, Seven);
  t.nextDraw(K(D, Jack));
  t.table.DealAnimation2P(0, 3);
  EXPECT_EQ(t.table.Hands[0], K(C, Five));
  EXPECT_EQ(t.table.DeckOrder[0], K(C, Two));
  EXPECT_EQ(t.table.Hands[1], K(C, Seven)) << "the Seven may not take the Two";
  EXPECT_EQ(t.table.StockLeft, 29);
}

TEST(CorvaneDeal, TheSevenTakesTheKnightWhileThreeCardsRemain) {
  for (const int stockLeft : {3, 2}) {
    ExchangeTable t(K(C, Knight), stockLeft);
    t.nextDraw(K(C, Seven));
    t.table.DealAnimation2P(1, 4);
    const bool exchanged = stockLeft >= 3;
    EXPECT_EQ(t.table.Hands[13], exchanged ? K(C, Knight) : K(C, Seven)) << stockLeft;
    EXPECT_EQ(t.table.DeckOrder[0], exchanged ? K(C, Seven) : K(C, Knight)) << stockLeft;
  }
}

TEST(CorvaneDeal, TheSecondRoundLetsATwoTakeASevenJustTurnedUp) {
  ExchangeTable t(K(C, Knight), 30);
  t.table.Hands[2] = K(C, Two);  // side 0, looked at first in each round
  t.nextDraw(K(C, Seven));
  t.table.DealAnimation2P(1, 1);
  EXPECT_EQ(t.table.Hands[10], K(C, Knight));
  EXPECT_EQ(t.table.Hands[2], K(C, Seven));
  EXPECT_EQ(t.table.DeckOrder[0], K(C, Two));
}

// Four programs, one for each seat, deal the same cut deck. Each ends with the same hands for
// every seat, no card twice, and the last seat's tenth card the one that lay face up last.
TEST(CorvaneDeal, FourPlayerMadrassoProgramsAgreeOnEveryHand) {
  bool sawLastSeatWithNeither = false;
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    std::mt19937 shuffle(seed);
    std::array<Card, kDeckSize> deck;
    for (int card = 0; card < kDeckSize; ++card) deck[card] = Card(card);
    std::shuffle(deck.begin(), deck.end(), shuffle);
    const int leader = int(seed % 4);
    const bool split = seed % 3 != 0;  // else the top card was turned
    const int lastSeat = (leader + 3) % 4;

    std::array<std::array<std::multiset<int>, 4>, 4> handsSeen;
    for (int own = 0; own < 4; ++own) {
      TableFixture f(seed);
      f.choose(CardGame::Madrasso);
      f.table.Mode = PlayerMode::FourPlayers;
      f.table.OwnSeat = std::int16_t(own);
      f.table.ToMove = std::int16_t(leader);
      f.table.DeckCut = true;
      f.table.DeckOrder = deck;
      if (own == 0) {
        const int trump = deck[0] / 10;
        bool holdsTwoOrSeven = false;
        for (int n = 1; n <= 39; ++n) {
          const int seat = (leader + (n - 1) / 5) % 4;
          const int card = deck[kDeckSize - n];
          if (seat == lastSeat && (card == trump * 10 + 1 || card == trump * 10 + 6)) holdsTwoOrSeven = true;
        }
        sawLastSeatWithNeither |= !holdsTwoOrSeven;
      }
      f.table.DealTenCards(!split, split);

      std::set<int> all;
      for (int seat = 0; seat < 4; ++seat) {
        for (const Card card : f.table.SeatHands[seat]) {
          handsSeen[own][seat].insert(card);
          all.insert(card);
        }
      }
      EXPECT_EQ(all.size(), 40u) << seed << " seat " << own;
      EXPECT_TRUE(corvane::IsCard(*all.begin()) && corvane::IsCard(*all.rbegin())) << seed;
      EXPECT_EQ(f.table.SeatHands[lastSeat][9], f.table.DeckOrder[0]) << seed;
      EXPECT_EQ(std::multiset<int>(f.table.Hands.begin(), f.table.Hands.begin() + 10), handsSeen[own][own]) << seed;

      // The last seat says which card it takes; an exchange is said by the seat that made it.
      const Card tenth = f.table.SeatHands[lastSeat][9];
      const int trump = f.table.TrumpSuit;
      std::string taken;
      if (tenth == trump * 10 + 1) taken = "AN::* I take 2";
      if (tenth == trump * 10 + 6) taken = "AN::* I take 7 for 2";
      const bool said = std::count(f.host.sent.begin(), f.host.sent.end(), taken) > 0;
      EXPECT_EQ(said, own == lastSeat && !taken.empty()) << seed << " seat " << own;
      EXPECT_EQ(f.host.sent.back(), "4P::sys0KGMZ89|") << seed;
    }
    for (int own = 1; own < 4; ++own) EXPECT_EQ(handsSeen[own], handsSeen[0]) << seed << " seat " << own;
  }
  EXPECT_TRUE(sawLastSeatWithNeither);
}

TEST(CorvaneDeal, FourPlayerBriscolaKeepsEverySeatsCards) {
  TableFixture f;
  f.choose(CardGame::Briscola);
  f.table.Mode = PlayerMode::FourPlayers;
  f.table.OwnSeat = 2;
  f.table.ToMove = 0;
  f.orderedDeck();
  f.table.DealBriscola(false);
  // Seat 0 takes the top three cards, 39 to 37, seat 1 the next three, and so on.
  for (int seat = 0; seat < 4; ++seat) {
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(f.table.SeatHands[seat][slot], 39 - 3 * seat - slot) << seat;
  }
  EXPECT_EQ(f.table.Hands[0], 33);
  EXPECT_EQ(f.table.StockLeft, 28);
}

TEST(CorvaneDeal, APeerVersionOnlyLowersOursAndAGameOutOfRangeStops) {
  struct Case {
    const char* game;
    const char* version;
    int own;  // ProtocolVersion before
    int expected;
    bool mismatch;
    bool stopped;
  };
  const Case cases[] = {
      {"#0", "", 4, 0, false, false},    {"#0", "!2", 4, 2, false, false}, {"#0", "!x", 4, 0, false, false},
      {"#0", "!4", 2, 2, false, false},  {"#1", "!4", 4, 4, true, false},  {"", "!3", 4, 3, false, false},
      {"#5", "!4", 4, 4, false, true},   {"#x", "!4", 4, 4, false, false},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(CardGame::Briscola);
    f.table.Mode = PlayerMode::TwoPlayers;
    f.host.socketConnected = true;
    f.table.ProtocolVersion = std::int16_t(c.own);
    f.table.PeerGameText = c.game;
    f.table.PeerVersionText = c.version;
    f.table.BeginHand2P();
    const std::string what = std::string(c.game) + c.version;
    EXPECT_EQ(f.table.ProtocolVersion, c.expected) << what;
    EXPECT_EQ(f.table.GameMismatch, c.mismatch) << what;
    EXPECT_EQ(f.table.StoppedByPeer, c.stopped) << what;
    EXPECT_EQ(f.host.steps.back(), c.stopped ? "stopped" : "gate cut 2P") << what;
  }
}

}  // namespace
}  // namespace corvane_test
