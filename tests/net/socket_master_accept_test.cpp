// Incoming connections: the holder that keeps what arrives until an owner accepts it, refused
// requests, and the two-player host that stops listening and accepts on the same socket.
#include "socket_test_support.h"

#include <QTcpSocket>

#include <memory>
#include <optional>

namespace net {
namespace {

using net_test::EventLog;
using net_test::SocketTest;
using net_test::WaitUntil;

// The client connects, sends and closes while the server's event loop does not run.
void SayAndClose(QTcpSocket& client, std::int32_t port) {
  // The blocking waits drive this one socket and not the event loop. The connection still
  // succeeds, since the system completes it for a listening port before the server's program has
  // looked at it.
  client.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  ASSERT_TRUE(client.waitForConnected(10000));
  client.write("hello|");
  ASSERT_TRUE(client.waitForBytesWritten(10000));
  // The close comes after the bytes are written, so the server finds the text first and the end of
  // the stream behind it.
  client.disconnectFromHost();
}

// Accept has to hand over what the connection gathered earlier: the data and then the close are
// raised before it returns, so the owner's handlers must be connected before the accept.
TEST_F(SocketTest, WhatCameBeforeTheServerLookedIsRaisedInsideAccept) {
  CSocketMaster server;
  ASSERT_TRUE(server.Listen().ok());
  CSocketMaster owner;
  bool insideAccept = false;
  QStringList seen;
  QObject::connect(&owner, &CSocketMaster::DataArrival, [&](std::int32_t total) {
    QString text;
    owner.GetData(text);
    seen << QStringLiteral("%1 DataArrival %2 %3").arg(insideAccept ? "inside" : "after").arg(total).arg(text);
  });
  QObject::connect(&owner, &CSocketMaster::CloseSckEvent,
                   [&] { seen << QStringLiteral("%1 CloseSck").arg(insideAccept ? "inside" : "after"); });
  QObject::connect(&server, &CSocketMaster::ConnectionRequest, [&](std::int32_t requestID) {
    // The flag is up exactly while Accept runs, so each handler can note whether it was called
    // from within it or later from the event loop.
    insideAccept = true;
    EXPECT_TRUE(owner.Accept(requestID).ok());
    insideAccept = false;
  });

  QTcpSocket client;
  SayAndClose(client, server.LocalPort());

  ASSERT_TRUE(WaitUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen, (QStringList{"inside DataArrival 6 hello|", "inside CloseSck"}));
  // The peer's close leaves the owner in state 8, not 0, because nothing here has called CloseSck
  // on it; the listener stays in state 2.
  EXPECT_EQ(owner.state(), 8);
  EXPECT_EQ(server.state(), 2);
}

// An owner that answers what came before its accept, on a connection the peer has closed
// meanwhile: the send fails as the Error event, whose handler closes or destroys the socket;
// the sender gets its failure, and nothing of the socket is touched again.
TEST_F(SocketTest, AFailedSendsErrorHandlerMayCloseOrDestroyTheSocket) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    CSocketMaster server;
    ASSERT_TRUE(server.Listen().ok());
    auto owner = std::make_unique<CSocketMaster>();
    // The handlers use this plain pointer because the second round resets the owner while a call
    // on the same object is still on the stack.
    CSocketMaster* const accepting = owner.get();
    std::optional<SocketResult> answer;
    QStringList errors;
    // The answer lives in the test, not in the socket, so the result can still be stored when the
    // Error handler has destroyed the sender during SendData.
    QObject::connect(accepting, &CSocketMaster::DataArrival, [&](std::int32_t) { answer = accepting->SendData("ok|"); });
    QObject::connect(accepting, &CSocketMaster::Error,
                     [&](std::int16_t number, QString&, std::int32_t, const QString& source, const QString&, std::int32_t,
                         bool&) {
                       errors << QString::number(number) + " " + source;
                       if (destroy) {
                         owner.reset();
                       } else {
                         accepting->CloseSck();
                       }
                     });
    // Accept is expected to report success although the send made during it fails and the socket
    // may be gone by the time it returns.
    QObject::connect(&server, &CSocketMaster::ConnectionRequest,
                     [&](std::int32_t requestID) { EXPECT_TRUE(accepting->Accept(requestID).ok()); });

    QTcpSocket client;
    SayAndClose(client, server.LocalPort());

    ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok());
    // One entry means the failed send raised its error once, and closing or destroying the socket
    // in the handler brought no second one.
    EXPECT_EQ(errors, QStringList{"10057 CSocketMaster.SendBufferedData"});
    EXPECT_EQ(owner == nullptr, destroy);
    if (owner) {
      EXPECT_EQ(owner->state(), 0);
    }
  }
}

TEST_F(SocketTest, RequestNobodyAcceptsIsClosedAndTheListenerIsAsBefore) {
  CSocketMaster server;
  // Remote host and port are set beforehand so that a listener that kept the caller's values after
  // the event would be told apart from one that got its own back.
  ASSERT_TRUE(server.SetRemoteHost("kept.example").ok());
  ASSERT_TRUE(server.SetRemotePort(4321).ok());
  ASSERT_TRUE(server.Listen().ok());
  QStringList duringEvent;
  QObject::connect(&server, &CSocketMaster::ConnectionRequest, [&](std::int32_t) {
    duringEvent << server.RemoteHost() << QString::number(server.RemotePort()) << server.RemoteHostIP();
  });

  CSocketMaster client;
  EventLog log(client);
  ASSERT_TRUE(client.Connect("127.0.0.1", server.LocalPort()).ok());
  // The client first sees a normal Connect, as the connection already stands when the request is
  // raised; the close follows because the handler returns without accepting.
  ASSERT_TRUE(WaitUntil([&] { return log.Has("CloseSck"); }));
  EXPECT_EQ(log.lines, (QStringList{"Connect", "CloseSck"}));
  EXPECT_EQ(duringEvent, (QStringList{"", QString::number(client.LocalPort()), "127.0.0.1"}));
  EXPECT_EQ(server.RemoteHost(), "kept.example");
  EXPECT_EQ(server.RemotePort(), 4321);
  EXPECT_EQ(server.RemoteHostIP(), "");

  // It still listens.
  CSocketMaster second;
  ASSERT_TRUE(second.Connect("127.0.0.1", server.LocalPort()).ok());
  // Each request adds three strings, so six entries mean that the second client's request was
  // raised too.
  ASSERT_TRUE(WaitUntil([&] { return duringEvent.size() == 6; }));
  EXPECT_EQ(server.state(), 2);
}

TEST_F(SocketTest, TwoPlayerHostStopsListeningAndAcceptsOnItself) {
  CSocketMaster host;
  ASSERT_TRUE(host.Listen().ok());
  const std::int32_t port = host.LocalPort();
  QObject::connect(&host, &CSocketMaster::ConnectionRequest, [&](std::int32_t requestID) {
    // The socket must leave its listening state before it can take the connection. The request ID
    // outlives this close, because the waiting connection is not held by the listening socket
    // itself.
    host.CloseSck();
    EXPECT_TRUE(host.Accept(requestID).ok());
  });
  CSocketMaster client;
  EventLog clientLog(client);
  EventLog hostLog(host);
  ASSERT_TRUE(client.Connect("127.0.0.1", port).ok());
  ASSERT_TRUE(WaitUntil([&] { return host.state() == 7 && client.state() == 7; }));
  EXPECT_EQ(host.RemotePort(), client.LocalPort());
  // An accepted connection keeps the port it came in on, so the number noted before the close
  // still matches.
  EXPECT_EQ(host.LocalPort(), port);

  client.SendData("hi|");
  host.SendData("yo|");
  ASSERT_TRUE(WaitUntil([&] { return hostLog.Has("DataArrival 3") && clientLog.Has("DataArrival 3"); }));
  QString atHost, atClient;
  host.GetData(atHost);
  client.GetData(atClient);
  EXPECT_EQ(atHost, "hi|");
  EXPECT_EQ(atClient, "yo|");

  // Nobody listens any more.
  CSocketMaster late;
  EventLog lateLog(late);
  // Connect itself succeeds, as it only starts the attempt; the refusal arrives later as the Error
  // event and state 9.
  ASSERT_TRUE(late.Connect("127.0.0.1", port).ok());
  ASSERT_TRUE(WaitUntil([&] { return late.state() == 9; }));
  EXPECT_EQ(lateLog.lines, QStringList{"Error 10061 Connection refused. CSocketMaster.PostSocket"});
}

TEST_F(SocketTest, RequestAcceptedTwiceIsRefusedTheSecondTime) {
  CSocketMaster server;
  ASSERT_TRUE(server.Listen().ok());
  CSocketMaster first, second;
  std::optional<SocketResult> again;
  QObject::connect(&server, &CSocketMaster::ConnectionRequest, [&](std::int32_t requestID) {
    EXPECT_TRUE(first.Accept(requestID).ok());
    // The first accept has already taken the connection, so the same ID leads to nothing the
    // second time.
    again = second.Accept(requestID);
  });
  CSocketMaster client;
  ASSERT_TRUE(client.Connect("127.0.0.1", server.LocalPort()).ok());
  ASSERT_TRUE(WaitUntil([&] { return again.has_value(); }));
  ASSERT_FALSE(again->ok());
  EXPECT_EQ(again->error->number, 40006);
  EXPECT_EQ(again->error->description, kTextWrongProtocolOrState);
  EXPECT_EQ(again->error->source, "CSocketMaster.Accept");
  // The refused socket is left as new, with no handle, and the connection of the first owner is
  // not disturbed.
  EXPECT_EQ(second.state(), 0);
  EXPECT_EQ(second.SocketHandle(), -1);
  EXPECT_EQ(first.state(), 7);
}

}  // namespace
}  // namespace net
