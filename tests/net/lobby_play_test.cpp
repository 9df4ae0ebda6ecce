// Both lobbies on 127.0.0.1: the four-player card host and the Yamb host gather their
// players in direct play and through the pack's game server, move one to another seat,
// refuse to start while somebody is missing, disconnect a player and start, after which each
// program knows its seat and the players.
#include "net/card_direct_port.h"
#include "net/game_server_channels.h"
#include "net/yamb_direct_port.h"
#include "socket_test_support.h"
#include "support/net/game_server_fixture.h"
#include "support/net/lobby_ports.h"
#include "support/net/scripted_yamb_table.h"
#include "support/recording_net_sides.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace net {
namespace {

using Kind = ConnectionStatus::Kind;
using net_test::AllNamed;
using net_test::CardLobbyPort;
using net_test::CardLobbyProgram;
using net_test::RecordingCardSide;
using net_test::ScriptedYambTable;
using net_test::SilentLobbyClient;
using net_test::StartClient;
using net_test::StartHost;
using net_test::WaitUntil;
using net_test::YambLobbyPort;
using net_test::YambLobbyProgram;

// Keeps the list's order, so that one comparison checks both who is in the lobby and who sits
// where.
QStringList LobbyTexts(const LobbyHosts& lobby) {
  QStringList texts;
  for (const LobbyHost& entry : lobby.entries()) texts.append(entry.text);
  return texts;
}

// What follows each seat entry's first blank: the players' names, as every program shows them.
QStringList SeatPlayers(const std::array<QString, 4>& seats) {
  QStringList names;
  for (const QString& seat : seats) names.append(LobbyEntryName(seat));
  return names;
}

class LobbyPlayTest : public net_test::SocketTest {};

TEST_F(LobbyPlayTest, TheCardHostSeatsFourPlayersDisconnectsOneAndApproves) {
  CardLobbyProgram host;
  // The clients must hear of this choice: it comes back below as hostGameFromPeer(2).
  host.side.chosenGame = 2;
  StartHost(host.port);
  const std::int32_t port = host.port.Winsock1()[0].LocalPort();
  std::vector<std::unique_ptr<CardLobbyProgram>> clients;
  // Returns only once the host lists the newcomer by name, so the entries stand in the order of
  // the calls: the host at 0, Ana at 1, Bo at 2. The positions selected below rely on this.
  const auto join = [&](const char* name) {
    clients.push_back(std::make_unique<CardLobbyProgram>());
    // The clients so far, the new one included, and the host itself.
    const int players = static_cast<int>(clients.size()) + 1;
    return StartClient(clients.back()->port, port, name) && WaitUntil([&] { return AllNamed(host.port.listHosts(), players); });
  };
  ASSERT_TRUE(join("Ana"));
  ASSERT_TRUE(join("Bo"));
  // Three players, then a fourth whose name has not come: each time only the message.
  EXPECT_FALSE(host.port.cmdServerAproves_Click());
  // Connects without introducing itself. It raises the count to four, so the second refusal comes
  // from the missing name and not from the number of players.
  SilentLobbyClient silent(port);
  ASSERT_TRUE(WaitUntil([&] { return host.port.CountConnectedPlayers() == 4; }));
  EXPECT_FALSE(host.port.cmdServerAproves_Click());
  EXPECT_EQ(host.port.shown, QStringList(2, "Wait for all players to join."));
  EXPECT_FALSE(host.side.calls.contains("seatingApproved"));

  // The silent player is disconnected: told so behind the host's name, its entry gone, the
  // count lowered and the others told who went. The host's own entry offers no Disconnect.
  host.port.selectLobbyEntry(0, true);
  EXPECT_FALSE(host.port.listHosts_MouseDown(2).disconnect);
  host.port.selectLobbyEntry(0, false);
  // Position 3 is the silent player's, the last to connect.
  host.port.selectLobbyEntry(3, true);
  EXPECT_TRUE(host.port.listHosts_MouseDown(2).disconnect);
  host.port.menuDisconnect_Click();
  // Cy takes position 3 next, and setas_Click works on the selected entry, so this position must
  // not stay selected beside Bo's.
  host.port.selectLobbyEntry(3, false);
  ASSERT_TRUE(WaitUntil([&] { return !silent.connected(); }));
  // Checked after the connection has closed: the farewell has to arrive before the close, and
  // nothing may follow it.
  EXPECT_TRUE(silent.heard.endsWith("Host:* You are disconnected|")) << silent.heard.toStdString();
  EXPECT_EQ(host.port.listHosts().size(), 3);
  EXPECT_EQ(host.port.chatWindow().status, (ConnectionStatus{Kind::Connected, 3}));
  for (auto& client : clients) {
    // The line names the player by its lobby entry, which is the bare address, as no name ever
    // came.
    ASSERT_TRUE(WaitUntil([&] { return client->port.chatWindow().lines.contains("Host:* 127.0.0.1 disconnected"); }));
    EXPECT_EQ(client->port.chatWindow().status, (ConnectionStatus{Kind::Connected, 3}));
  }

  ASSERT_TRUE(join("Cy"));
  // "Set as first player" with Bo selected: Bo and the host change places, connections too.
  const std::int32_t boHandle = host.port.listHosts().entries()[2].handle;
  host.port.selectLobbyEntry(2, true);
  host.port.setas_Click(0);
  ASSERT_EQ(LobbyTexts(host.port.listHosts()),
            (QStringList{"127.0.0.1 Bo", "127.0.0.1 Ana", "server:" + QString::number(port) + " Host", "127.0.0.1 Cy"}));
  // The texts alone would match even if the connections had stayed behind; then Bo's messages
  // would go to the wrong player.
  EXPECT_EQ(host.port.listHosts().entries()[0].handle, boHandle);

  ASSERT_TRUE(host.port.cmdServerAproves_Click());
  // The host's own seat is its place in the list after the exchange, 2, no longer 0.
  EXPECT_TRUE(host.side.calls.contains("ownSeatFromPeer(2)"));
  EXPECT_TRUE(host.side.calls.contains("seatingApproved"));
  EXPECT_EQ(host.port.chatWindow().status.kind, Kind::AllConnected);
  // Partners sit opposite each other: seats 0 and 2 (Bo, Host) against seats 1 and 3 (Ana, Cy).
  const QString together = "Host:* Bo and Host are playing together vs Ana and Cy";
  EXPECT_EQ(host.port.chatWindow().lines.last(), together);
  // Indexed by the order of joining, Ana, Bo, Cy. Bo moved to seat 0, Ana kept 1 and Cy 3; seat 2
  // is the host's.
  const int seats[] = {1, 0, 3};
  for (int i = 0; i < 3; ++i) {
    CardLobbyProgram& client = *clients[std::size_t(i)];
    // Waits for the seat list; the game and the client's own seat must be known by then, so they
    // are checked without a wait of their own.
    ASSERT_TRUE(WaitUntil([&] { return client.side.calls.contains("seatsListedFromPeer"); }));
    EXPECT_TRUE(client.side.calls.contains("hostGameFromPeer(2)"));
    EXPECT_TRUE(client.side.calls.contains("ownSeatFromPeer(" + QString::number(seats[i]) + ")"));
    EXPECT_EQ(SeatPlayers(client.port.connection().SeatNames), (QStringList{"Bo", "Ana", "Host", "Cy"}));
    EXPECT_EQ(client.port.chatWindow().status.kind, Kind::AllConnected);
    // The chat line is waited for separately, as it may come after the seats.
    ASSERT_TRUE(WaitUntil([&] { return client.port.chatWindow().lines.contains(together); }));
  }
}

TEST_F(LobbyPlayTest, TheYambHostStartsFivePlayersInItsOrder) {
  YambLobbyProgram host;
  StartHost(host.port);
  const std::int32_t port = host.port.Winsock1()[0].LocalPort();
  std::vector<std::unique_ptr<YambLobbyProgram>> clients;
  for (const char* name : {"Ana", "Bo", "Cy"}) {
    clients.push_back(std::make_unique<YambLobbyProgram>());
    ASSERT_TRUE(StartClient(clients.back()->port, port, name));
    const int players = static_cast<int>(clients.size()) + 1;
    ASSERT_TRUE(WaitUntil([&] { return AllNamed(host.port.listHosts(), players); }));
    EXPECT_EQ(clients.back()->port.lobbyText(), "Waiting for the server approval.");
  }
  EXPECT_EQ(host.port.lobbyText(), "Set all the options and define the players.");
  SilentLobbyClient silent(port);
  // The host, three named clients and the silent one, whose missing name alone makes the approval
  // below fail.
  ASSERT_TRUE(WaitUntil([&] { return host.port.kolikospojen() == 5; }));
  EXPECT_FALSE(host.port.cmdServerApproves_Click());
  EXPECT_EQ(host.port.shown, QStringList{"Wait for all players to join."});
  // The introduction written out by hand: the letter before the name is the player's type, which
  // each table must later hold at seat 4.
  silent.say(":sys13428CDee|");
  ASSERT_TRUE(WaitUntil([&] { return AllNamed(host.port.listHosts(), 5); }));

  host.port.selectLobbyEntry(2, true);  // Bo plays first
  host.port.setas_Click(0);
  // Set at the host only, so the clients can have these options from nowhere but the start
  // messages.
  host.table.state.sixDice = true;
  host.table.state.columns = {true, false, true, false};
  ASSERT_TRUE(host.port.cmdServerApproves_Click());
  EXPECT_EQ(host.table.state.seat, 2);
  EXPECT_EQ(host.table.state.players, 5);
  // Bo holds seat 0 and throws first, so the host at seat 2 shows no roll.
  EXPECT_FALSE(host.table.state.rollShown);
  EXPECT_EQ(host.table.state.names[0], "Bo");
  EXPECT_FALSE(host.port.panelShown(YambPanel::Network));
  const int seats[] = {1, 0, 3};
  for (int i = 0; i < 3; ++i) {
    ScriptedYambTable& table = clients[std::size_t(i)]->table;
    // Both conditions are needed before the table is read, since the start reaches a client as
    // several messages.
    ASSERT_TRUE(WaitUntil([&] { return table.state.menusLocked && table.state.players == 5; }));
    EXPECT_EQ(table.state.seat, seats[i]);
    EXPECT_EQ(table.state.rollShown, seats[i] == 0) << "seat 0 throws first";
    EXPECT_TRUE(table.state.sixDice);
    EXPECT_EQ(table.state.columns, host.table.state.columns);
    EXPECT_EQ(table.state.names, host.table.state.names);
    EXPECT_EQ(table.state.types[4], u'C');
  }
  ASSERT_TRUE(WaitUntil([&] { return silent.heard.contains(":sys1SP70"); }));
  // The three digits after ":sys16358" are the receiver's seat, the entry's position and the
  // player count: 4, 0 and 5. The entry's text follows.
  EXPECT_TRUE(silent.heard.contains(":sys16358405127.0.0.1 HBo|"));  // its seat 4 and the first entry
}

// --- the game server

template <class Port, class Side>
class LobbyServerProgram : public ServerChannelWindow {
 public:
  LobbyServerProgram(int players, const QString& name, int serverMode) : players_(players), name_(name), mode_(serverMode) {
    // What the port sends goes into the channels' queue, and its other two requests go to the
    // session. Both members are declared after the port, so these callbacks may run only once
    // construction is complete.
    port.attachGameServer({[this](const QString& text) { channels.QueueServerMessage(text); },
                           [this](int index) { session.cgs2(index); }, [this] { session.WindowClosing(); }, {}});
  }
  // Members are destroyed in reverse order, the channels and the session before the port.
  // Detaching first keeps the port from calling into them while it is still alive.
  ~LobbyServerProgram() override { port.attachGameServer({}); }

  // No message is expected in these tests, so one that appears fails the test with its text.
  void ShowGameMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
  void Beep() override {}
  QString AskText(const QString&, const QString&) override { return name_; }
  void SetStatus(const net::ConnectionStatus&) override {}
  void ResetForNewGame(int) override { channels.Stop(); }
  QString PlayerName() const override { return port.playerName(); }
  void SetPlayerName(const QString& text) override { port.setPlayerName(text); }
  int PlayerCount() const override { return players_; }
  void AddChatLine(const QString& text) override { port.AddChatLine(text); }
  // The number the server gave decides the role: player 1 becomes the host. The port learns its
  // role and number before CompleteJoin goes on with the join.
  void JoinedGameServer() override {
    const int number = session.join().playerNumber;
    port.setGameServerState(mode_, true, number == 1);
    port.setServerPlayerNumber(number);
    channels.CompleteJoin();
  }
  void DeliverServerMessage(int source, const QString& message) override { port.DeliverServerMessage(source, message); }
  // Read from the port's connection, so the session and the lobby cannot disagree about who hosts.
  bool IsServerPlayer() const override { return port.connection().IsHost; }

 private:
  // These three stay ahead of the session: members are initialised in the order of declaration,
  // and the session's initialiser reads mode_.
  int players_;
  QString name_;
  int mode_;

 public:
  // Declared before the port, which is constructed from it and must not outlive it.
  Side side;
  Port port{side};
  // Only a card port in mode 2 gets the card menu. The Yamb program passes true, which arrives as
  // 1, and gets the Yamb menu.
  GameServerSession session{mode_ == 2 && std::is_same_v<Port, net_test::LobbyPort<CardDirectPort>> ? ServerMenuKind::Card : ServerMenuKind::Yamb,
                            *this};
  GameServerChannels channels{session, *this};
};

class CardServerProgram final : public LobbyServerProgram<CardLobbyPort, RecordingCardSide> {
 public:
  explicit CardServerProgram(const QString& name) : LobbyServerProgram(4, name, 2) {
    side.playerMode = 2;
    // Starts with nobody joined and not as the host; JoinedGameServer sets both later.
    port.setGameServerState(2, false, false);
  }
};

class YambServerProgram final : public LobbyServerProgram<YambLobbyPort, ScriptedYambTable> {
 public:
  YambServerProgram(int players, const QString& name) : LobbyServerProgram(players, name, true) {
    side.port = &port;
    port.setGameServerState(true, false, false);
  }
  // The port takes both flags in one call, so this setter and the next each pass the other's
  // current value back unchanged.
  void SetServerPlayer(bool host) override { port.setGameServerState(true, port.connection().AllJoined, host); }
  void SetOthersPresent(bool present) override { port.setGameServerState(true, present, port.connection().IsHost); }
  void ShowLobby() override { port.ShowLobbyTexts(); }
};

TEST_F(LobbyPlayTest, TheCardHostOnTheGameServerSeatsThePlayersByTheirNumbers) {
  net_test::GameServerFixture server;
  const shell_test::ScopedNetConfig scaled{net_test::WithServerList(server.ListUrl(), 0.05)};
  std::vector<std::unique_ptr<CardServerProgram>> programs;
  // Each program must be running before the next one starts; this ties the server's numbers to the
  // names, with Ana as player 1 and so the host.
  for (const char* name : {"Ana", "Bo", "Cy", "Dee"}) {
    programs.push_back(std::make_unique<CardServerProgram>(name));
    programs.back()->session.cgs2(4);
    ASSERT_TRUE(WaitUntil([&] { return programs.back()->channels.running(); }));
  }
  CardLobbyPort& host = programs[0]->port;
  ASSERT_TRUE(host.connection().IsHost);
  ASSERT_TRUE(WaitUntil([&] { return host.listHosts().size() == 4; }));
  const QStringList joined = LobbyTexts(host.listHosts());
  for (int player = 0; player < 4; ++player) EXPECT_TRUE(joined[player].startsWith(QString::number(player + 1) + " "));
  host.selectLobbyEntry(3, true);
  const LobbyMenuState& menu = host.listHosts_MouseDown(2);
  EXPECT_EQ(menu.setAs, (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(menu.disconnect) << "never on the game server";
  // Dee, at position 3, changes places with Bo at 1; the order is now Ana, Dee, Cy, Bo.
  host.setas_Click(1);
  ASSERT_TRUE(host.cmdServerAproves_Click());
  EXPECT_TRUE(programs[0]->side.calls.contains("ownSeatFromPeer(0)"));
  // The entry moves with its player number, so seat 1 still reads "4 Dee" and tells which player
  // sits there.
  EXPECT_EQ(host.connection().SeatNames[1], joined[3]);
  // Indexed by player number less one: Bo now has seat 3, Cy 2 and Dee 1. The host's 0 was checked
  // above, so the loop starts at 1.
  const int seats[] = {0, 3, 2, 1};
  for (int player = 1; player < 4; ++player) {
    CardServerProgram& program = *programs[std::size_t(player)];
    ASSERT_TRUE(WaitUntil([&] { return program.side.calls.contains("seatsListedFromPeer"); })) << player;
    EXPECT_TRUE(program.side.calls.contains("ownSeatFromPeer(" + QString::number(seats[player]) + ")"));
    EXPECT_EQ(SeatPlayers(program.port.connection().SeatNames), SeatPlayers(host.connection().SeatNames));
  }
}

TEST_F(LobbyPlayTest, TheYambHostOnTheGameServerStartsOnlyWithItsPlayerCount) {
  net_test::GameServerFixture server;
  const shell_test::ScopedNetConfig scaled{net_test::WithServerList(server.ListUrl(), 0.05)};
  std::vector<std::unique_ptr<YambServerProgram>> programs;
  for (const char* name : {"Ana", "Bo", "Cy", "Dee"}) {
    programs.push_back(std::make_unique<YambServerProgram>(4, name));
    programs.back()->session.cgs2(0);
    programs.back()->port.ShowGameServerPanel();
    ASSERT_TRUE(WaitUntil([&] { return programs.back()->channels.running(); }));
  }
  YambServerProgram& host = *programs[0];
  ASSERT_TRUE(host.port.connection().IsHost);
  ASSERT_TRUE(WaitUntil([&] { return host.port.listHosts().size() == 4; }));
  ASSERT_TRUE(WaitUntil([&] { return host.port.panelShown(YambPanel::Network); }));
  EXPECT_FALSE(host.port.panelShown(YambPanel::Waiting));
  EXPECT_TRUE(programs[3]->port.panelShown(YambPanel::Waiting));
  const QStringList joined = LobbyTexts(host.port.listHosts());
  // The "H" after the number is the type letter that Yamb entries carry before the name.
  for (int player = 0; player < 4; ++player) EXPECT_TRUE(joined[player].startsWith(QString::number(player + 1) + " H"));

  // The host's count says five: four are not enough.
  host.side.state.players = 5;
  EXPECT_FALSE(host.port.cmdServerApproves_Click());
  EXPECT_EQ(host.port.shown, QStringList{"Wait for all players to join."});
  host.side.state.players = 4;
  // Cy, at position 2, changes places with the host at 0, which gives Cy, Bo, Ana, Dee and the
  // seats listed below.
  host.port.selectLobbyEntry(2, true);
  host.port.setas_Click(0);
  ASSERT_TRUE(host.port.cmdServerApproves_Click());
  EXPECT_EQ(host.side.state.seat, 2);
  // The start must be announced once in the host's chat, not once for each player, and the refused
  // attempt must leave no such line.
  EXPECT_EQ(host.port.chatLines().count("* Play."), 1);
  const int seats[] = {2, 1, 0, 3};
  for (int player = 1; player < 4; ++player) {
    ScriptedYambTable& table = programs[std::size_t(player)]->side;
    ASSERT_TRUE(WaitUntil([&] { return table.state.menusLocked && table.state.players == 4; })) << player;
    EXPECT_EQ(table.state.seat, seats[player]);
    EXPECT_EQ(table.state.names, host.side.state.names);
    EXPECT_FALSE(programs[std::size_t(player)]->port.panelShown(YambPanel::Waiting));
  }
}

}  // namespace
}  // namespace net
