// The game server on its sockets: in the tests' process, and as its own program that a client
// finds through its list and joins, that bounds what strangers send and that ends on SIGTERM.
#include "net/game_server_session.h"
#include "support/loopback_net_config.h"
#include "support/net/channel_side.h"
#include "support/net/game_server_fixture.h"
#include "support/net/raw_http.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace game_server {
namespace {

using net_test::Exchange;
using net_test::ExchangeAll;

// Runs the event loop until done() holds; false when the deadline passed first.
bool WaitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }

// The length is taken from the body itself, 41 bytes here, so the form text can be changed without
// breaking the framing. The form asks for a game of five (nump=5), which leaves room for several
// joins in a row.
QByteArray JoinRequest() {
  const QByteArray body = "action=join_with_stranger&nump=5&game_id=";
  return "POST /GS/yamb HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\n\r\n" + body;
}

// Nothing here ever leaves the game again, so each call uses up one more seat. The tests of the
// limits count on that.
QByteArray Join(quint16 port) { return Exchange(port, JoinRequest()); }

// Stands in for the player's window: it answers each question with "Ana" at once, so that no
// dialog holds up a join, and keeps what it is shown for the test to read.
class Window : public net::GameServerWindow {
 public:
  void ShowGameMsg(const QString& text) override { messages << text; }
  void Beep() override {}
  QString AskText(const QString&, const QString&) override { return "Ana"; }
  void SetStatus(const net::ConnectionStatus& shown) override { status = net::ConnectionStatusText(shown, false); }
  void ResetForNewGame(int) override {}
  QString PlayerName() const override { return "Ana"; }
  void SetPlayerName(const QString&) override {}
  void AddChatLine(const QString& text) override { messages << text; }
  QStringList messages;
  QString status;
};

// One server takes all the requests in turn, so each check also shows that it outlived the
// refusals before it.
TEST(GameServerHttpTest, AnOversizedRequestIsRefusedAndTheServerServesOn) {
  net_test::GameServerFixture server;
  const QByteArray huge = "GET /GS/yamb?comnd=" + QByteArray(20000, 'a') + " HTTP/1.0\r\n\r\n";
  EXPECT_TRUE(Exchange(server.port(), huge).startsWith("HTTP/1.0 413 "));
  // Only three of the 100000 bytes announced are sent, so the refusal has to come from the
  // declared length and not from counting what arrives.
  const QByteArray hugeBody = "POST /GS/yamb HTTP/1.0\r\nContent-Length: 100000\r\n\r\nabc";
  EXPECT_TRUE(Exchange(server.port(), hugeBody).startsWith("HTTP/1.0 413 "));
  EXPECT_TRUE(Exchange(server.port(), "nonsense\r\n\r\n").startsWith("HTTP/1.0 400 "));
  // Player number 1 shows that none of the refused requests took a seat.
  EXPECT_TRUE(Join(server.port()).contains(":sysplayer_number1"));
  // Set last, because from here on even a proper join is answered with an error.
  server.faults.answer500 = true;
  EXPECT_TRUE(Join(server.port()).startsWith("HTTP/1.0 500 "));
}

// Gives each test a server process of its own with no players yet. SetUp reads the two lines the
// program prints first, in their order: the address, which yields the port, then the list URL.
class GameServerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.start(GAME_SERVER_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());
    // Waits for a whole line, since readLine could otherwise return the first part of one and cut
    // the port short.
    ASSERT_TRUE(WaitUntil([&] { return program.canReadLine(); }));
    const QString first = QString::fromLatin1(program.readLine()).trimmed();
    ASSERT_TRUE(first.startsWith("listening on 127.0.0.1:")) << first.toStdString();
    port = static_cast<quint16>(first.section(':', 1).toUInt());
    ASSERT_TRUE(WaitUntil([&] { return program.canReadLine(); }));
    listLine = QString::fromLatin1(program.readLine()).trimmed();
  }
  void TearDown() override {
    program.terminate();  // SIGTERM
    // A process killed by the signal itself would be reported as CrashExit, so these checks pass
    // only if the program catches SIGTERM and ends of its own accord.
    EXPECT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
  }

  QProcess program;
  quint16 port = 0;
  QString listLine;
};

TEST_F(GameServerProgramTest, AClientFindsItThroughTheListItPrintsAndJoins) {
  const QString listUrl = QStringLiteral("http://127.0.0.1:%1/GS/QD_GameServer_105.txt").arg(port);
  EXPECT_EQ(listLine, "list URL for the GameServerList setting: " + listUrl);
  net::NetConfig config = shell_test::LoopbackNetConfig();
  config.gameServerListUrl = [listUrl] { return listUrl; };
  // Declared before the session, and so destroyed after it: the session has this configuration for
  // its whole life.
  shell_test::ScopedNetConfig installed(config);
  Window window;
  net::GameServerSession session(net::ServerMenuKind::Card, window);
  session.cgs2(0);
  ASSERT_TRUE(WaitUntil([&] { return session.join().joined(); })) << window.status.toStdString();
  EXPECT_EQ(session.join().playerNumber, 1);
  EXPECT_EQ(window.status, "Game Server");
}

// Every side posts one line after the greetings; each other side gets each line once, from
// the right seat (the host is seat 0).
TEST_F(GameServerProgramTest, TwoAndFourCardPlayersAndFiveYambPlayersMeetAndTalk) {
  const QString listUrl = QStringLiteral("http://127.0.0.1:%1/GS/QD_GameServer_105.txt").arg(port);
  net::NetConfig config = shell_test::LoopbackNetConfig();
  config.gameServerListUrl = [listUrl] { return listUrl; };
  config.timingScale = 0.05;  // a dozen programs poll one server process
  shell_test::ScopedNetConfig installed(config);
  // The menu, the item chosen in it and the number of players that item's game takes. The games
  // run one after another on the same server process.
  const struct {
    net::ServerMenuKind kind;
    int item;
    int players;
  } games[] = {{net::ServerMenuKind::Card, 0, 2}, {net::ServerMenuKind::Card, 4, 4}, {net::ServerMenuKind::Yamb, 0, 5}};
  for (const auto& game : games) {
    SCOPED_TRACE(game.players);
    // Held by pointer so that a side stays at its address when the vector grows.
    std::vector<std::unique_ptr<net_test::ChannelSide>> sides;
    for (int i = 0; i < game.players; ++i) {
      auto& side = *sides.emplace_back(std::make_unique<net_test::ChannelSide>(game.kind, game.players));
      side.session.cgs2(game.item);
      // Each side is up before the next one joins, which makes the numbers follow the loop: side 0
      // is player 1, side 1 is player 2.
      ASSERT_TRUE(WaitUntil([&] { return side.channels.running(); }));
      EXPECT_EQ(side.session.join().playerNumber, i + 1);
    }
    for (int i = 0; i < game.players; ++i) sides[i]->channels.QueueServerMessage(QStringLiteral("line %1|").arg(i));
    for (int i = 0; i < game.players; ++i) {
      net_test::ChannelSide& side = *sides[i];
      // The filter leaves the greetings out of the count. A side does not get its own line back,
      // so with five players it waits for four.
      ASSERT_TRUE(WaitUntil([&] { return side.delivered.filter(":line ").size() == game.players - 1; }))
          << i << " " << side.delivered.join(" ").toStdString();
      for (int other = 0; other < game.players; ++other) {
        const int source = game.players == 2 ? 0 : other;
        if (other != i) EXPECT_EQ(side.delivered.count(QStringLiteral("%1:line %2|").arg(source).arg(other)), 1);
      }
    }
    // All sides leave, and the leaves are completed, while the sides still exist and before the
    // next game starts.
    for (auto& side : sides) side->session.cgs2(side->session.menu().disconnectIndex());
    net::FinishPendingLeaves();
  }
}

// Each player from an address of its own, so that only the total bound turns one away.
TEST_F(GameServerProgramTest, TheFiveHundredthPlayerIsTurnedAwayAndTheServerLivesOn) {
  for (int batch = 0; batch < 3; ++batch) {
    // Batches of 200, 200 and 99 make 499 players, with address numbers 1 to 200, 201 to 400 and
    // 401 to 499, so none repeats.
    const auto source = [batch](qsizetype i) { return net_test::LoopbackAddress(1 + batch * 200 + quint32(i)); };
    for (const QByteArray& reply : ExchangeAll(port, QList<QByteArray>(batch < 2 ? 200 : 99, JoinRequest()), source)) {
      ASSERT_TRUE(reply.contains(":sysgamecode")) << reply.constData();
    }
  }
  EXPECT_TRUE(Join(port).contains(":sys15PorThe game server is full."));
  EXPECT_TRUE(Exchange(port, "GET /GS/QD_GameServer_105.txt HTTP/1.0\r\n\r\n").contains("ZIVOV5UShttp://"));
}

TEST(GameServerHelpTest, SaysHowToStartItAndWhereToPointTheSetting) {
  QProcess help;
  help.start(GAME_SERVER_PROGRAM, {"--help"});
  ASSERT_TRUE(help.waitForFinished(5000));
  const QString text = QString::fromLatin1(help.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Usage: game_server [--listen ADDRESS:PORT]"));
  EXPECT_TRUE(text.contains("GameServerList"));
  // The pattern allows any number of padding spaces, and the space at its end keeps 64 from
  // matching a longer number such as 640.
  EXPECT_TRUE(text.contains(QRegularExpression("--max-connections-per-address +64 ")));
  // A purpose of more than one line goes on under its first.
  EXPECT_TRUE(
      text.contains(QRegularExpression("\n  --wait-ms +300000 +a full game [^\n]+\n {44}still waiting for players")));
  // An address that is none, a number too small, a flag without its value and a number with a
  // letter after it: each must end the program with code 2 instead of starting a server.
  for (const QStringList& args : {QStringList{"--listen", "nowhere"}, QStringList{"--max-players", "0"},
                                  QStringList{"--max-games"}, QStringList{"--max-games", "12x"}}) {
    QProcess bad;
    bad.start(GAME_SERVER_PROGRAM, args);
    ASSERT_TRUE(bad.waitForFinished(5000));
    EXPECT_EQ(bad.exitCode(), 2) << args.join(' ').toStdString();
  }
}

// Its limits are printed as it starts, as the flags that set them.
TEST(GameServerFlagsTest, TheLimitsGivenAreTheLimitsItKeeps) {
  QProcess program;
  program.start(GAME_SERVER_PROGRAM, {"--max-players-per-address", "2", "--head-timeout-ms", "400"});
  ASSERT_TRUE(program.waitForStarted());
  QByteArray printed;
  ASSERT_TRUE(WaitUntil([&] {
    // Each read hands over only what is new and may stop in the middle of a line, so the pieces
    // are gathered until the last text waited for is there.
    printed += program.readAllStandardOutput();
    return printed.contains("--max-stored-bytes");
  }));
  EXPECT_TRUE(QString::fromLatin1(printed).contains(QRegularExpression("--max-players-per-address +2 ")));
  // This flag was not given, so it must still show its default.
  EXPECT_TRUE(QString::fromLatin1(printed).contains(QRegularExpression("--max-players +499 ")));
  // Several lines are held here, so the text after the first colon is cut again at the first line
  // end to leave the port alone.
  const quint16 port = quint16(QString::fromLatin1(printed).section(':', 1).section('\n', 0, 0).toUInt());
  EXPECT_TRUE(Join(port).contains(":sysplayer_number1"));
  EXPECT_TRUE(Join(port).contains(":sysplayer_number2"));
  EXPECT_TRUE(Join(port).contains("Too many players from your address."));
  // Connects and sends nothing. The test never closes this socket, so it can become unconnected
  // only from the server's end, once the 400 ms for a request head have run out; the 3000 ms bound
  // leaves slack for a busy machine.
  QTcpSocket silent;
  silent.connectToHost(QHostAddress::LocalHost, port);
  ASSERT_TRUE(silent.waitForConnected(5000));
  QElapsedTimer held;
  held.start();
  EXPECT_TRUE(WaitUntil([&] { return silent.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_LT(held.elapsed(), 3000);
  program.terminate();
  EXPECT_TRUE(program.waitForFinished(5000));
}

}  // namespace
}  // namespace game_server
