// TCP on 127.0.0.1: connecting, refusals, reading what arrived, large sends and closing.
#include "socket_test_support.h"

#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>

namespace net {
namespace {

using net_test::ConnectedPair;
using net_test::EventLog;
using net_test::Listener;
using net_test::SocketTest;
using net_test::WaitUntil;

TEST_F(SocketTest, ClientToLocalhostLooksItUpConnectsAndKeepsItsSettingsAfterClosing) {
  Listener listener;
  CSocketMaster client;
  EventLog log(client);
  ASSERT_TRUE(client.Connect("localhost", listener.port()).ok());
  // The look-up's answer needs the event loop, which has not run since Connect, so the state is
  // still the first one.
  EXPECT_EQ(client.state(), 4);
  CSocketMaster* peer = listener.WaitForPeer();
  ASSERT_NE(peer, nullptr);
  // The listener may accept before the client has heard that it is connected, so the client's own
  // event is waited for separately.
  ASSERT_TRUE(WaitUntil([&] { return log.Has("Connect"); }));
  EXPECT_EQ(client.state(), 7);
  EXPECT_EQ(log.lines, QStringList{"Connect"});
  EXPECT_EQ(client.RemoteHostIP(), "127.0.0.1");
  EXPECT_EQ(client.RemotePort(), listener.port());
  EXPECT_EQ(client.LocalIP(), "127.0.0.1");
  // No local port was asked for, so the system chose one. Closing gives the requested 0 back, as
  // checked further down.
  EXPECT_NE(client.LocalPort(), 0);
  EXPECT_EQ(peer->RemotePort(), client.LocalPort());
  EXPECT_EQ(peer->LocalPort(), listener.port());

  const std::int32_t handle = client.SocketHandle();
  EXPECT_NE(handle, -1);
  ASSERT_TRUE(client.CloseSck().ok());
  EXPECT_EQ(client.state(), 0);
  EXPECT_EQ(client.SocketHandle(), -1);
  EXPECT_EQ(client.RemoteHost(), "localhost");
  EXPECT_EQ(client.RemotePort(), listener.port());
  EXPECT_EQ(client.LocalPort(), 0);  // the requested port again
  EXPECT_EQ(client.RemoteHostIP(), "");
  ASSERT_TRUE(WaitUntil([&] { return log.states.size() >= 6; }));
  // The path of a connection by name: 4 and 5 for the look-up, 6 while connecting, 7 connected,
  // then 8 and 0 from CloseSck.
  EXPECT_EQ(log.states, (std::vector<std::int32_t>{4, 5, 6, 7, 8, 0}));

  // The kept settings are enough to connect again.
  ASSERT_TRUE(client.Connect().ok());
  ASSERT_TRUE(WaitUntil([&] { return client.state() == 7; }));
  EXPECT_NE(client.SocketHandle(), handle);
}

TEST_F(SocketTest, RefusedConnectEndsInErrorNeverInClose) {
  CSocketMaster client;
  EventLog log(client);
  // Connect itself succeeds; the refusal reaches the socket as an Error event, and state 9 is
  // where it stays afterwards.
  ASSERT_TRUE(client.Connect("127.0.0.1", net_test::ClosedPort()).ok());
  ASSERT_TRUE(WaitUntil([&] { return client.state() == 9; }));
  // The whole log is compared, so this also shows that neither Connect nor CloseSck was reported.
  EXPECT_EQ(log.lines, QStringList{"Error 10061 Connection refused. CSocketMaster.PostSocket"});
  // State 9 is left through CloseSck.
  ASSERT_TRUE(client.CloseSck().ok());
  EXPECT_EQ(client.state(), 0);
  // Closing from this side raises no CloseSck event; the event tells of a close by the peer.
  EXPECT_FALSE(log.Has("CloseSck"));
}

TEST_F(SocketTest, WhatArrivesInOneReadIsOneDataArrivalAndPeekedBytesStay) {
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  QStringList peeked;
  // Peeking leaves the bytes in the buffer, so the total reported by the next event includes them.
  // The log was connected first and Qt calls handlers in the order of connection, so each line is
  // there before its text is peeked.
  QObject::connect(&pair.client, &CSocketMaster::DataArrival, [&](std::int32_t) {
    QString text;
    pair.client.PeekData(text);
    peeked << text;
  });
  // Both go out in one write of the peer's socket.
  pair.peer->SendData("one|");
  pair.peer->SendData("two|");
  ASSERT_TRUE(WaitUntil([&] { return !pair.clientLog.lines.isEmpty(); }));
  EXPECT_EQ(pair.clientLog.lines, QStringList{"DataArrival 8"});
  pair.peer->SendData(QStringLiteral("three|"));
  ASSERT_TRUE(WaitUntil([&] { return pair.clientLog.lines.size() == 2; }));
  // The total is everything unread, not just the new bytes: the 8 that were only peeked at plus
  // the 6 of "three|".
  EXPECT_EQ(pair.clientLog.lines.last(), "DataArrival 14");
  EXPECT_EQ(peeked, (QStringList{"one|two|", "one|two|three|"}));

  QString text;
  // A limited read from a stream takes the front and keeps the rest: 4 of 14 bytes go, 10 stay for
  // the next read.
  const SocketResult taken = pair.client.GetData(text, 4);
  EXPECT_EQ(taken.count, 4);
  EXPECT_EQ(text, "one|");
  EXPECT_EQ(pair.client.BytesReceived(), 10);
  pair.client.GetData(text);
  EXPECT_EQ(text, "two|three|");
  EXPECT_EQ(pair.client.BytesReceived(), 0);
}

// A game's handler may wait in the event loop while the peer sends on: those bytes come in
// their own event once the handler returns, though no new byte follows them.
TEST_F(SocketTest, BytesThatCameWhileAHandlerWaitedArriveAfterIt) {
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  QStringList taken;
  bool waited = false;
  // The first call takes its bytes, makes the peer send again and then runs the event loop from
  // inside the handler. The flag lets the second call return at once instead of waiting and
  // sending once more.
  QObject::connect(&pair.client, &CSocketMaster::DataArrival, [&](std::int32_t) {
    QString text;
    pair.client.GetData(text);
    taken << text;
    if (waited) return;
    waited = true;
    pair.peer->SendData("two|");
    // The condition never holds, so this runs the event loop for the full 200 ms.
    WaitUntil([] { return false; }, 200);  // long enough for "two|" to reach this side
  });
  pair.peer->SendData("one|");
  ASSERT_TRUE(WaitUntil([&] { return taken.size() == 2; }));
  EXPECT_EQ(taken, (QStringList{"one|", "two|"}));
}

TEST_F(SocketTest, PeerCloseComesAfterItsLastDataAndThenNothingCanBeRead) {
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  pair.peer->SendData("bye|");
  // The data is waited for before the peer closes, so the order checked below does not depend on
  // both arriving together.
  ASSERT_TRUE(WaitUntil([&] { return pair.clientLog.Has("DataArrival 4"); }));
  pair.peer->CloseSck();
  ASSERT_TRUE(WaitUntil([&] { return pair.clientLog.Has("CloseSck"); }));
  EXPECT_EQ(pair.clientLog.lines, (QStringList{"DataArrival 4", "CloseSck"}));
  // The peer's close leaves the socket in 8, not 0; it gets to 0 only through its own CloseSck.
  EXPECT_EQ(pair.client.state(), 8);
  // Data is read in DataArrival: after the close it is too late.
  QString text = "unchanged";
  const SocketResult late = pair.client.GetData(text);
  ASSERT_FALSE(late.ok());
  EXPECT_EQ(late.error->number, 40006);
  EXPECT_EQ(late.error->source, "CSocketMaster.GetData");
  // A refused read does not touch the caller's variable, so the old text is still there.
  EXPECT_EQ(text, "unchanged");
}

TEST_F(SocketTest, LargeSendReportsItsProgressAndCompletes) {
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  QByteArray received;
  net_test::Collect(*pair.peer, received);
  // Empty sends are accepted but report nothing: the single SendComplete counted below belongs to
  // the megabyte.
  EXPECT_TRUE(pair.client.SendData(QString()).ok());
  EXPECT_TRUE(pair.client.SendData(QByteArray()).ok());
  QByteArray megabyte(1 << 20, '\0');
  // Adding i / 256 makes neighbouring blocks of 256 bytes differ, so a lost or swapped block would
  // show. Byte 0 is 0, while byte 256 is 1792 + 1 = 1793, which is 1 in the low eight bits.
  for (int i = 0; i < megabyte.size(); ++i) megabyte[i] = static_cast<char>(i * 7 + i / 256);
  ASSERT_TRUE(pair.client.SendData(megabyte).ok());
  ASSERT_TRUE(WaitUntil([&] { return pair.clientLog.Has("SendComplete"); }));
  // SendComplete is about the sending side; the peer may still be reading, so its bytes are waited
  // for on their own.
  ASSERT_TRUE(WaitUntil([&] { return received.size() == megabyte.size(); }));
  EXPECT_EQ(received, megabyte);

  const QStringList& lines = pair.clientLog.lines;
  EXPECT_EQ(lines.count("SendComplete"), 1);
  EXPECT_EQ(lines.last(), "SendComplete");
  EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("SendProgress %1 0").arg(megabyte.size()));
  // Every report before it has sent more and left less.
  std::int32_t lastSent = 0;
  // With 1048576 bytes to send, sent and left must add up to that number in each report, and sent
  // must grow strictly, so a repeated report would fail here.
  for (const QString& line : lines) {
    if (!line.startsWith("SendProgress")) continue;
    const QStringList parts = line.split(' ');
    const int sent = parts[1].toInt();
    EXPECT_GT(sent, lastSent);
    EXPECT_EQ(sent + parts[2].toInt(), megabyte.size());
    lastSent = sent;
  }
}

TEST_F(SocketTest, WhatWasSentBeforeCloseSckStillArrives) {
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  EventLog peerLog(*pair.peer);
  QByteArray received;
  net_test::Collect(*pair.peer, received);
  // The whole deadline, however slowly this machine runs today.
  net::NetConfig unhurried = shell_test::LoopbackNetConfig();
  unhurried.timingScale = 1;
  // Replaces the fixture's configuration until the end of this test. It must be in place before
  // CloseSck, whose remaining sending is what the deadline is for.
  shell_test::ScopedNetConfig config(std::move(unhurried));
  const QByteArray last(256 * 1024, 'q');
  ASSERT_TRUE(pair.client.SendData(last).ok());
  // The event loop does not run between the send and the close, so the 262144 bytes are not yet
  // all delivered when the socket closes. It still shows 0 at once.
  ASSERT_TRUE(pair.client.CloseSck().ok());
  EXPECT_EQ(pair.client.state(), 0);
  // The peer hears of the close after the last data, so once this event is logged, what it
  // received is complete.
  ASSERT_TRUE(WaitUntil([&] { return peerLog.Has("CloseSck"); }));
  EXPECT_EQ(received, last);
  EXPECT_FALSE(pair.clientLog.Has("SendComplete"));  // nothing of it reaches the closed socket
}

TEST_F(SocketTest, NothingOfAnOldConnectionOrCancelledLookUpReachesTheNextOne) {
  // A plain Qt server, because its blocking calls can move the old connection along without the
  // client's events being handled.
  QTcpServer oldServer;
  ASSERT_TRUE(oldServer.listen(QHostAddress::LocalHost, 0));
  Listener newServer;
  CSocketMaster client;
  EventLog log(client);

  // A look-up cancelled by CloseSck.
  ASSERT_TRUE(client.Connect("localhost", oldServer.serverPort()).ok());
  // Called before the event loop has run, so the answer to the look-up cannot have been delivered
  // yet.
  ASSERT_TRUE(client.CloseSck().ok());
  // An old connection whose data is already on its way.
  ASSERT_TRUE(client.Connect("127.0.0.1", oldServer.serverPort()).ok());
  ASSERT_TRUE(oldServer.waitForNewConnection(10000));
  QTcpSocket* oldPeer = oldServer.nextPendingConnection();
  ASSERT_TRUE(WaitUntil([&] { return client.state() == 7; }));
  oldPeer->write("old|");
  // Blocks on the old peer's socket instead of running the event loop, so "old|" is on its way but
  // the client has not been told of it when it closes.
  ASSERT_TRUE(oldPeer->waitForBytesWritten(10000));
  ASSERT_TRUE(client.CloseSck().ok());

  // Drops the old connection's Connect line, so that the final comparison covers the new
  // connection alone.
  log.lines.clear();
  ASSERT_TRUE(client.Connect("127.0.0.1", newServer.port()).ok());
  CSocketMaster* newPeer = newServer.WaitForPeer();
  ASSERT_NE(newPeer, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return client.state() == 7; }));
  newPeer->SendData("new|");
  ASSERT_TRUE(WaitUntil([&] { return log.Has("DataArrival 4"); }));
  // A fresh look-up of the same name has come back by now.
  bool lookedUp = false;
  QHostInfo::lookupHost("localhost", &client, [&](const QHostInfo&) { lookedUp = true; });
  ASSERT_TRUE(WaitUntil([&] { return lookedUp; }));

  QString text;
  client.GetData(text);
  // "old|" is four bytes long as well, so the DataArrival line could not tell the two apart; the
  // text does.
  EXPECT_EQ(text, "new|");
  EXPECT_EQ(log.lines, (QStringList{"Connect", "DataArrival 4"}));
  EXPECT_EQ(client.state(), 7);
  EXPECT_EQ(client.RemotePort(), newServer.port());
}

TEST_F(SocketTest, HandlersMayCloseOrReleaseTheirSocketInsideAnEvent) {
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  // A DataArrival handler that closes its socket, and one that destroys it.
  QObject::connect(&pair.client, &CSocketMaster::DataArrival, [&](std::int32_t) { pair.client.CloseSck(); });
  pair.peer->SendData("x|");
  ASSERT_TRUE(WaitUntil([&] { return pair.client.state() == 0; }));

  auto owned = std::make_unique<CSocketMaster>();
  CSocketMaster* target = owned.get();
  ASSERT_TRUE(target->Connect("127.0.0.1", pair.listener.port()).ok());
  CSocketMaster* secondPeer = pair.listener.WaitForPeer();
  ASSERT_NE(secondPeer, nullptr);
  // Here the socket is gone when the handler returns, so the emitting code may not touch any
  // member afterwards.
  QObject::connect(target, &CSocketMaster::DataArrival, [&](std::int32_t) { owned.reset(); });
  // The last use of target: once the peer's data is handled it points to a destroyed object, which
  // is why the final wait looks at owned instead.
  ASSERT_TRUE(WaitUntil([&] { return target->state() == 7; }));
  secondPeer->SendData("y|");
  // The close follows the data directly, so there can be more to report to the socket at the
  // moment it is destroyed.
  secondPeer->CloseSck();
  ASSERT_TRUE(WaitUntil([&] { return owned == nullptr; }));
}

}  // namespace
}  // namespace net
