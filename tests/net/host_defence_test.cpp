// What a direct host of either game holds against the programs that connect to it, on
// 127.0.0.1: a newcomer that introduces itself and is gone before the host takes it in, in
// the lobby and mid-game, leaves the host running and its lobby whole for the next player;
// connections that never introduce themselves are closed, so that the host can start; a
// client's chat flood gets no steady reader dropped; and while a client falls behind, a steady
// sender is never held back, though a flooder is.
#include "net/peer_texts.h"
#include "socket_test_support.h"
#include "support/loopback_net_config.h"
#include "support/net/lobby_ports.h"
#include "support/net/vanishing_peer.h"

#include <QAbstractSocket>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace net {
namespace {

using net_test::AllNamed;
using net_test::CardLobbyProgram;
using net_test::SayAndVanish;
using net_test::SilentLobbyClient;
using net_test::StartClient;
using net_test::StartHost;
using net_test::WaitUntil;
using net_test::YambLobbyProgram;

// A later request is answered after the vanished one; once the host has closed this one, it
// has dealt with all before it.
bool ProbeClosed(std::int32_t port) {
  SilentLobbyClient probe(port);
  return WaitUntil([&] { return probe.socket.state() == QAbstractSocket::UnconnectedState; });
}

bool Approve(net_test::YambLobbyPort& host) { return host.cmdServerApproves_Click(); }
bool Approve(net_test::CardLobbyPort& host) { return host.cmdServerAproves_Click(); }
int Connected(net_test::YambLobbyPort& host) { return host.kolikospojen(); }
int Connected(net_test::CardLobbyPort& host) { return host.CountConnectedPlayers(); }
const QStringList& ChatOf(const net_test::YambLobbyPort& port) { return port.chatLines(); }
const QStringList& ChatOf(const net_test::CardLobbyPort& port) { return port.chatWindow().lines; }

// A direct host, card or Yamb, and its clients, each named in its lobby.
template <class Program>
struct Star {
  explicit Star(int clients) {
    StartHost(host.port);
    for (int i = 0; i < clients; ++i) join();
  }
  std::int32_t port() { return host.port.Winsock1()[0].LocalPort(); }
  bool join() {
    const int players = int(clients.size()) + 2;
    clients.push_back(std::make_unique<Program>());
    return StartClient(clients.back()->port, port(), "P" + QString::number(players)) && WaitUntil([&] { return AllNamed(host.port.listHosts(), players); });
  }
  bool anyClientHeard(const QString& text) const {
    for (const auto& client : clients) {
      for (const QString& line : ChatOf(client->port)) {
        if (line.contains(text)) return true;
      }
    }
    return false;
  }
  Program host;
  std::vector<std::unique_ptr<Program>> clients;
};

// Host alone, with clients in the lobby, and once it has started with `startedClients`: the
// host lives, nobody hears the newcomer, and the lobby takes the next client and starts.
template <class Program>
void ExpectTheHostOutlivesAVanishingNewcomer(const QByteArray& introduction, int startedClients) {
  for (const bool reset : {false, true}) {
    for (const int clients : {0, 2, -startedClients}) {
      const bool started = clients < 0;
      SCOPED_TRACE(testing::Message() << "clients " << clients << (reset ? ", RST" : ", FIN"));
      Star<Program> star(std::abs(clients));
      if (started) {
        ASSERT_TRUE(Approve(star.host.port));
      }
      SayAndVanish(star.port(), introduction, reset);
      if (started) {
        ASSERT_TRUE(ProbeClosed(star.port()));
      } else {
        ASSERT_TRUE(star.join());
        EXPECT_EQ(star.host.port.listHosts().size(), clients + 2);
        EXPECT_EQ(Connected(star.host.port), clients + 2);
      }
      EXPECT_FALSE(star.anyClientHeard("Eve"));
    }
  }
}

// Silent connections take every place but those of `named` clients: the start is refused
// until the host's deadline closes them, and then the host takes the next client and starts.
template <class Program>
void ExpectSilentConnectionsClosedAndTheHostStarts(int named, int silent) {
  NetConfig config = shell_test::LoopbackNetConfig();
  config.introductionDeadlineMs = 1000;
  const shell_test::ScopedNetConfig deadline{config};
  Star<Program> star(named);
  std::vector<std::unique_ptr<SilentLobbyClient>> silents;
  for (int i = 0; i < silent; ++i) silents.push_back(std::make_unique<SilentLobbyClient>(star.port()));
  // One speaks, but never says who it is.
  silents.back()->say("x:hello|");
  ASSERT_TRUE(WaitUntil([&] { return Connected(star.host.port) == named + silent + 1; }));
  EXPECT_FALSE(Approve(star.host.port));
  EXPECT_EQ(star.host.port.shown, QStringList{"Wait for all players to join."});
  ASSERT_TRUE(WaitUntil([&] {
    return std::none_of(silents.begin(), silents.end(), [](const auto& s) { return s->connected(); });
  }));
  EXPECT_EQ(Connected(star.host.port), named + 1);
  ASSERT_TRUE(star.join());
  EXPECT_TRUE(Approve(star.host.port));
}

// A client that introduces itself and then reads steadily, at most `perRead` bytes every 2 ms
// with a small system buffer, as a program busy showing what it reads would.
struct SteadyReader {
  SteadyReader(std::int32_t port, const QString& introduction, int perRead) : client(port) {
    client.socket.disconnect();
    QObject::connect(&client.socket, &QTcpSocket::connected, &client.socket, [this, introduction] {
      client.socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16384);
      client.say(introduction);
    });
    QObject::connect(&pace, &QTimer::timeout, &pace, [this, perRead] { client.heard += QString::fromUtf8(client.socket.read(perRead)); });
    pace.start(2);
  }
  SilentLobbyClient client;
  QTimer pace;
};

// The host's element that holds the connection of that client; 0 when none does.
int ElementOf(net_test::YambLobbyPort& host, const QTcpSocket& client) {
  for (int element = kYambFirstClient; element <= kYambLastClient; ++element) {
    if (host.Winsock1().IsLoaded(element) && host.Winsock1()[element].RemotePort() == client.localPort()) return element;
  }
  return 0;
}

// The host's own long chat lines to one client, until at least `bytes` of them wait there.
bool PileUp(net_test::YambLobbyPort& host, int element, qsizetype bytes) {
  const QString line = "Host:" + QString(16000, u'z') + "|";
  return WaitUntil([&] {
    if (host.Winsock1()[element].BytesUnsent() >= bytes) return true;
    host.SendToClient(element, line);
    return false;
  });
}

class HostDefenceTest : public net_test::SocketTest {};

// One client floods the chat with 2 KB lines, 2 MB as fast as it can, while the host rolls
// every few milliseconds: an honest client that reads steadily, slower than the flood comes,
// stays connected and reads every line and every roll, in order.
TEST_F(HostDefenceTest, AChatFloodLeavesASteadyReaderConnectedWithEveryLine) {
  NetConfig config = shell_test::LoopbackNetConfig();
  config.peerBufferCap = 16 * 1024;
  config.peerSendCap = 64 * 1024;
  config.systemSendBuffer = 16 * 1024;
  const shell_test::ScopedNetConfig caps{config};
  YambLobbyProgram host;
  StartHost(host.port);
  const std::int32_t port = host.port.Winsock1()[0].LocalPort();
  SteadyReader honest(port, ":sys13428HAnn|", 1024);
  SilentLobbyClient flooder(port);
  flooder.say(":sys13428HEve|");
  ASSERT_TRUE(WaitUntil([&] { return AllNamed(host.port.listHosts(), 3); }));
  QStringList lines;
  QByteArray flood;
  for (int line = 0; line < 1000; ++line) {
    lines << "Eve:" + QString::number(line) + " ";
    flood += lines.back().toUtf8() + QByteArray(2040, 'x') + "|";
  }
  flooder.socket.write(flood);
  QStringList rolls;
  QTimer rolling;
  QObject::connect(&rolling, &QTimer::timeout, [&] {
    // Each roll with dice of its own.
    YambThrowState dice{1 + int(rolls.size()) % 3, 1, {}, {}};
    for (std::size_t die = 0, rest = std::size_t(rolls.size()); die < dice.faces.size(); ++die, rest /= 6) {
      dice.faces[die] = 1 + int(rest % 6);
    }
    rolls << YambRollMessage(dice, 255);
    host.port.BroadcastMessage(rolls.back());
  });
  rolling.start(20);
  const auto heardAll = [&](const QStringList& texts) {
    qsizetype at = 0;
    for (const QString& text : texts) {
      if ((at = honest.client.heard.indexOf(text, at)) < 0) return false;
    }
    return true;
  };
  ASSERT_TRUE(WaitUntil([&] { return heardAll({lines.back()}) || !honest.client.connected(); }, 60000));
  rolling.stop();
  EXPECT_TRUE(honest.client.connected());
  EXPECT_TRUE(flooder.connected());
  EXPECT_TRUE(heardAll(lines));
  EXPECT_FALSE(rolls.isEmpty());
  EXPECT_TRUE(WaitUntil([&] { return heardAll(rolls); }));
}

TEST_F(HostDefenceTest, SilentConnectionsAreClosedAndTheYambHostStarts) {
  ExpectSilentConnectionsClosedAndTheHostStarts<YambLobbyProgram>(1, 3);
}

TEST_F(HostDefenceTest, SilentConnectionsAreClosedAndTheCardHostApproves) {
  ExpectSilentConnectionsClosedAndTheHostStarts<CardLobbyProgram>(2, 1);
}

TEST_F(HostDefenceTest, AYambHostOutlivesANewcomerThatIntroducesItselfAndVanishes) {
  ExpectTheHostOutlivesAVanishingNewcomer<YambLobbyProgram>(":sys13428HEve|", 2);
}

TEST_F(HostDefenceTest, ACardHostOutlivesANewcomerThatIntroducesItselfAndVanishes) {
  ExpectTheHostOutlivesAVanishingNewcomer<CardLobbyProgram>(":sys08790Eve|", 3);
}

// A slow client, reading less than the others send it, keeps what waits for it high while
// they play: a steady player's ordinary lines, in all many times the share a flooder is held
// at, are never held back and reach the other readers; a flood is still held.
TEST_F(HostDefenceTest, WhileAClientFallsBehindASteadySenderIsNeverHeldButAFlooderIs) {
  NetConfig config = shell_test::LoopbackNetConfig();
  config.systemSendBuffer = 16 * 1024;
  const shell_test::ScopedNetConfig buffers{config};
  YambLobbyProgram host;
  StartHost(host.port);
  const std::int32_t port = host.port.Winsock1()[0].LocalPort();
  SilentLobbyClient steady(port), reader(port), flooder(port);
  SteadyReader slow(port, ":sys13428HSam|", 32);
  slow.client.socket.setReadBufferSize(64);  // what it has not read yet stays with the host
  steady.say(":sys13428HAnn|");
  reader.say(":sys13428HBob|");
  flooder.say(":sys13428HEve|");
  ASSERT_TRUE(WaitUntil([&] { return AllNamed(host.port.listHosts(), 5); }));
  const int behind = ElementOf(host.port, slow.client.socket);
  ASSERT_NE(behind, 0);
  // The mark at which shares count is an eighth of the cap; what drops the slow client, the cap.
  const qsizetype highMark = config.peerSendCap / 8;
  ASSERT_TRUE(PileUp(host.port, behind, config.peerSendCap / 3));
  qsizetype lowest = config.peerSendCap;

  const int steadyElement = ElementOf(host.port, steady.socket);
  constexpr int kLines = 1000;
  QStringList lines;
  bool held = false;
  QTimer pace;
  QObject::connect(&pace, &QTimer::timeout, [&] {
    held = held || host.port.ReadingHeld(steadyElement);
    lowest = std::min<qsizetype>(lowest, host.port.Winsock1()[behind].BytesUnsent());
    if (lines.size() == kLines) return;
    lines << QStringLiteral("as long as a roll, line %1").arg(lines.size(), 4, 10, QChar(u'0'));
    steady.say("x:" + lines.back() + "|");
  });
  // With the tests' waits a hundred times shorter, five lines a second.
  pace.start(2);
  ASSERT_TRUE(WaitUntil([&] {
    held = held || host.port.ReadingHeld(steadyElement);
    return lines.size() == kLines && reader.heard.contains("Ann:" + lines.back());
  }, 30000));
  pace.stop();
  EXPECT_FALSE(held);
  qsizetype at = 0;
  for (const QString& line : lines) {
    at = reader.heard.indexOf("Ann:" + line + "|", at);
    ASSERT_GE(at, 0) << line.toStdString();
  }
  EXPECT_GT(lowest, highMark) << "the slow client stayed behind";
  EXPECT_TRUE(slow.client.connected());

  QByteArray flood;
  for (int line = 0; line < 48; ++line) flood += "x:" + QByteArray(1000, 'f') + "|";
  flooder.socket.write(flood);
  const int flooderElement = ElementOf(host.port, flooder.socket);
  EXPECT_TRUE(WaitUntil([&] { return host.port.ReadingHeld(flooderElement); }));
  EXPECT_FALSE(host.port.ReadingHeld(steadyElement));
}

}  // namespace
}  // namespace net
