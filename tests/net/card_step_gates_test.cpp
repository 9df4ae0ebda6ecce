// The eight step gates of the fake card network: each runs its step exactly once, whether
// this side's flag or the peers' report comes second, never while one is missing, and with
// four players only once all three other seats have reported.
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using net_test::FakeCardNetwork;
using net_test::RecordingCardSide;

// The report from the other seats: once from the host, or once from each of them.
struct Report {
  QString text;
  bool fromEachSeat;
};

struct GateCase {
  const char* name;
  int players;
  bool net::LocalStepFlags::*local;
  void (net::CardNetPort::*gate)();
  std::vector<Report> reports;
  const char* step;
};

const QString kDeck = [] {
  QString deck = ":sysKR67";
  for (int position = 0; position < 40; ++position) deck += QString::number(position).rightJustified(2, u'0');
  return deck + "|";
}();

using L = net::LocalStepFlags;
using P = net::CardNetPort;

const GateCase kGates[] = {
    {"Deal2P", 2, &L::Continue2P, &P::StepGateDeal2P, {{":sysGOR2D2#0!4|", true}}, "BeginHand2P"},
    {"Cut2P", 2, &L::ReadyForCut2P, &P::StepGateCut2P, {{kDeck, false}, {":sys44020|", false}}, "StartCutStep2P"},
    {"ApplyCut2P, the peer ready", 2, &L::CutPressed2P, &P::StepGateApplyCut2P, {{":sys78012|", true}}, "CutDeck2P"},
    {"ApplyCut2P, the peer's cut", 2, &L::CutPressed2P, &P::StepGateApplyCut2P, {{":sys80014|", true}}, "CutDeck2P"},
    {"FirstTrick2P", 2, &L::CutApplied2P, &P::StepGateFirstTrick2P, {{":sysKGMZ89|", true}}, "StartFirstTrick2P"},
    {"Deal4P", 4, &L::Continue4P, &P::StepGateDeal4P, {{":sys0GOR2D29!4|", true}}, "BeginHand4P"},
    {"Cut4P", 4, &L::ReadyForCut4P, &P::StepGateCut4P, {{kDeck, false}, {":sys044022|", false}}, "StartCutStep4P"},
    {"ApplyCut4P, the seats ready", 4, &L::CutPressed4P, &P::StepGateApplyCut4P, {{":sys078012|", true}}, "CutDeck4P"},
    {"ApplyCut4P, the cutter's cut", 4, &L::CutPressed4P, &P::StepGateApplyCut4P, {{":sys080239|", false}}, "CutDeck4P"},
    {"FirstTrick4P", 4, &L::CutApplied4P, &P::StepGateFirstTrick4P, {{":sys0KGMZ89|", true}}, "StartFirstTrick4P"},
};

// The side under test sits at seat 1; the host is seat 0.
class GateTable {
 public:
  explicit GateTable(const GateCase& gate) : gate_(gate), net_(gate.players), sides_(gate.players) {
    for (auto& side : sides_) side.port = net_.join(side);
    // The cut takes the received choice, as the window's does.
    net::CardNetPort& port = *sides_[1].port;
    for (const char* cut : {"CutDeck2P", "CutDeck4P"}) {
      sides_[1].reactions[cut] = [&port] { port.stepFlags().peer.CutReceived = false; };
    }
  }

  // Every report, one text at a time, in the order the seats send them.
  std::vector<std::pair<int, QString>> messages() const {
    std::vector<std::pair<int, QString>> all;
    for (const Report& report : gate_.reports) {
      for (int from = 0; from < gate_.players; ++from) {
        if (from == 1 || (!report.fromEachSeat && from != 0)) continue;
        all.emplace_back(from, report.text);
      }
    }
    return all;
  }
  void deliver(const std::pair<int, QString>& message) {
    net_.sendAs(message.first, 1, message.second);
    net_.flush();
  }
  void arrive() {
    sides_[1].port->stepFlags().local.*gate_.local = true;
    (*sides_[1].port.*gate_.gate)();
  }
  int steps() const { return static_cast<int>(sides_[1].calls.count(gate_.step)); }
  bool localFlag() const { return sides_[1].port->stepFlags().local.*gate_.local; }

 private:
  const GateCase& gate_;
  FakeCardNetwork net_;
  std::vector<RecordingCardSide> sides_;
};

TEST(CardStepGatesTest, TheLastReportAfterThisSideArrivedRunsTheStepOnce) {
  for (const GateCase& gate : kGates) {
    SCOPED_TRACE(gate.name);
    GateTable table(gate);
    table.arrive();
    const auto messages = table.messages();
    for (std::size_t k = 0; k + 1 < messages.size(); ++k) table.deliver(messages[k]);
    EXPECT_EQ(table.steps(), 0) << "a report is missing";
    table.deliver(messages.back());
    EXPECT_EQ(table.steps(), 1);
    EXPECT_FALSE(table.localFlag());
    table.arrive();  // the same step reached again waits for new reports
    EXPECT_EQ(table.steps(), 1);
  }
}

TEST(CardStepGatesTest, ThisSideArrivingAfterTheReportsRunsTheStepOnce) {
  for (const GateCase& gate : kGates) {
    SCOPED_TRACE(gate.name);
    GateTable table(gate);
    for (const auto& message : table.messages()) table.deliver(message);
    EXPECT_EQ(table.steps(), 0) << "this side has not arrived";
    table.arrive();
    EXPECT_EQ(table.steps(), 1);
    table.arrive();
    EXPECT_EQ(table.steps(), 1);
  }
}

// Reports that come while a reset is under way, or a trump before the cut, are not taken.
TEST(CardStepGatesTest, GuardedReportsAreIgnored) {
  FakeCardNetwork net(2);
  RecordingCardSide host, client;
  host.port = net.join(host);
  client.port = net.join(client);
  client.stopRequested = true;
  for (const char* text : {":sysKGMZ89|", ":sys78012|", ":sys80014|", ":sys80140|", ":sys80239|"}) net.sendAs(0, 1, text);
  client.awaitingCut = true;
  net.sendAs(0, 1, ":sysAKZ5612|");
  net.flush();
  const net::PeerStepFlags& peer = client.port->stepFlags().peer;
  EXPECT_FALSE(peer.DealDone);
  EXPECT_FALSE(peer.PeerReadyForCut);
  EXPECT_FALSE(peer.CutReceived);
  EXPECT_TRUE(client.calls.isEmpty());
}

}  // namespace
