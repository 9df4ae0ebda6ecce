// The senders' rules of the two windows' ports, seen on the fake wire: what the two-player
// side holds back between games, where the broadcasts end a text with "|", what goes into
// the game server's queue, the Yamb write message and the cleaning of typed texts.
#include "net/peer_texts.h"
#include "support/fake_card_network.h"
#include "support/fake_yamb_network.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <gtest/gtest.h>

namespace {

using net_test::FakeCardNetwork;
using net_test::FakeYambNetwork;
using net_test::RecordingCardSide;
using net_test::RecordingYambSide;

struct CardPair {
  explicit CardPair(FakeCardNetwork::Route route = FakeCardNetwork::Route::Direct) : net(2, route) {
    host.port = net.join(host);
    client.port = net.join(client);
  }
  FakeCardNetwork net;
  RecordingCardSide host;
  RecordingCardSide client;
};

TEST(CardSendersTest, TwoPlayersHoldBackGameCommandsBetweenGamesButNotTheNewGame) {
  struct Case {
    bool noGameRunning;
    QString text;
    bool sent;
  };
  const Case cases[] = {
      {true, ":sysKGMZ89|", false},
      {true, ":sys6372" "2#06|", false},
      {true, ":sys44120|", true},
      {true, ":sys44120|:sysKGMZ89|", false},  // only the new-game command itself
      {true, "quit|", true},
      {true, "Player0042:see you|", true},
      {false, ":sysKGMZ89|", true},
  };
  for (const Case& c : cases) {
    CardPair pair;
    pair.host.noGameRunning = c.noGameRunning;
    pair.host.port->SendToPeer2P(c.text);
    EXPECT_EQ(pair.net.wire().textsFrom(0), c.sent ? QStringList{c.text} : QStringList{}) << c.text.toStdString();
  }
}

TEST(CardSendersTest, TwoPlayersOnTheGameServerQueueTheTextWithoutItsEndCutAndEncoded) {
  struct Case {
    QString text;
    QString queued;     // on the route to the server
    QString delivered;  // as the other player's program gets it back
  };
  const QString longLine = QString(250, u'x') + "|";
  const Case cases[] = {
      {":sys6372" "2#06|", "%3Asys63722%2306", ":sys6372" "2#06|"},
      {QString::fromUtf8("Šime:bok|"), "%8Aime%3Abok", QString::fromUtf8("Šime:bok|")},
      {longLine, QString(200, u'x'), QString(200, u'x') + "|"},
  };
  for (const Case& c : cases) {
    CardPair pair(FakeCardNetwork::Route::GameServer);
    pair.host.port->SendToPeer2P(c.text);
    pair.net.flush();
    ASSERT_EQ(pair.net.wire().record().size(), 1u) << c.text.toStdString();
    EXPECT_EQ(pair.net.wire().record()[0].route, "server");
    EXPECT_EQ(pair.net.wire().record()[0].text, c.queued);
    EXPECT_EQ(pair.net.wire().arrivedAt(1), QStringList{c.delivered});
  }

  CardPair pair(FakeCardNetwork::Route::GameServer);
  pair.net.port(0)->connectionForTest().JoinedGameServer = false;  // not yet paired: nothing to post to
  pair.host.port->SendToPeer2P(":sysKGMZ89|");
  EXPECT_TRUE(pair.net.wire().record().empty());
}

TEST(CardSendersTest, TheFourPlayerBroadcastEndsOnlyChatLinesAndReachesEveryOtherSeat) {
  const QString deck = ":sysKR67" + QString(80, u'0') + "|";
  struct Case {
    QString text;
    QString sent;
  };
  const Case cases[] = {
      {":sys0KGMZ89|", ":sys0KGMZ89|"},
      {deck, deck},
      {"Player 1:hi", "Player 1:hi|"},
      {":sys44120|", ":sys44120||"},  // a two-player command is no four-player one
  };
  for (const Case& c : cases) {
    FakeCardNetwork net(4);
    RecordingCardSide sides[4];
    for (auto& side : sides) side.port = net.join(side);
    sides[0].port->BroadcastMessage(c.text);
    for (int to = 1; to < 4; ++to) EXPECT_EQ(net.wire().textsFrom(0, to), QStringList{c.sent}) << c.text.toStdString();
    EXPECT_EQ(net.wire().record().size(), 3u);
  }
}

TEST(YambSendersTest, TheHostEndsItsChatLinesAClientSendsItsTextAsItIs) {
  struct Case {
    bool host;
    QString text;
    QString sent;
  };
  const Case cases[] = {
      {true, ":sys114120|", ":sys114120|"},
      {true, "Ana:hi", "Ana:hi|"},
      {false, "Ana:hi", "Ana:hi"},
  };
  for (const Case& c : cases) {
    FakeYambNetwork net(2);
    RecordingYambSide host, client;
    host.port = net.join(host);
    client.port = net.join(client);
    RecordingYambSide& sender = c.host ? host : client;
    RecordingYambSide& receiver = c.host ? client : host;
    sender.port->BroadcastMessage(c.text);
    net.flush();
    EXPECT_EQ(net.wire().textsFrom(c.host ? 0 : 1), QStringList{c.sent}) << c.text.toStdString();
    // A text without its "|" waits at the receiver for the rest of its message.
    EXPECT_EQ(receiver.port->chatLines().size(), c.sent == "Ana:hi|" ? 1 : 0);
  }
}

TEST(YambSendersTest, TheWriteMessageLaysOutTheTurnAndReachesThePeersEntryPointIntact) {
  struct Case {
    net::YambThrowState dice;
    int cell;
    int value;
    QString message;
    QString written;  // the receiver's writeFromPeer: throw, player index, faces, held, cell, value
  };
  const Case cases[] = {
      {{2, 3, {1, 2, 3, 4, 5, 6}, {0, 1, 0, 1, 0, 0}}, 5, 23, ":sys1KC4920" "212" "102130415060" "05+023|",
       "writeFromPeer(2,2,1 2 3 4 5 6,0 1 0 1 0 0,5,23)"},
      {{3, 1, {6, 6, 6, 6, 6, 2}, {1, 1, 1, 1, 1, 0}}, 38, -7, ":sys1KC4920" "310" "616161616120" "38-007|",
       "writeFromPeer(3,0,6 6 6 6 6 2,1 1 1 1 1 0,38,-7)"},
      // Five dice in play: the sixth die's stored face travels as well.
      {{1, 5, {2, 2, 3, 3, 1, 4}, {0, 0, 0, 0, 0, 0}}, 12, 0, ":sys1KC4920" "114" "202030301040" "12+000|",
       "writeFromPeer(1,4,2 2 3 3 1 4,0 0 0 0 0 0,12,0)"},
  };
  for (const Case& c : cases) {
    FakeYambNetwork net(2);
    RecordingYambSide writer, peer;
    writer.port = net.join(writer);
    peer.port = net.join(peer);
    writer.dice = c.dice;
    writer.values[c.cell] = c.value;
    writer.port->SendWriteMessage(c.cell);
    net.flush();
    EXPECT_EQ(net.wire().textsFrom(0), QStringList{c.message});
    EXPECT_EQ(peer.calls, QStringList{c.written});
  }
}

TEST(YambSendersTest, TheWriteMessageGoesOnlyInNetworkPlay) {
  for (const auto route : {FakeYambNetwork::Route::Direct, FakeYambNetwork::Route::GameServer}) {
    FakeYambNetwork net(2, route);
    RecordingYambSide writer, peer;
    writer.port = net.join(writer);
    peer.port = net.join(peer);
    writer.networkPlay = false;
    writer.port->SendWriteMessage(0);
    // On the game server the menu is not needed.
    EXPECT_EQ(net.wire().record().size(), route == FakeYambNetwork::Route::GameServer ? 1u : 0u);
  }
}

TEST(IzbTest, CleansATypedTextAndEncodesItForTheGameServer) {
  struct Case {
    QString typed;
    int lowestCode;
    QString cleaned;
  };
  const Case cases[] = {
      {QString::fromUtf8("  Ana|Marić\r\n "), 32, QString::fromUtf8("AnaMarić")},
      {QString::fromUtf8("Đuro Žic\t"), 32, QString::fromUtf8("Đuro Žic")},
      {"a\x01" "b c", 32, "ab c"},
      {QString::fromUtf8(" Đuro | "), 32, QString::fromUtf8("Đuro")},  // no blank left behind the removed "|"
      {"a b|c", 33, "abc"},
      {"x:y&z", 33, "x%3Ay%26z"},
      // Croatian letters travel as their single bytes on the wire's code page.
      {QString::fromUtf8("Šime Ćorić đ"), 33, "%8Aime%C6ori%E6%F0"},
      {QString::fromUtf8("Ünal"), 33, "%3Fnal"},  // no letter of the code page: "?"
  };
  for (const Case& c : cases) EXPECT_EQ(net::izb(c.typed, c.lowestCode), c.cleaned) << c.typed.toStdString();
}

}  // namespace
