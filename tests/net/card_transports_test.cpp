// One set of command scripts through both card transports: the tests' fake network and the
// network layer's port. Each script is what a client hears from its host (and what its
// window does meanwhile); both must call the same entry points with the same values and
// leave the same step flags, so that the windows' tests on the fake keep meaning what the
// real network does. Only the layer filters repeats and reads ranges, so the scripts hold
// neither a repeated command nor a value out of range.
#include "net/card_socket_port.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using net::CardNetPort;
using net::LocalStepFlags;
using net_test::RecordingCardSide;

class RealPort final : public net::CardSocketPort {
 public:
  using CardSocketPort::CardSocketPort;
  using CardSocketPort::connectionState;
};

// A client's window: how it stands, and what it hears and does.
struct Step {
  QString heard;  // one text or several, each ending in "|"
  std::function<void(RecordingCardSide&, CardNetPort&)> does;
};

// This side reaches a step: its local flag set and the gate called, as the window does.
Step Reaches(bool LocalStepFlags::*flag, void (CardNetPort::*gate)()) {
  return {{}, [flag, gate](RecordingCardSide&, CardNetPort& port) {
            port.stepFlags().local.*flag = true;
            (port.*gate)();
          }};
}

Step Sets(bool RecordingCardSide::*state, bool value) {
  return {{}, [state, value](RecordingCardSide& side, CardNetPort&) { side.*state = value; }};
}

Step Version(int version) {
  return {{}, [version](RecordingCardSide& side, CardNetPort&) { side.agreedVersion = version; }};
}

QString Deck() {
  QString deck = ":sysKR67";
  for (int position = 0; position < 40; ++position) deck += QString::number(position * 7 % 40).rightJustified(2, u'0');
  return deck + "|";
}

QString DeckByCards(bool fourPlayers) {
  QString cards;
  for (int position = 0; position < 40; ++position) {
    cards += QString(fourPlayers ? ":sys0M0109%1%2|" : ":sysM0109%1%2|")
                 .arg(position, 2, 10, QChar(u'0'))
                 .arg(position * 7 % 40, 2, 10, QChar(u'0'));
  }
  return cards;
}

// Three copies of a four-player report, one relayed from each other seat.
QString ThreeTimes(const QString& text) { return text + text + text; }

struct Script {
  const char* name;
  int players;
  std::vector<Step> steps;
};

using S = RecordingCardSide;
using P = CardNetPort;
using L = LocalStepFlags;

std::vector<Script> Scripts() {
  return {
      {"a two-player hand from Continue to the first trick",
       2,
       {Reaches(&L::Continue2P, &P::StepGateDeal2P),
        {":sys44020|"},
        {":sysGOR2D2#1!4|"},
        Reaches(&L::ReadyForCut2P, &P::StepGateCut2P),
        {Deck()},
        Reaches(&L::CutPressed2P, &P::StepGateApplyCut2P),
        {":sys80017|"},
        {":sysKGMZ89|"},
        Reaches(&L::CutApplied2P, &P::StepGateFirstTrick2P),
        {":sys63720#06|"},
        {":sysw98OKPRC|"},
        {":sys63721#14|"}}},
      {"the peer ready before this side's cut, and each other cut", 2,
       {Reaches(&L::CutPressed2P, &P::StepGateApplyCut2P), {":sys78012|"}, {":sys80140|"}, {":sys80239|"}}},
      {"the host's options, a trump and a new game",
       2,
       {{":sys36211:sys36230:sys36241:sys36271|"}, {":sysAKZ5612|"}, {":sys44120|"}, {":sysGOR2D2#2|"}}},
      {"a deck card by card below version 4",
       2,
       {Version(3), Reaches(&L::ReadyForCut2P, &P::StepGateCut2P), {":sys44021|"}, {DeckByCards(false)}}},
      {"each form of the deck where the version has the other", 2,
       {Reaches(&L::ReadyForCut2P, &P::StepGateCut2P), {":sys44021|"}, {DeckByCards(false)}, Version(3), {Deck()},
        {":sysM01090007|"}}},
      {"a reset under way", 2,
       {Sets(&S::stopRequested, true), {":sysKGMZ89|"}, {":sys80017|"}, {":sys78012|"}, {":sysw98OKPRC|"},
        {":sys63724#12|"}, {":sysAKZ5612|"}, {":sys44120|"}}},
      {"before the cut", 2,
       {Sets(&S::awaitingCut, true), {":sysAKZ5612|"}, {":sys63724#12|"}, {":sysKGMZ89|"}, {":sys36211|"}}},
      {"a four-player hand from Continue to the first trick",
       4,
       {Reaches(&L::Continue4P, &P::StepGateDeal4P),
        {":sys044020|"},
        {":sys0GOR2D21!4|:sys0GOR2D29!4|"},
        {":sys0GOR2D29!3|"},
        Reaches(&L::ReadyForCut4P, &P::StepGateCut4P),
        {Deck()},
        Reaches(&L::CutPressed4P, &P::StepGateApplyCut4P),
        {":sys078012|:sys078012|"},
        {":sys080017|"},
        {ThreeTimes(":sys0KGMZ89|")},
        Reaches(&L::CutApplied4P, &P::StepGateFirstTrick4P),
        {":sys099916|:sys0999199|:sys0999199|"},
        {":sys099913|:sys0999199|"},
        {ThreeTimes(":sys0w98OKPRC|")},
        {":sys0AKZ56130|"}}},
      {"the seats ready before this side's cut, then the cutter's", 4,
       {{ThreeTimes(":sys078012|")}, Reaches(&L::CutPressed4P, &P::StepGateApplyCut4P), {":sys080239|"}}},
      {"the four-player options and a new game", 4, {{":sys036211:sys036230:sys036241|"}, {":sys044120|"}}},
      {"a four-player deck card by card below version 4",
       4,
       {Version(3), Reaches(&L::ReadyForCut4P, &P::StepGateCut4P), {":sys044022|"}, {DeckByCards(true)}}},
      {"a four-player reset under way", 4,
       {Sets(&S::stopRequested, true), {ThreeTimes(":sys0KGMZ89|")}, {":sys080017|"}, {ThreeTimes(":sys078012|")},
        {ThreeTimes(":sys0w98OKPRC|")}, {":sys099916|"}, {":sys0AKZ56130|"}, {":sys044120|"}}},
      {"before the four-player cut", 4,
       {Sets(&S::awaitingCut, true), {":sys0AKZ56130|"}, {":sys099916|:sys0999199|:sys0999199|"}, {":sys036211|"}}},
  };
}

// A client of either transport, as the script leaves it.
struct Outcome {
  QStringList calls;
  net::CardStepFlags flags;
};

Outcome ThroughTheFake(const Script& script) {
  net_test::FakeCardNetwork net(script.players);
  std::vector<RecordingCardSide> sides(static_cast<std::size_t>(script.players));
  for (RecordingCardSide& side : sides) {
    side.playerMode = script.players == 4 ? 2 : 1;
    side.port = net.join(side);
  }
  RecordingCardSide& client = sides[1];
  for (const Step& step : script.steps) {
    if (step.does) step.does(client, *client.port);
    for (const QString& part : step.heard.split(u'|', Qt::SkipEmptyParts)) net.sendAs(0, 1, part + "|");
    net.flush();
  }
  return {client.calls, client.port->stepFlags()};
}

Outcome ThroughTheLayer(const Script& script) {
  RecordingCardSide client;
  client.playerMode = script.players == 4 ? 2 : 1;
  auto port = std::make_unique<RealPort>(client);
  port->setHost(false);
  if (script.players == 4) port->connectionState().ClientConnected[1] = true;
  for (const Step& step : script.steps) {
    if (step.does) step.does(client, *port);
    if (step.heard.isEmpty()) continue;
    // The host's texts arrive on the client's one connection, its socket 1 with four.
    if (script.players == 4) {
      port->DispatchPeerMessages4P(1, step.heard);
    } else {
      port->DispatchPeerMessages2P(step.heard);
    }
  }
  return {client.calls, port->stepFlags()};
}

TEST(CardTransportsTest, TheFakeAndTheLayerRunEveryScriptAlike) {
  for (const Script& script : Scripts()) {
    SCOPED_TRACE(script.name);
    const Outcome fake = ThroughTheFake(script);
    const Outcome layer = ThroughTheLayer(script);
    EXPECT_FALSE(layer.calls.isEmpty());
    EXPECT_EQ(fake.calls, layer.calls);
    EXPECT_EQ(fake.flags.local, layer.flags.local);
    EXPECT_EQ(fake.flags.peer.WhoGoesFirst, layer.flags.peer.WhoGoesFirst);
    EXPECT_EQ(fake.flags.peer.GameAndVersion, layer.flags.peer.GameAndVersion);
    EXPECT_EQ(fake.flags.peer.DeckReceived, layer.flags.peer.DeckReceived);
    EXPECT_EQ(fake.flags.peer.PeerReadyForCut, layer.flags.peer.PeerReadyForCut);
    EXPECT_EQ(fake.flags.peer.CutReceived, layer.flags.peer.CutReceived);
    EXPECT_EQ(fake.flags.peer.PeerCutMode, layer.flags.peer.PeerCutMode);
    EXPECT_EQ(fake.flags.peer.PeerCutPosition, layer.flags.peer.PeerCutPosition);
    EXPECT_EQ(fake.flags.peer.DealDone, layer.flags.peer.DealDone);
    EXPECT_EQ(fake.flags.PeerTrickAck, layer.flags.PeerTrickAck);
    EXPECT_EQ(fake.flags.AwaitingTrickAck, layer.flags.AwaitingTrickAck);
    for (const auto copies : {&net::PeerStepFlags::GameAndVersionCopies, &net::PeerStepFlags::ReadyForCutCopies,
                              &net::PeerStepFlags::DealDoneCopies, &net::PeerStepFlags::TrickAckCopies,
                              &net::PeerStepFlags::CardCopies, &net::PeerStepFlags::DeckMessageCount}) {
      EXPECT_EQ(fake.flags.peer.*copies, layer.flags.peer.*copies);
    }
  }
}

}  // namespace
