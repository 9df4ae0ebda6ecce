// Two card tables on the fake card network through their program hosts: the dealer's deck
// order, in either of its forms, and the cutter's split reach the other table through the
// network's own dispatcher and step gates, and both tables end with the same deck.
#include "games/cards/corvane/corvane_table.h"
#include "games/cards/corvane/corvane_table_window_host.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using corvane::CardTable;
using corvane::PlayerMode;
using net_test::FakeCardNetwork;
using net_test::RecordingCardSide;

// The values of the last call noted, "deckCardFromPeer(3,17)" giving 3 and 17.
std::vector<int> LastValues(const RecordingCardSide& side) {
  const QString call = side.calls.last();
  const QString inside = call.mid(call.indexOf('(') + 1).chopped(1);
  std::vector<int> values;
  for (const QString& value : inside.split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts)) values.push_back(value.toInt());
  return values;
}

struct Seat {
  explicit Seat(FakeCardNetwork& net, std::uint32_t seed) : random(seed) {
    side.port = net.join(side);
    host.setPort(side.port.get());
    table.UseStepFlags(side.port->stepFlags());
    table.Mode = PlayerMode::TwoPlayers;
    table.StopRequested = false;
    table.NoGameRunning = false;
  }
  RecordingCardSide side;
  corvane::ProgramTableHost host;
  shell::RandomSource random;
  CardTable table{host, random};
};

TEST(CorvaneTableOnTheNetwork, BothTablesHoldTheDealersDeckAndTheCut) {
  for (const int version : {4, 3}) {
    FakeCardNetwork net(2);
    Seat dealer(net, 11);
    Seat other(net, 12);
    dealer.table.ThisComputerIsServer = true;
    for (Seat* seat : {&dealer, &other}) {
      seat->table.ProtocolVersion = std::int16_t(version);
      seat->side.agreedVersion = version;  // as the window reads it from its table
    }
    other.side.reactions["deckOrderFromPeer"] = [&] {
      std::array<int, 40> deck{};
      const auto values = LastValues(other.side);
      std::copy_n(values.begin(), std::min<std::size_t>(values.size(), 40), deck.begin());
      other.table.TakeDeckOrder(deck);
    };
    other.side.reactions["deckCardFromPeer"] = [&] {
      const auto values = LastValues(other.side);
      other.table.TakeDeckCard(values.at(0), values.at(1));
    };
    dealer.side.reactions["CutDeck2P"] = [&] { dealer.table.CutDeck2P(); };
    other.side.reactions["CutDeck2P"] = [&] { other.table.CutDeck2P(); };

    dealer.table.ShuffleAndSendDeck();
    net.flush();
    ASSERT_EQ(other.table.DeckOrder, dealer.table.DeckOrder) << "version " << version;
    EXPECT_FALSE(other.table.StoppedByPeer);

    // The dealer goes first and cuts on its panel; the other side reports ready and waits.
    other.table.FirstPlayer = 1;
    other.table.StartCutStep2P();
    net.flush();
    dealer.table.FirstPlayer = 0;
    dealer.table.CutOption = corvane::kCutSplit;
    dealer.table.StartCutStep2P();
    dealer.table.cmdSplit_Click();
    net.flush();
    EXPECT_TRUE(dealer.side.calls.contains("CutDeck2P"));
    EXPECT_TRUE(other.side.calls.contains("CutDeck2P"));
    EXPECT_TRUE(other.table.DeckCut);
    EXPECT_EQ(other.table.DeckOrder, dealer.table.DeckOrder) << "version " << version;
    EXPECT_FALSE(other.table.AwaitingCut || dealer.table.StoppedByPeer || other.table.StoppedByPeer);
  }
}

}  // namespace
