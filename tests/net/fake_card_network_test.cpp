// Card windows' stand-ins on the fake network: a scripted hand's texts go back and forth in
// order and drive the other side's entry points through the step gates; a text the fake
// drops, repeats, holds back or swaps shows in the record and reaches the entry point as it
// is; texts arrive in the receivers' waits, one part at a time; the four-player turn goes on
// once the three copies of a card's command are in.
#include "shell/window/waits.h"
#include "support/fake_card_network.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using net_test::Fault;
using net_test::FakeCardNetwork;
using net_test::FaultPlan;
using net_test::RecordingCardSide;

// Deck position k holds card 7k mod 40.
QString DeckMessage() {
  QString deck = ":sysKR67";
  for (int position = 0; position < 40; ++position) deck += QString::number(position * 7 % 40).rightJustified(2, u'0');
  return deck + "|";
}

QString DeckNote() {
  QStringList cards;
  for (int position = 0; position < 40; ++position) cards.append(QString::number(position * 7 % 40));
  return "deckOrderFromPeer(" + cards.join(u' ') + ")";
}

// One hand's opening of a two-player Briscola game, as the two windows play it: the host
// leads and cuts, each side sends its card once it may, and both pick the trick up.
struct ScriptedHand {
  ScriptedHand() {
    host.port = net.join(host);
    client.port = net.join(client);
    net::CardNetPort& h = *host.port;
    net::CardNetPort& c = *client.port;
    host.reactions["BeginHand2P"] = [&] {
      h.SendToPeer2P(DeckMessage());
      host.StartCutStep2P();  // the dealing side goes on with its own deck
    };
    host.reactions["StartCutStep2P"] = [&] {
      for (const char* option : {":sys36210|", ":sys36230|", ":sys36240|", ":sys36270|"}) h.SendToPeer2P(option);
      h.SendToPeer2P(":sys80017|");
      PressCut(h);
    };
    client.reactions["BeginHand2P"] = [&] {
      c.stepFlags().local.ReadyForCut2P = true;
      c.StepGateCut2P();
    };
    client.reactions["StartCutStep2P"] = [&] {
      c.SendToPeer2P(":sys78012|");
      PressCut(c);
    };
    for (RecordingCardSide* side : {&host, &client}) {
      net::CardNetPort& port = *side->port;
      side->reactions["CutDeck2P"] = [&port] {
        port.SendToPeer2P(":sysKGMZ89|");
        port.stepFlags().local.CutApplied2P = true;
        port.StepGateFirstTrick2P();
      };
      side->reactions["AfterTrick2P"] = [&port] {
        port.stepFlags().PeerTrickAck = port.stepFlags().AwaitingTrickAck = false;
      };
    }
    host.reactions["StartFirstTrick2P"] = [&] { h.SendToPeer2P(":sys6372" "0#06|"); };
    client.reactions["OpponentMove"] = [&] {
      c.SendToPeer2P(":sys6372" "3#21|");
      PickUp(client);
    };
    host.reactions["OpponentMove"] = [&] { PickUp(host); };
  }

  static void PressCut(net::CardNetPort& port) {
    port.stepFlags().local.CutPressed2P = true;
    port.StepGateApplyCut2P();
  }
  static void PickUp(RecordingCardSide& side) {
    net::CardNetPort& port = *side.port;
    port.SendToPeer2P(":sysw98OKPRC|");
    if (port.stepFlags().PeerTrickAck) {
      side.AfterTrick2P();
    } else {
      port.stepFlags().AwaitingTrickAck = true;
    }
  }
  static void PressContinue(RecordingCardSide& side, bool isHost) {
    side.noGameRunning = false;
    if (isHost) side.port->SendToPeer2P(":sys44020|");  // the host leads
    side.port->SendToPeer2P(":sysGOR2D2#0!4|");
    side.port->stepFlags().local.Continue2P = true;
    side.port->StepGateDeal2P();
  }
  void playHand() {
    PressContinue(host, true);
    PressContinue(client, false);
    net.flush();
  }

  FakeCardNetwork net{2};
  RecordingCardSide host;
  RecordingCardSide client;
};

TEST(FakeCardNetworkTest, AScriptedHandStepsBothSidesThroughTheGatesOnEachOthersTexts) {
  ScriptedHand hand;
  hand.playHand();
  auto& net = hand.net;
  const auto& host = hand.host;
  const auto& client = hand.client;
  EXPECT_EQ(net.wire().textsFrom(0), (QStringList{":sys44020|", ":sysGOR2D2#0!4|", DeckMessage(), ":sys36210|",
                                                  ":sys36230|", ":sys36240|", ":sys36270|", ":sys80017|",
                                                  ":sysKGMZ89|", ":sys6372" "0#06|", ":sysw98OKPRC|"}));
  EXPECT_EQ(net.wire().textsFrom(1),
            (QStringList{":sysGOR2D2#0!4|", ":sys78012|", ":sysKGMZ89|", ":sys6372" "3#21|", ":sysw98OKPRC|"}));
  EXPECT_EQ(host.calls, (QStringList{"gameAndVersionFromPeer(#0,!4)", "BeginHand2P", "StartCutStep2P", "CutDeck2P",
                                     "StartFirstTrick2P", "OpponentMove(3,21)", "AfterTrick2P"}));
  EXPECT_EQ(client.calls,
            (QStringList{"gameAndVersionFromPeer(#0,!4)", "BeginHand2P", DeckNote(), "StartCutStep2P",
                         "SetVariantFromPeer(0)", "setOnVictoryBreakFromPeer(0)", "setViewScoresFromPeer(0)",
                         "setLearnModeFromPeer(0)", "CutDeck2P", "StartFirstTrick2P", "OpponentMove(0,6)",
                         "AfterTrick2P"}));
  const net::PeerStepFlags& peer = client.port->stepFlags().peer;
  EXPECT_EQ(peer.WhoGoesFirst, 1);  // the host leads
  EXPECT_EQ(peer.PeerCutMode, 0);
  EXPECT_EQ(peer.PeerCutPosition, 17);
  EXPECT_FALSE(client.port->stepFlags().AwaitingTrickAck);
  EXPECT_FALSE(host.port->stepFlags().AwaitingTrickAck);
}

TEST(FakeCardNetworkTest, AFaultShowsInTheRecordAndTheTextReachesTheEntryPointAsItIs) {
  struct Case {
    const char* name;
    FaultPlan fault;
    int deliveries;
    std::function<void(ScriptedHand&)> check;
  };
  const Case cases[] = {
      {"the client's deal-done dropped", {Fault::Drop, ":sysKGMZ89", 1}, 0,
       [](ScriptedHand& t) {
         EXPECT_EQ(t.host.calls.count("StartFirstTrick2P"), 0);
         EXPECT_EQ(t.client.calls.count("StartFirstTrick2P"), 1);
       }},
      {"the host's card repeated", {Fault::Repeat, ":sys6372", 0}, 2,
       [](ScriptedHand& t) { EXPECT_EQ(t.client.calls.count("OpponentMove(0,6)"), 2); }},
      {"the host's cut held back", {Fault::Delay, ":sys80017", 0}, 0,
       [](ScriptedHand& t) {
         EXPECT_EQ(t.client.calls.count("CutDeck2P"), 0);
         t.net.wire().releaseHeld();
         t.net.flush();
         EXPECT_EQ(t.client.calls.count("CutDeck2P"), 1);
       }},
      {"the deck swapped with the option after it", {Fault::Reorder, ":sysKR67", 0}, 1,
       [](ScriptedHand& t) {
         EXPECT_LT(t.client.calls.indexOf("SetVariantFromPeer(0)"), t.client.calls.indexOf(DeckNote()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedHand hand;  // a fresh pair of tables for each fault
    hand.net.wire().plan(c.fault);
    hand.playHand();
    const auto& record = hand.net.wire().record();
    const auto faulty = std::find_if(record.begin(), record.end(), [&](const auto& t) { return t.fault == c.fault.fault; });
    ASSERT_NE(faulty, record.end());
    EXPECT_TRUE(faulty->payload.contains(c.fault.contains));
    EXPECT_EQ(faulty->deliveries, c.deliveries);
    c.check(hand);
  }
}

// Nothing arrives while the sender goes on; the texts come in the receivers' waits, and a
// seat waiting inside its handling of one part gets the next only after it, while the
// other seats still get theirs.
TEST(FakeCardNetworkTest, TextsArriveInsideTheShellsWaitsOnePartAtATime) {
  FakeCardNetwork net(2);
  RecordingCardSide host, client;
  host.port = net.join(host);
  client.port = net.join(client);
  bool answerSeenInTheWait = false;
  client.reactions["OpponentMove"] = [&] {
    client.port->SendToPeer2P("Ivo:ok|");
    client.calls.append("waiting");
    shell::DoEventsIfInput();
    answerSeenInTheWait = answerSeenInTheWait || host.port->chatWindow().lines.contains("Ivo:ok");
    client.calls.append("waited");
  };
  host.port->SendToPeer2P(":sys6372" "0#01|");
  host.port->SendToPeer2P(":sys6372" "1#02|");
  EXPECT_EQ(net.wire().pending(), 2);
  EXPECT_TRUE(client.calls.isEmpty());
  for (int round = 0; round < 100 && net.wire().pending() > 0; ++round) shell::DoEventsIfInput();
  EXPECT_EQ(client.calls,
            (QStringList{"OpponentMove(0,1)", "waiting", "waited", "OpponentMove(1,2)", "waiting", "waited"}));
  EXPECT_TRUE(answerSeenInTheWait);
}

TEST(FakeCardNetworkTest, FourPlayersGoOnOnceEveryOtherSeatHasSentTheCardsCommand) {
  FakeCardNetwork net(4);
  RecordingCardSide sides[4];
  for (auto& side : sides) {
    side.playerMode = 2;
    side.port = net.join(side);
    // A seat that shows another seat's card tells the others with "99".
    side.reactions["PlayRemoteCard4P"] = [&side] { side.port->BroadcastMessage(":sys09991" "99|"); };
  }
  sides[1].port->BroadcastMessage(":sys09991" "06|");
  net.flush();
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(sides[seat].calls.count("NextTurn"), 1);
    EXPECT_EQ(sides[seat].calls.count("PlayRemoteCard4P(6)"), seat == 1 ? 0 : 1);
    EXPECT_EQ(sides[seat].calls.count("PlayRemoteCard4P(99)"), 0);
  }
}

TEST(FakeCardNetworkTest, ChatLinesShowAndAQuitLineEndsThatConnection) {
  FakeCardNetwork net(2);
  RecordingCardSide host, client;
  host.port = net.join(host);
  client.port = net.join(client);
  host.port->setPlayerName("Ana");
  client.port->setPlayerName("quitter");
  host.port->nawi("* Volo");
  client.port->nawi("bok");
  net.flush();
  EXPECT_TRUE(host.port->Connected2P()) << "a name that begins with quit is only a name";
  client.port->SendToPeer2P("quit|");
  net.flush();
  EXPECT_EQ(client.port->chatWindow().lines, (QStringList{"[] quitter:bok", "Ana:* Volo"}));
  EXPECT_EQ(host.port->chatWindow().lines, (QStringList{"[] Ana:* Volo", "quitter:bok", "quit"}));
  EXPECT_FALSE(host.port->Connected2P());
  EXPECT_TRUE(client.port->Connected2P());
}

TEST(FakeCardNetworkTest, InstalledItJoinsEachNewCardWindowAndAfterwardsNothingIsConnected) {
  RecordingCardSide first, second, later;
  {
    FakeCardNetwork net(2);
    net.install();
    first.port = net::CreateCardNetPort(first);
    second.port = net::CreateCardNetPort(second);
    EXPECT_EQ(net.port(0), first.port.get());
    EXPECT_EQ(net.port(1), second.port.get());
    first.port->SendToPeer2P("Player0001:hello|");
    net.flush();
    EXPECT_EQ(second.port->chatWindow().lines, QStringList{"Player0001:hello"});
  }
  first.port->SendToPeer2P("Player0001:anyone?|");  // its network has gone: nothing happens
  later.port = net::CreateCardNetPort(later);
  EXPECT_FALSE(later.port->connection().HasConnected);
  EXPECT_FALSE(later.port->Connected2P());
  EXPECT_EQ(later.port->CountConnectedPlayers(), 1);
}

}  // namespace
