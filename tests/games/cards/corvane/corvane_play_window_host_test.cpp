// Two card tables play a Briscola hand over the fake card network through their program
// hosts: every card and pick-up reaches the other table, both count the same tricks, and a
// card that cannot be right stops the game on the receiving side and tells the other.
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

std::vector<int> CallValues(const RecordingCardSide& side) {
  const QString call = side.calls.last();
  const QString inside = call.mid(call.indexOf('(') + 1).chopped(1);
  std::vector<int> values;
  for (const QString& value : inside.split(QRegularExpression("[ ,]"), Qt::SkipEmptyParts)) values.push_back(value.toInt());
  return values;
}

struct Seat {
  Seat(FakeCardNetwork& net, std::uint32_t seed) : random(seed) {
    side.port = net.join(side);
    host.setPort(side.port.get());
    table.UseStepFlags(side.port->stepFlags());
    table.Mode = PlayerMode::TwoPlayers;
    table.StopRequested = false;
    table.NoGameRunning = false;
    side.reactions["deckOrderFromPeer"] = [this] {
      std::array<int, 40> deck{};
      const auto values = CallValues(side);
      std::copy_n(values.begin(), std::min<std::size_t>(values.size(), 40), deck.begin());
      table.TakeDeckOrder(deck);
    };
    side.reactions["CutDeck2P"] = [this] { table.CutDeck2P(); };
    side.reactions["StartFirstTrick2P"] = [this] { table.StartFirstTrick2P(); };
    side.reactions["OpponentMove"] = [this] {
      const auto values = CallValues(side);
      table.OpponentMove(values.at(0), values.at(1));
    };
    side.reactions["AfterTrick2P"] = [this] { table.AfterTrick2P(); };
  }
  // The player's next move: the first card it may play, or the pick-up.
  bool act() {
    if (table.TrickWaiting) {
      table.cmdNext_Click();
      return true;
    }
    if (!table.PlayerMayPlay) return false;
    for (int slot = 0; slot < 3; ++slot) {
      if (corvane::IsCard(table.Hands[slot])) {
        table.Drzim_Click(slot);
        return true;
      }
    }
    return false;
  }
  RecordingCardSide side;
  corvane::ProgramTableHost host;
  shell::RandomSource random;
  CardTable table{host, random};
};

// Both tables through the deck and the cut to the first trick, the dealer leading.
void StartHand(FakeCardNetwork& net, Seat& dealer, Seat& other) {
  dealer.table.ThisComputerIsServer = true;
  dealer.table.ShuffleAndSendDeck();
  net.flush();
  other.table.FirstPlayer = 1;
  other.table.StartCutStep2P();
  net.flush();
  dealer.table.FirstPlayer = 0;
  dealer.table.StartCutStep2P();
  dealer.table.cmdSplit_Click();
  net.flush();
}

TEST(CorvanePlayOnTheNetwork, BothTablesPlayTheSameHand) {
  FakeCardNetwork net(2);
  Seat dealer(net, 21);
  Seat other(net, 22);
  StartHand(net, dealer, other);
  for (int step = 0; step < 400 && !(dealer.table.ContinueShown && other.table.ContinueShown); ++step) {
    const bool moved = dealer.act() | other.act();
    net.flush();
    ASSERT_TRUE(moved || dealer.table.ContinueShown || other.table.ContinueShown) << "stalled at step " << step;
    ASSERT_FALSE(dealer.table.StoppedByPeer || other.table.StoppedByPeer) << step;
    ASSERT_EQ(dealer.table.HandPoints[0], other.table.HandPoints[1]) << step;
    ASSERT_EQ(dealer.table.HandPoints[1], other.table.HandPoints[0]) << step;
  }
  EXPECT_TRUE(dealer.table.ContinueShown && other.table.ContinueShown);
  EXPECT_EQ(dealer.table.HandPoints[0] + dealer.table.HandPoints[1], 120);
  EXPECT_EQ(dealer.table.TricksDone, other.table.TricksDone);
  EXPECT_EQ(dealer.table.MatchScore[0], other.table.MatchScore[1]);
}

TEST(CorvanePlayOnTheNetwork, AnImpossibleCardStopsTheReceiverAndTellsThePeer) {
  for (const QString& command : {QString(":sys63723#06|"), QString(":sys63720#40|")}) {
    FakeCardNetwork net(2);
    Seat dealer(net, 21);
    Seat other(net, 22);
    StartHand(net, dealer, other);
    ASSERT_TRUE(dealer.act());  // the dealer leads; the other side is to answer
    net.flush();
    const auto hands = dealer.table.Hands;
    net.sendAs(1, 0, command);
    net.flush();
    EXPECT_TRUE(dealer.table.StoppedByPeer) << command.toStdString();
    EXPECT_EQ(dealer.table.Hands, hands) << command.toStdString();
    EXPECT_EQ(dealer.table.TableCount, 1) << command.toStdString();
    EXPECT_TRUE(net.wire().textsFrom(0, 1).join("").contains("not possible here")) << command.toStdString();
  }
}

}  // namespace
