// Whole hands of the three card games on 127.0.0.1: two and four scripted card sides, over
// direct play and through the pack's game server, keep their copies of the table equal
// trick by trick, fall back to the lowest version among them, and return to the start with
// every flag cleared at New game.
#include "net/card_direct_port.h"
#include "net/game_server_channels.h"
#include "socket_test_support.h"
#include "support/net/game_server_fixture.h"
#include "support/net/scripted_card_side.h"

#include <memory>
#include <vector>

namespace net {
namespace {

using net_test::ScriptedCardSide;
using net_test::WaitUntil;

// This limit covers one whole hand, however many messages it takes. The other waits in this file
// name no limit and take WaitUntil's default.
constexpr int kHandDeadlineMs = 60000;

enum class Route { Direct, GameServer };

// One row of the table below. The length of versions gives the number of players, and agreed must
// be its smallest entry: {4, 1, 4, 4} has to settle on 1.
struct HandCase {
  const char* name;
  Route route;
  int game;
  std::vector<int> versions;  // one for each seat, the host's first
  int agreed;
  int firstSeat;
};

// A program in direct play: its side and its port.
struct DirectProgram {
  // The body runs once both members exist, so attach may take port although port is declared after
  // side. Side has to stay first, because port is built from a reference to it.
  DirectProgram(int players, int seat, int game, int version) : side(players, seat, game, version) { side.attach(port); }
  ScriptedCardSide side;
  CardDirectPort port{side};
};

// A program on the game server: its side, port, session and channels.
class ServerProgram final : public ServerChannelWindow {
 public:
  // The seat starts at -1, since here the server gives it out and JoinedGameServer fills it in.
  // The members refer to one another and to this object, so a ServerProgram must keep its address.
  ServerProgram(int players, int game, int version)
      : players_(players), side(players, -1, game, version), session(ServerMenuKind::Card, *this), channels(session, *this) {
    side.attach(port);
    // The first argument is 2 for four players and 1 for two. Both flags stay false until
    // JoinedGameServer calls this again with the result of the join.
    port.setGameServerState(players == 4 ? 2 : 1, false, false);
    // Outgoing texts leave the port through this function and are queued on the channels.
    // DeliverServerMessage is the way back in.
    port.attachGameServer({[this](const QString& text) { channels.QueueServerMessage(text); }, {}, {}, {}});
  }

  void ShowGameMsg(const QString&) override {}
  void Beep() override {}
  QString AskText(const QString&, const QString&) override { return "Ana"; }
  void SetStatus(const net::ConnectionStatus&) override {}
  void ResetForNewGame(int) override { channels.Stop(); }
  QString PlayerName() const override { return name_; }
  void SetPlayerName(const QString& text) override { name_ = text; }
  int PlayerCount() const override { return players_; }
  void AddChatLine(const QString& text) override { port.AddChatLine(text); }
  // The server counts players from 1 and seats count from 0, so player 3 takes seat 2 and player 1
  // is marked as host. CompleteJoin comes last, when port and side already know their number.
  void JoinedGameServer() override {
    const int number = session.join().playerNumber;
    port.setGameServerState(players_ == 4 ? 2 : 1, true, number == 1);
    port.setServerPlayerNumber(number);
    side.setSeat(number - 1);
    channels.CompleteJoin();
  }
  void DeliverServerMessage(int source, const QString& message) override { port.DeliverServerMessage(source, message); }

 private:
  int players_;
  QString name_ = "Ana";

 public:
  // The order of these four matters: port is built from side, and channels from session, so each
  // must follow what it refers to.
  ScriptedCardSide side;
  CardSocketPort port{side};
  GameServerSession session;
  GameServerChannels channels;
};

class CardHandsTest : public net_test::SocketTest {
 protected:
  // Every copy of the table after one hand, then New game from the host.
  void PlayAndCompare(const HandCase& c, const std::vector<ScriptedCardSide*>& sides) {
    // The host must be sides[0]: its copy is the one the others are measured against, and it alone
    // calls NewGame.
    const int players = static_cast<int>(sides.size());
    // Every side gets the same first seat before the wait begins, since no hand can finish until
    // all of them play.
    for (ScriptedCardSide* side : sides) side->Continue(c.firstSeat, 90);
    ASSERT_TRUE(WaitUntil(
        [&] { return std::all_of(sides.begin(), sides.end(), [](auto* side) { return side->handOver(); }); },
        kHandDeadlineMs));
    const ScriptedCardSide& host = *sides[0];
    // Forty cards are dealt out in full: 20 tricks for two players, 10 for four.
    EXPECT_EQ(host.tricks().size(), 40 / players);
    // The sum does not depend on who wins the tricks, so it can be checked for any deal: 120 in
    // game 0 and 32 in games 1 and 2.
    EXPECT_EQ(host.points()[0] + host.points()[1], c.game == 0 ? 120 : 32);
    EXPECT_EQ(host.agreedVersion(), c.agreed);
    for (ScriptedCardSide* side : sides) {
      SCOPED_TRACE(side->seat());
      EXPECT_EQ(side->tricks(), host.tricks());
      EXPECT_EQ(side->points(), host.points());
      EXPECT_EQ(side->deck(), host.deck());
      EXPECT_EQ(side->options(), host.options());
      EXPECT_EQ(side->agreedVersion(), c.agreed);
    }
    // Only the host asks for the new game. The other sides can reach a count of 1 only if the
    // request travels to them, and a side that had counted two would not pass.
    sides[0]->NewGame();
    ASSERT_TRUE(WaitUntil([&] {
      return std::all_of(sides.begin(), sides.end(), [](auto* side) { return side->newGames() == 1 && side->atStart(); });
    }));
  }

  void PlayDirect(const HandCase& c) {
    const int players = static_cast<int>(c.versions.size());
    // Side and port hold on to each other's address, so the programs live on the heap and stay put
    // while the vector grows.
    std::vector<std::unique_ptr<DirectProgram>> programs;
    for (int seat = 0; seat < players; ++seat) {
      programs.push_back(std::make_unique<DirectProgram>(players, seat, c.game, c.versions[seat]));
    }
    CardDirectPort& host = programs[0]->port;
    host.panel().setHost(true);
    host.panel().setAutoPort(true);
    host.Start();
    // The port number is read from the listening socket after Start, because it was chosen
    // automatically. With four players that socket is the first of the Winsock1 array, with two it
    // is Winsock.
    const std::int32_t port = players == 4 ? host.Winsock1()[0].LocalPort() : host.Winsock().LocalPort();
    for (int seat = 1; seat < players; ++seat) {
      CardDirectPort& client = programs[seat]->port;
      client.panel().setHost(false);
      client.panel().setClientFields("127.0.0.1", QString::number(port));
      client.panel().setName("P" + QString::number(seat));
      ASSERT_TRUE(client.Start());
      if (players == 4) {
        // Clients join one at a time, so that the client for seat 2 comes in on socket 2. The
        // count includes the host, hence seat + 1. The seating below relies on this match.
        ASSERT_TRUE(WaitUntil([&] { return host.CountConnectedPlayers() == seat + 1; }));
      }
    }
    // With two players both ends must report the peer. With four, the host passes at once and each
    // client waits for its own connection flag.
    ASSERT_TRUE(WaitUntil([&] {
      return std::all_of(programs.begin(), programs.end(), [&](const auto& p) {
        return players == 2 ? p->port.connection().PeerSocketConnected
                            : p->port.connection().IsHost || p->port.connection().ClientConnected[1];
      });
    }));
    if (players == 4) {
      // The host's seating: each client learns its seat, the socket it came in on.
      for (int socket = 1; socket <= 3; ++socket) {
        // The constructor already gave this side its seat. Clearing it makes the wait below prove
        // that the seat came from the host's message.
        programs[socket]->side.setSeat(-1);
        for (int k = 0; k < 4; ++k) {
          // Each socket gets four messages, one for each seat name. For game 1, socket 2 and k = 3
          // the text is ":sys08038123Seat 3|", as %3 is filled in twice.
          host.SendToSocket4P(socket, QString(":sys08038%1%2%3Seat %3|").arg(c.game).arg(socket).arg(k));
        }
      }
      ASSERT_TRUE(WaitUntil([&] {
        for (int seat = 1; seat < 4; ++seat) {
          if (programs[seat]->side.seat() != seat) return false;
        }
        return true;
      }));
      EXPECT_EQ(programs[1]->port.connection().SeatNames[3], "Seat 3");
      // The host acts on a seat's command only from the socket of that seat.
      for (int socket = 1; socket <= 3; ++socket) host.sourceSeats().set(socket, socket);
    }
    std::vector<ScriptedCardSide*> sides;
    for (auto& program : programs) sides.push_back(&program->side);
    PlayAndCompare(c, sides);
  }

  // Defined after kHands, which it walks through.
  void PlayEvery(Route route);

  void PlayOnServer(const HandCase& c) {
    // Declared before the programs, so it is destroyed after them and outlives their connections.
    net_test::GameServerFixture server;
    // Needs the fixture's list address, and must be in force before the first program looks for a
    // server.
    const shell_test::ScopedNetConfig scaled{net_test::WithServerList(server.ListUrl(), 0.05)};
    const int players = static_cast<int>(c.versions.size());
    std::vector<std::unique_ptr<ServerProgram>> programs;
    for (int seat = 0; seat < players; ++seat) {
      programs.push_back(std::make_unique<ServerProgram>(players, c.game, c.versions[seat]));
      programs.back()->session.cgs2(players == 4 ? 4 : 0);
      // Waiting for each join before starting the next makes the server's numbers follow the
      // seats. The seat check that follows confirms it.
      ASSERT_TRUE(WaitUntil([&] { return programs.back()->channels.running(); }));
      EXPECT_EQ(programs.back()->side.seat(), seat);
    }
    // The host expects one play signal from each other player, so 3 at a table of four.
    ASSERT_TRUE(WaitUntil([&] { return programs[0]->channels.playSignals() == players - 1; }));
    // Each player's channel plays the seat of its number, as the host's seating would say.
    for (auto& program : programs) {
      for (int player = 0; player < players; ++player) program->port.sourceSeats().set(player, player);
    }
    if (players == 4) {
      // The last player posts what only the host or another seat may send: nobody takes it.
      const int other = c.firstSeat == 3 ? 1 : c.firstSeat;
      for (const QString& forged : {QString(":sys044120|"), QString(":sys0AKZ5612%1|").arg(other), QString(":sys080140|"),
                                    QString(":sys04402%1|").arg(other)}) {
        programs.back()->channels.QueueServerMessage(forged);
      }
      // Puts these posts ahead of the hand. Their lack of effect shows later, when PlayAndCompare
      // finds the tables equal and the totals right.
      ASSERT_TRUE(WaitUntil([&] { return programs.back()->channels.acknowledged() == programs.back()->channels.queued(); }));
    }
    std::vector<ScriptedCardSide*> sides;
    for (auto& program : programs) sides.push_back(&program->side);
    PlayAndCompare(c, sides);
  }
};

// Each game appears once for every pairing of route and table size, twelve rows in all. The
// opening seat and the place of the older version vary between rows.
const HandCase kHands[] = {
    {"Briscola, two, direct", Route::Direct, 0, {4, 4}, 4, 0},
    {"Tressette, two, direct, a version-3 client", Route::Direct, 1, {4, 3}, 3, 1},
    {"Madrasso, two, direct", Route::Direct, 2, {4, 4}, 4, 0},
    {"Briscola, four, direct", Route::Direct, 0, {4, 4, 4, 4}, 4, 1},
    {"Tressette, four, direct, a version-3 seat", Route::Direct, 1, {4, 4, 3, 4}, 3, 0},
    {"Madrasso, four, direct, a version-1 seat", Route::Direct, 2, {4, 1, 4, 4}, 1, 3},
    {"Briscola, two, game server", Route::GameServer, 0, {4, 4}, 4, 1},
    {"Tressette, two, game server", Route::GameServer, 1, {4, 4}, 4, 0},
    {"Madrasso, two, game server, a version-3 client", Route::GameServer, 2, {4, 3}, 3, 0},
    {"Briscola, four, game server", Route::GameServer, 0, {4, 4, 4, 4}, 4, 2},
    {"Tressette, four, game server", Route::GameServer, 1, {4, 4, 4, 4}, 4, 1},
    {"Madrasso, four, game server", Route::GameServer, 2, {4, 4, 4, 4}, 4, 0},
};

// A failed ASSERT in a helper leaves only that helper, so the loop goes on to the next hand. The
// trace tells which row failed.
void CardHandsTest::PlayEvery(Route route) {
  for (const HandCase& c : kHands) {
    if (c.route != route) continue;
    SCOPED_TRACE(c.name);
    if (route == Route::Direct) {
      PlayDirect(c);
    } else {
      PlayOnServer(c);
    }
  }
}

TEST_F(CardHandsTest, InDirectPlayEveryCopyOfTheTableEndsEqualAndNewGameReturnsAllToTheStart) {
  PlayEvery(Route::Direct);
}

// Each row starts its own server fixture, so nothing carries over from one hand to the next.
TEST_F(CardHandsTest, OnTheGameServerEveryCopyOfTheTableEndsEqualAndNewGameReturnsAllToTheStart) {
  PlayEvery(Route::GameServer);
}

}  // namespace
}  // namespace net
