// The Tressette declarations, the Madrasso pairs, the trump choice of the player, of the
// computer and of a peer, and what a peer's impossible trump does.
#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace corvane_test {
namespace {

void Give(TableFixture& f, int base, std::initializer_list<Card> cards) {
  int slot = base;
  for (const Card card : cards) f.table.Hands[slot++] = card;
}

TEST(CorvaneDeclarations, TressetteHandsDeclareTheirCombinations) {
  struct Case {
    std::initializer_list<Card> hand;
    int points;
    const char* lines;
  };
  const Case cases[] = {
      {{K(B, Ace), K(D, Ace), K(S, Ace), K(C, Five)}, 3, "You:3 aces,w/o coppe\r"},
      {{K(B, Three), K(D, Three), K(C, Three), K(S, Three), K(C, Ace), K(C, Two)}, 7,
       "You:4 threes\rYou:Napoletana,coppe\r"},
      {{K(S, Ace), K(S, Two), K(S, Three), K(B, Ace), K(D, Ace)}, 6, "You:3 aces,w/o coppe\rYou:Napoletana,spade\r"},
      {{K(B, Two), K(D, Two), K(C, King)}, 0, ""},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.choose(CardGame::Tressette);
    Give(f, 0, c.hand);
    f.table.TressetteDeclarations();
    EXPECT_EQ(f.table.DeclarationPoints[0], c.points) << c.lines;
    EXPECT_EQ(f.table.Label4, c.lines);
  }
}

// In "Up to 41" both sides declare at the deal, the side that goes first first; nothing is
// credited until each side plays its first card.
TEST(CorvaneDeclarations, UpTo41DeclaresBothSidesAtTheDeal) {
  TableFixture f;
  f.choose(CardGame::Tressette);
  f.table.VariantFlags = {false, true};
  f.table.FirstPlayer = 1;
  // Side 1 goes first: it takes positions 39 to 35 and 29 to 25, side 0 34 to 30 and 24 to 20.
  std::array<Card, corvane::kDeckSize> deck;
  deck.fill(corvane::kNoCard);
  deck[39] = K(B, Ace);
  deck[38] = K(D, Ace);
  deck[37] = K(S, Ace);
  deck[34] = K(C, Ace);
  deck[33] = K(C, Two);
  deck[32] = K(C, Three);
  // The other cards: those of no declaration in the dealt hands, the rest in the stock.
  std::vector<Card> rest;
  for (Card card = 0; card < corvane::kDeckSize; ++card) {
    if (std::find(deck.begin(), deck.end(), card) == deck.end()) rest.push_back(card);
  }
  std::stable_partition(rest.begin(), rest.end(), [](Card card) { return corvane::RankOfCard(card) > Three; });
  auto filler = rest.begin();
  for (int position = corvane::kDeckSize - 1; position >= 0; --position) {
    if (deck[position] == corvane::kNoCard) deck[position] = *filler++;
  }
  f.table.DeckOrder = deck;
  f.table.DealTenCards(true, false);
  EXPECT_EQ(f.table.Label4, "2nd:3 aces,w/o coppe\rYou:Napoletana,coppe\r");
  EXPECT_EQ(f.table.DeclarationPoints, (std::array<std::int16_t, 2>{3, 3}));
  EXPECT_EQ(f.table.MatchScore, (std::array<std::int16_t, 2>{0, 0}));
  EXPECT_EQ(f.table.ToMove, 1);
}

// A Madrasso table where the cut left no trump.
struct NoTrumpTable : TableFixture {
  explicit NoTrumpTable(PlayerMode mode = PlayerMode::Single) {
    choose(CardGame::Madrasso);
    table.Mode = mode;
    table.DeckCut = false;
    table.TrumpSuit = corvane::kNoTrump;
    table.TricksDone = 0;
  }
};

TEST(CorvaneDeclarations, ThePlayerChoosesTheTrumpAmongItsPairs) {
  NoTrumpTable f(PlayerMode::TwoPlayers);
  f.host.socketConnected = true;
  f.table.PlayerMayPlay = true;
  Give(f, 0, {K(C, Knight), K(C, King), K(S, King), K(S, Knight), K(D, King)});
  f.table.MadrassoPairs(0);
  EXPECT_EQ(f.host.steps.back(), "trump panel 0011");
  EXPECT_FALSE(f.table.PlayerMayPlay);

  // No suit, or a suit without a pair: the panel stays.
  f.table.cmdTrump_Click(-1);
  f.table.cmdTrump_Click(1);
  EXPECT_EQ(f.table.TrumpSuit, corvane::kNoTrump);
  EXPECT_TRUE(f.table.TrumpPanelShown);

  f.table.cmdTrump_Click(3);
  EXPECT_EQ(f.table.TrumpSuit, 3);
  EXPECT_EQ(f.table.Label4, "You:20 coppe\rYou:40 spade\r");
  EXPECT_EQ(f.table.MatchScore[0], 60);
  EXPECT_EQ(f.host.sent, std::vector<std::string>{"2P::sysAKZ5613|"});
  EXPECT_EQ(f.host.steps.back(), "next turn");

  // A second look at the same hand declares nothing more.
  f.table.MadrassoPairs(0);
  EXPECT_EQ(f.table.MatchScore[0], 60);
  EXPECT_EQ(f.table.Label4, "You:20 coppe\rYou:40 spade\r");
}

TEST(CorvaneDeclarations, TheComputerTakesTheHighestSuit) {
  NoTrumpTable f;
  Give(f, 10, {K(D, Knight), K(D, King), K(S, Knight), K(S, King)});
  f.table.MadrassoPairs(1);
  EXPECT_EQ(f.table.TrumpSuit, 3);
  EXPECT_EQ(f.table.Label4, "2nd:20 danari\r2nd:40 spade\r");
  EXPECT_EQ(f.table.MatchScore[1], 60);
  EXPECT_FALSE(Has(f.host.steps, "trump panel 0101"));
}

TEST(CorvaneDeclarations, FourPlayerPairsCountOnlyInTheFirstTrick) {
  for (const int tricks : {1, 0}) {
    TableFixture f;
    f.choose(CardGame::Madrasso);
    f.table.Mode = PlayerMode::FourPlayers;
    f.table.OwnSeat = 1;
    f.table.TrumpSuit = B;
    f.table.TricksDone = std::int16_t(tricks);
    f.table.SeatHands[1][4] = K(C, Knight);
    f.table.SeatHands[1][7] = K(C, King);
    f.table.MadrassoPairs(1);
    EXPECT_EQ(f.table.MatchScore[0], tricks == 0 ? 20 : 0);
    EXPECT_EQ(Has(f.host.sent, "AN::* 20 coppe"), tricks == 0);
  }
}

TEST(CorvaneDeclarations, APeersTrumpIsTakenOnlyWhenItCouldBeChosen) {
  struct Case {
    const char* name;
    PlayerMode mode;
    CardGame game;
    int known;  // TrumpSuit before
    int suit;
    int seat;
    bool awaitingCut;
    bool taken;
    bool stopped;
  };
  const auto two = PlayerMode::TwoPlayers;
  const auto four = PlayerMode::FourPlayers;
  const int none = corvane::kNoTrump;
  const Case cases[] = {
      {"opponent's pair", two, CardGame::Madrasso, none, C, 0, false, true, false},
      {"seat's pair", four, CardGame::Madrasso, none, C, 3, false, true, false},
      {"suit 4", two, CardGame::Madrasso, none, 4, 0, false, false, true},
      {"no pair in the suit", two, CardGame::Madrasso, none, S, 0, false, false, true},
      {"trump already known", two, CardGame::Madrasso, D, C, 0, false, false, true},
      {"seat 7", four, CardGame::Madrasso, none, C, 7, false, false, true},
      {"own seat", four, CardGame::Madrasso, none, C, 0, false, false, true},
      {"tressette", two, CardGame::Tressette, none, C, 0, false, false, true},
      {"before the cut", two, CardGame::Madrasso, none, C, 0, true, false, false},
  };
  for (const Case& c : cases) {
    NoTrumpTable f(c.mode);
    f.choose(c.game);
    f.host.socketConnected = true;
    f.table.TrumpSuit = std::int16_t(c.known);
    f.table.AwaitingCut = c.awaitingCut;
    // The opponent's hand, and seat 3's with four players; the own seat holds the pair too.
    Give(f, 10, {K(C, Knight), K(C, King)});
    f.table.SeatHands[3][0] = f.table.SeatHands[0][0] = K(C, Knight);
    f.table.SeatHands[3][1] = f.table.SeatHands[0][1] = K(C, King);
    f.table.TrumpFromPeer(c.suit, c.seat);
    EXPECT_EQ(f.table.TrumpSuit, c.taken ? C : c.known) << c.name;
    EXPECT_EQ(f.table.MatchScore[1], c.taken ? 40 : 0) << c.name;
    EXPECT_EQ(f.table.StoppedByPeer, c.stopped) << c.name;
    EXPECT_EQ(Has(f.host.steps, "stopped"), c.stopped) << c.name;
  }
}

}  // namespace
}  // namespace corvane_test
