// The game server against a client that means harm, over real loopback sockets: requests it
// cannot read are answered at once, connections held open without a request neither lock an
// honest client out nor stay past their deadline, and bursts of games from one address leave
// room for an honest pair.
#include "support/net/game_server_fixture.h"
#include "support/net/raw_http.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace game_server {
namespace {

using net_test::Exchange;
using net_test::ExchangeAll;
using net_test::LoopbackAddress;

const QByteArray kListRequest = "GET /GS/QD_GameServer_105.txt HTTP/1.0\r\n\r\n";

// Connections that send nothing, each opened again as soon as it is cut or refused.
class SilentHold {
 public:
  SilentHold(quint16 port, int addresses, int perAddress) : port_(port) {
    for (int address = 0; address < addresses; ++address) {
      for (int i = 0; i < perAddress; ++i) Open(*sockets_.emplace_back(std::make_unique<QTcpSocket>()), address);
    }
  }
  int opened() const { return opened_; }

 private:
  void Open(QTcpSocket& socket, int address) {
    QObject::connect(&socket, &QAbstractSocket::stateChanged, &socket, [this, &socket, address](auto state) {
      if (state != QAbstractSocket::UnconnectedState) return;
      QTimer::singleShot(0, &socket, [this, &socket, address] { Reopen(socket, address); });
    });
    Reopen(socket, address);
  }
  void Reopen(QTcpSocket& socket, int address) {
    if (socket.state() != QAbstractSocket::UnconnectedState) return;
    ++opened_;
    if (socket.bind(LoopbackAddress(100 + quint32(address)))) socket.connectToHost(QHostAddress::LocalHost, port_);
  }

  quint16 port_;
  int opened_ = 0;
  std::vector<std::unique_ptr<QTcpSocket>> sockets_;
};

// An honest client's list requests, one after the other for two seconds: each answered in full
// within a second.
void ExpectListServedPromptly(quint16 port) {
  QElapsedTimer running;
  running.start();
  int served = 0;
  while (running.elapsed() < 2000) {
    QElapsedTimer one;
    one.start();
    const QByteArray reply = Exchange(port, kListRequest, LoopbackAddress(1));
    EXPECT_LT(one.elapsed(), 1000);
    EXPECT_TRUE(reply.startsWith("HTTP/1.0 200 OK") && reply.endsWith("|")) << reply.left(60).constData();
    ++served;
    QTest::qWait(100);
  }
  EXPECT_GE(served, 5);
}

struct Case {
  const char* what;
  QByteArray request;
  QByteArray statusLine;
};

// Each answered at once, never left to the deadline (three seconds here).
TEST(GameServerRequestTest, ARequestItCannotServeIsAnsweredAtOnce) {
  const QByteArray join = "action=join_with_stranger&nump=2&game_id=";
  const Case cases[] = {
      {"length past 64 bits' sum", "POST /GS/yamb HTTP/1.0\r\nContent-Length: 9223372036854775807\r\n\r\n",
       "HTTP/1.0 413 "},
      {"length of 30 digits", "POST /GS/yamb HTTP/1.0\r\nContent-Length: 123456789012345678901234567890\r\n\r\n",
       "HTTP/1.0 413 "},
      {"negative length", "POST /GS/yamb HTTP/1.0\r\nContent-Length: -1\r\n\r\n", "HTTP/1.0 400 "},
      {"length with letters", "POST /GS/yamb HTTP/1.0\r\nContent-Length: 12abc\r\n\r\n", "HTTP/1.0 400 "},
      {"two lengths", "POST /GS/yamb HTTP/1.0\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", "HTTP/1.0 400 "},
      {"unknown method", "BREW /GS/QD_GameServer_105.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 405 "},
      {"unknown method, line alone", "DELETE /GS/yamb HTTP/1.0\r\n", "HTTP/1.0 405 "},
      {"HEAD of a game request", "HEAD /GS/yamb?action=create_for_friend&nump=2 HTTP/1.0\r\n\r\n", "HTTP/1.0 405 "},
      {"no version", "GET /GS/QD_GameServer_105.txt\r\n\r\n", "HTTP/1.0 400 "},
      {"bare line feeds", "GET /GS/QD_GameServer_105.txt HTTP/1.0\nHost: 127.0.0.1\n\n", "HTTP/1.0 200 "},
      {"bare line feeds, POST",
       "POST /GS/yamb HTTP/1.0\nContent-Length: " + QByteArray::number(join.size()) + "\n\n" + join, "HTTP/1.0 200 "},
      {"HEAD of the list", "HEAD /GS/QD_GameServer_105.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 200 "},
  };
  net_test::GameServerFixture server;
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    QElapsedTimer answered;
    answered.start();
    const QByteArray reply = Exchange(server.port(), given.request);
    EXPECT_LT(answered.elapsed(), 1000);
    EXPECT_TRUE(reply.startsWith(given.statusLine)) << reply.left(60).constData();
  }
  const QByteArray head = Exchange(server.port(), "HEAD /GS/QD_GameServer_105.txt HTTP/1.0\r\n\r\n");
  EXPECT_TRUE(head.endsWith("\r\n\r\n"));  // the length of the list, without the list
  const QByteArray list = server.core().ListFile("127.0.0.1:" + QByteArray::number(server.port()));
  EXPECT_TRUE(head.contains("Content-Length: " + QByteArray::number(list.size())));
  EXPECT_TRUE(Exchange(server.port(), "BREW / HTTP/1.0\r\n\r\n").contains("Allow: GET, POST\r\n"));
  EXPECT_EQ(server.core().gameCount(), 1);  // the POST's, not the HEAD's
}

TEST(GameServerDeadlineTest, ASilentConnectionIsCutAtTheHeadsDeadlineASlowBodyAtTheRequests) {
  ServerLimits limits;
  limits.headTimeoutMs = 300;
  limits.requestTimeoutMs = 1500;
  net_test::GameServerFixture server(limits);
  QTcpSocket silent, slow;
  for (QTcpSocket* socket : {&silent, &slow}) socket->connectToHost(QHostAddress::LocalHost, server.port());
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return slow.state() == QAbstractSocket::ConnectedState && silent.state() == QAbstractSocket::ConnectedState;
  }));
  slow.write("POST /GS/yamb HTTP/1.0\r\nContent-Length: 40\r\n\r\naction=");
  QElapsedTimer since;
  since.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }, 3000));
  EXPECT_GE(since.elapsed(), 200);
  EXPECT_LT(since.elapsed(), 1000);
  EXPECT_EQ(slow.state(), QAbstractSocket::ConnectedState);
  ASSERT_TRUE(QTest::qWaitFor([&] { return slow.state() == QAbstractSocket::UnconnectedState; }, 5000));
  EXPECT_GE(since.elapsed(), 1200);
  EXPECT_TRUE(slow.readAll().isEmpty());
  EXPECT_EQ(server.connectionCount(), 0);
}

// 300 silent connections from one address: it holds no more than its own share.
TEST(GameServerIdleHoldTest, SilentConnectionsFromOneAddressLeaveRoomForAnHonestRequest) {
  net_test::GameServerFixture server;
  SilentHold hold(server.port(), 1, 300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.connectionCount() >= 64; }));
  ExpectListServedPromptly(server.port());
  EXPECT_LE(server.connectionCount(), 64);
  EXPECT_GT(hold.opened(), 300);  // the refused were opened again
}

// 320 from eight addresses against a cap of 256: a new honest connection pushes out the oldest.
TEST(GameServerIdleHoldTest, AtTheCapTheOldestConnectionWithoutARequestMakesRoom) {
  ServerLimits limits;
  limits.maxConnections = 256;
  net_test::GameServerFixture server(limits);
  SilentHold hold(server.port(), 8, 40);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.connectionCount() == 256; }));
  ExpectListServedPromptly(server.port());
  EXPECT_LE(server.connectionCount(), 256);
}

// Nothing of a connection outlives it: neither its socket nor anything that waits for it.
TEST(GameServerIdleHoldTest, AFloodOfShortConnectionsLeavesNothingBehind) {
  net_test::GameServerFixture server;
  for (int wave = 0; wave < 20; ++wave) {
    for (const QByteArray& reply : ExchangeAll(server.port(), QList<QByteArray>(60, kListRequest))) {
      ASSERT_TRUE(reply.startsWith("HTTP/1.0 200 ")) << wave;
    }
  }
  {
    SilentHold hold(server.port(), 4, 30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.connectionCount() == 120; }));
  }
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return server.connectionCount() == 0 && server.findChildren<QTcpSocket*>().isEmpty(); }));
}

QByteArray Field(const QByteArray& reply, const QByteArray& token, int length) {
  const qsizetype at = reply.indexOf(token);
  return at < 0 ? QByteArray() : reply.mid(at + token.size(), length);
}

// 499 joins and 251 creations from one address, as fast as it may: an honest pair still meets.
TEST(GameServerBurstTest, AnHonestPairMeetsAfterABurstOfGamesFromOneAddress) {
  net_test::GameServerFixture server;
  const auto hostile = [](qsizetype) { return LoopbackAddress(66); };
  const QByteArray create = "GET /GS/corvane2p?action=create_for_friend HTTP/1.0\r\n\r\n";
  const QByteArray join = "GET /GS/corvane2p?action=join_with_stranger&game_id= HTTP/1.0\r\n\r\n";
  int seated = 0;
  for (const auto& [request, count] : {std::pair{join, 499}, std::pair{create, 251}}) {
    for (int sent = 0; sent < count; sent += 50) {
      for (const QByteArray& reply :
           ExchangeAll(server.port(), QList<QByteArray>(std::min(50, count - sent), request), hostile)) {
        seated += reply.contains(":sysgamecode");
      }
    }
  }
  EXPECT_EQ(seated, ServerLimits{}.maxPlayersPerAddress);
  QByteArray replies[2];
  for (int i = 0; i < 2; ++i) replies[i] = Exchange(server.port(), join, LoopbackAddress(1 + quint32(i)));
  ASSERT_TRUE(replies[0].contains(":sysplayer_number1")) << replies[0].constData();
  ASSERT_TRUE(replies[1].contains(":sysplayer_number2")) << replies[1].constData();
  const QByteArray gameId = Field(replies[0], ":sysgameID", 7);
  ASSERT_EQ(Field(replies[1], ":sysgameID", 7), gameId);
  const QByteArray code1 = gameId + "_" + Field(replies[0], ":sysgamecode", 33);
  const QByteArray code2 = gameId + "_" + Field(replies[1], ":sysgamecode", 33);
  EXPECT_TRUE(Exchange(server.port(),
                       "GET /GS/corvane2p?put_move=1_1&game_code=" + code1 + "&comnd=hi HTTP/1.0\r\n\r\n",
                       LoopbackAddress(1))
                  .endsWith("CorvaneGS2P:sys78put1@\n|"));
  EXPECT_TRUE(Exchange(server.port(), "GET /GS/corvane2p?get_move=1_2_1&game_code=" + code2 + " HTTP/1.0\r\n\r\n",
                       LoopbackAddress(2))
                  .endsWith("CorvaneGS2P:sys69get1:sysNARhi@\n|"));
}

}  // namespace
}  // namespace game_server
