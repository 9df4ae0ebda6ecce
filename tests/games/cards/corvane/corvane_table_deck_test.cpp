// The shuffle and the deck order it sends, and what the table takes from a peer's deck.
#include "corvane_table_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace corvane_test {
namespace {

using corvane::kDeckSize;
using Deck = std::array<int, kDeckSize>;

// What the dispatcher hands on for a field that is not a number ("4x").
constexpr int kUnreadable = std::numeric_limits<int>::min();

// The deck is an array of int, not of Card, so a test can put in values no card has, such as -1,
// 40 or kUnreadable.
Deck Ordered() {
  Deck deck;
  for (int position = 0; position < kDeckSize; ++position) deck[position] = position;
  return deck;
}

// Makes this side the one that deals. The peer socket counts as connected only for two players
// without a game server (server mode 0); every other combination leaves it false.
void DealerOf(TableFixture& f, PlayerMode mode, int serverMode, int version) {
  f.table.Mode = mode;
  f.table.ThisComputerIsServer = true;
  f.table.ProtocolVersion = std::int16_t(version);
  f.host.serverMode = serverMode;
  f.host.socketConnected = serverMode == 0 && mode == PlayerMode::TwoPlayers;
}

TEST(CorvaneShuffle, GivesWholeDecksAndRepeatsWithAFixedSource) {
  const std::vector<std::vector<double>> patterns = {{0.0}, {1.0, 2.0, 3.0}, {7.4, 12.6, 1000001.0}, {2.5}};
  std::vector<std::array<Card, kDeckSize>> decks;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    for (const auto& pattern : patterns) {
      TableFixture f(seed);
      f.host.microseconds = pattern;
      f.table.ShuffleAndSendDeck();
      ASSERT_TRUE(corvane::IsWholeDeck(f.table.DeckOrder)) << "seed " << seed;
      EXPECT_TRUE(f.host.sent.empty()) << "single play sends nothing";
      decks.push_back(f.table.DeckOrder);

      TableFixture again(seed);
      again.host.microseconds = pattern;
      again.table.ShuffleAndSendDeck();
      EXPECT_EQ(again.table.DeckOrder, f.table.DeckOrder) << "seed " << seed;
    }
  }
  // std::unique drops only equal neighbours, so the decks are sorted first. 60 seeds times 4
  // patterns give 240 decks; a few may coincide, but a shuffle that ignored the seed would leave
  // at most 4.
  std::sort(decks.begin(), decks.end());
  EXPECT_GT(std::unique(decks.begin(), decks.end()) - decks.begin(), 200);
}

TEST(CorvaneShuffle, AResetAtAYieldAbandonsTheDeckUnsent) {
  // The last value needs a shuffle that yields at least 1003 times: with fewer yields the flag
  // would never be set, the deck would go out and the test would fail.
  for (const int stopAt : {1, 5, 300, 1003}) {
    TableFixture f;
    DealerOf(f, PlayerMode::TwoPlayers, 0, 4);
    f.host.onYield = [&] {
      if (f.host.yields == stopAt) f.table.StopRequested = true;
    };
    f.table.ShuffleAndSendDeck();
    EXPECT_TRUE(f.host.sent.empty()) << "stopped at yield " << stopAt;
    EXPECT_EQ(f.host.yields, stopAt) << "no yield after the reset";
  }
  // Without this run the loop above would also pass on a table that never sends a deck.
  TableFixture f;
  DealerOf(f, PlayerMode::TwoPlayers, 0, 4);
  f.table.ShuffleAndSendDeck();
  EXPECT_EQ(f.host.sent.size(), 1u) << "the same shuffle unstopped sends its deck";
}

TEST(CorvaneDeckMessage, EightyDigitsFromTheBottomCard) {
  std::array<Card, kDeckSize> deck;
  for (int position = 0; position < kDeckSize; ++position) deck[position] = Card(position);
  // The swaps build on each other: the first puts card 0 at position 7, and the third takes it
  // from there to position 39.
  std::swap(deck[0], deck[7]);    // position 0 holds 7
  std::swap(deck[1], deck[23]);   // position 1 holds 23
  std::swap(deck[39], deck[7]);   // position 39 holds 0
  const std::string message = CardTable::DeckOrderMessage(deck);
  // Eight characters of command, 40 cards of two digits and the closing bar make 89. Position p
  // starts at 8 + 2p, so position 38 starts at 84 and the tail is 38, 00 and the bar.
  EXPECT_EQ(message.size(), 89u);
  EXPECT_EQ(message.substr(0, 12), ":sysKR670723");
  EXPECT_EQ(message.substr(84), "3800|");
}

TEST(CorvaneDeckMessage, TheFormAndTheWayFollowTheVersionAndTheServer) {
  struct Case {
    PlayerMode mode;
    int serverMode;
    int version;
    const char* channel;  // of the one deck message; "" for the 40 single-card commands
    const char* singleCardPrefix;
  };
  // Through a game server the deck goes in one message, even in the rows with version 3 or 1. Sent
  // straight to the peers it does so in version 4, while version 3 needs a command per card.
  const Case cases[] = {
      {PlayerMode::TwoPlayers, 0, 4, "2P:", nullptr},
      {PlayerMode::TwoPlayers, 1, 4, "GS:", nullptr},
      {PlayerMode::TwoPlayers, 1, 3, "GS:", nullptr},
      {PlayerMode::FourPlayers, 0, 4, "4P:", nullptr},
      {PlayerMode::FourPlayers, 2, 1, "GS:", nullptr},
      {PlayerMode::TwoPlayers, 0, 3, "", "2P::sysM0109"},
      {PlayerMode::FourPlayers, 0, 3, "", "4P::sys0M0109"},
  };
  for (const Case& c : cases) {
    TableFixture f(9);
    DealerOf(f, c.mode, c.serverMode, c.version);
    f.table.ShuffleAndSendDeck();
    if (c.singleCardPrefix == nullptr) {
      ASSERT_EQ(f.host.sent.size(), 1u) << int(c.mode) << " " << c.serverMode << " " << c.version;
      EXPECT_EQ(f.host.sent[0], c.channel + CardTable::DeckOrderMessage(f.table.DeckOrder));
      continue;
    }
    ASSERT_EQ(f.host.sent.size(), 40u) << int(c.mode);
    // The commands, read by another table, give it the same deck.
    TableFixture receiver;
    const std::string prefix = c.singleCardPrefix;
    for (const std::string& command : f.host.sent) {
      ASSERT_EQ(command.substr(0, prefix.size()), prefix);
      ASSERT_EQ(command.size(), prefix.size() + 5);
      EXPECT_EQ(command.back(), '|');
      receiver.table.TakeDeckCard(std::stoi(command.substr(prefix.size(), 2)), std::stoi(command.substr(prefix.size() + 2, 2)));
    }
    EXPECT_FALSE(receiver.table.StoppedByPeer);
    EXPECT_EQ(receiver.table.DeckOrder, f.table.DeckOrder);
  }
}

TEST(CorvaneDeckMessage, ASideThatDoesNotDealKeepsItsDeckAndSendsNothing) {
  TableFixture f;
  DealerOf(f, PlayerMode::TwoPlayers, 0, 4);
  f.table.ThisComputerIsServer = false;
  f.orderedDeck();
  // The marks are set so that their loss shows: the declared pairs are cleared even on a side that
  // does not deal, while its deck stays.
  f.table.PairDeclared = {true, true, false, true};
  f.table.ShuffleAndSendDeck();
  EXPECT_TRUE(f.host.sent.empty());
  EXPECT_EQ(f.table.DeckOrder[5], 5);
  EXPECT_EQ(f.table.PairDeclared, (std::array<bool, 4>{}));
}

// A received deck that is not the 40 cards once each is refused: the deck stays as it was,
// the game stops on this side, and no hand can start on it.
TEST(CorvaneReceivedDeck, OnlyAWholeDeckIsTaken) {
  Deck valid = Ordered();
  std::reverse(valid.begin(), valid.end());
  {
    TableFixture f;
    f.table.TakeDeckOrder(valid);
    EXPECT_FALSE(f.table.StoppedByPeer);
    EXPECT_EQ(f.table.DeckOrder[0], 39);
  }
  struct Case {
    const char* name;
    int position;
    int value;
  };
  // Each row spoils one position of the reversed deck, where position p holds 39 - p. Card 11 at
  // position 10 pushes out card 29 and is already at position 28, so one card is double and
  // another missing.
  const Case cases[] = {
      {"repeated card", 10, 11}, {"missing card", 3, 40}, {"4x digits", 20, kUnreadable}, {"negative", 0, -1}};
  for (const Case& c : cases) {
    TableFixture f;
    f.orderedDeck();
    const auto before = f.table.DeckOrder;
    // Both flags start away from their cleared values, -1 and false, so that the clearing can be
    // seen.
    f.table.PeerStepFlags().WhoGoesFirst = 1;
    f.table.LocalStepFlags().ReadyForCut2P = true;
    Deck deck = valid;
    deck[c.position] = c.value;
    f.table.TakeDeckOrder(deck);
    EXPECT_TRUE(f.table.StoppedByPeer) << c.name;
    EXPECT_TRUE(f.table.NoGameRunning && f.table.StopRequested) << c.name;
    EXPECT_EQ(f.table.DeckOrder, before) << c.name;
    EXPECT_EQ(f.table.PeerStepFlags().WhoGoesFirst, -1) << c.name << ": the step flags are cleared";
    EXPECT_FALSE(f.table.LocalStepFlags().ReadyForCut2P) << c.name;
    EXPECT_EQ(f.host.steps, std::vector<std::string>{"stopped"}) << c.name;
  }
}

TEST(CorvaneReceivedDeck, CardByCardBreaksOnAFilledPlaceOrAPlacedCard) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> commands;  // position, card
  };
  // The last command of each row is the bad one. In the first two rows good cards come before it
  // and DeckOrder must still be unchanged, so received cards are gathered apart from the deck in
  // use.
  const Case cases[] = {
      {"position filled twice", {{0, 5}, {1, 6}, {0, 7}}},
      {"card already placed", {{0, 5}, {1, 5}}},
      {"position 40", {{40, 5}}},
      {"card 40", {{2, 40}}},
      {"unreadable position", {{kUnreadable, 3}}},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.orderedDeck();
    const auto before = f.table.DeckOrder;
    for (const auto& [position, card] : c.commands) f.table.TakeDeckCard(position, card);
    EXPECT_TRUE(f.table.StoppedByPeer) << c.name;
    EXPECT_EQ(f.table.DeckOrder, before) << c.name;
  }
  // After a stop the next deck gathers from nothing.
  TableFixture f;
  f.table.TakeDeckCard(0, 5);
  f.table.TakeDeckCard(0, 6);
  ASSERT_TRUE(f.table.StoppedByPeer);
  // Position 0 got card 5 before the stop. If that survived, the first command of the new deck
  // would fill position 0 a second time and stop the game again.
  f.table.StoppedByPeer = false;
  const Deck deck = Ordered();
  for (int position = 0; position < kDeckSize; ++position) f.table.TakeDeckCard(position, deck[39 - position]);
  EXPECT_FALSE(f.table.StoppedByPeer);
  EXPECT_EQ(f.table.DeckOrder[0], 39);
  EXPECT_EQ(f.table.DeckOrder[39], 0);
}

TEST(CorvaneReceivedDeck, NoCutStepOnADeckWithACardTwice) {
  TableFixture f;
  f.table.Mode = PlayerMode::TwoPlayers;
  f.orderedDeck();
  // Card 8 is now at positions 7 and 8, and card 7 is nowhere. The cut step checks the deck
  // itself, however the cards got there.
  f.table.DeckOrder[7] = 8;
  f.table.StartCutStep2P();
  EXPECT_TRUE(f.table.StoppedByPeer);
  EXPECT_EQ(f.host.steps, std::vector<std::string>{"stopped"});
}

}  // namespace
}  // namespace corvane_test
