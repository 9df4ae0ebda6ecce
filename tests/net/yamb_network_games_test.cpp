// Whole Yamb games between scripted tables on 127.0.0.1: two, four and five programs in direct
// play (the host's star relays every client's rolls and writes) and on the pack's own game
// server. Every program ends with the same tables and the same winner.
#include "net/game_server_channels.h"
#include "net/yamb_commands.h"
#include "net/peer_texts.h"
#include "net/yamb_direct_port.h"
#include "socket_test_support.h"
#include "support/net/game_server_fixture.h"
#include "support/net/scripted_yamb_table.h"

#include <memory>
#include <vector>

namespace {

using net_test::ScriptedYambTable;
using net_test::WaitUntil;

struct GameCase {
  int players;
  bool sixDice;
  bool fourThrows;
  int rowsInPlay;  // of the first column, the only one on
};

// The host's table and what it sends: entries "<player> H<name>", and its options.
void SetUpHostTable(ScriptedYambTable& host, const GameCase& c) {
  host.state.sixDice = c.sixDice;
  host.state.fourThrows = c.fourThrows;
  host.state.columns = {true, false, false, false};
  for (std::size_t r = 0; r < host.state.rows.size(); ++r) host.state.rows[r] = int(r) < c.rowsInPlay;
  host.StartAsHost(c.players);
}

QString Entry(int player, int players) {
  return player < players ? QString::number(player + 1) + " HP" + QString::number(player + 1) : QString();
}

QString LobbyMessage(int seat, int index, int count, const QString& entry) {
  return QString(net::kYambLobbyTag) + QString::number(seat) + QString::number(index) + QString::number(count) + entry + "|";
}

int FilledCells(const ScriptedYambTable& table) {
  int filled = 0;
  for (const auto& player : table.state.filled) filled += int(std::count(player.begin(), player.end(), true));
  return filled;
}

// Turn by turn: once every program has the same cells, the one program showing Roll throws
// and writes. Each program starts with a computer's target cell, which the first throw of
// another player's turn clears.
void PlayWholeGame(const std::vector<ScriptedYambTable*>& tables, shell::RandomSource& random) {
  for (ScriptedYambTable* table : tables) table->state.target = 30;
  for (int turn = 0;; ++turn) {
    ASSERT_TRUE(WaitUntil([&] {
      return std::all_of(tables.begin(), tables.end(), [&](auto* t) { return FilledCells(*t) == turn; });
    }, 30000)) << "turn " << turn;
    if (std::all_of(tables.begin(), tables.end(), [](auto* t) { return t->Over(); })) return;
    ASSERT_TRUE(WaitUntil([&] { return std::count_if(tables.begin(), tables.end(), [](auto* t) { return t->state.rollShown; }) == 1; }))
        << "turn " << turn;
    ScriptedYambTable& thrower = **std::find_if(tables.begin(), tables.end(), [](auto* t) { return t->state.rollShown; });
    const int throws = 1 + random.below(thrower.state.fourThrows ? 4 : 3);
    for (int t = 0; t < throws; ++t) thrower.Roll(random);
    thrower.WriteFirstFree();
  }
}

void ExpectSameEnd(const std::vector<ScriptedYambTable*>& tables, const GameCase& c) {
  const ScriptedYambTable& host = *tables[0];
  EXPECT_EQ(FilledCells(host), c.players * c.rowsInPlay);
  bool negative = false;
  for (const ScriptedYambTable* table : tables) {
    EXPECT_TRUE(table->Over());
    EXPECT_EQ(table->state.players, c.players);
    EXPECT_EQ(table->state.sixDice, c.sixDice);
    EXPECT_EQ(table->state.values, host.state.values);
    EXPECT_EQ(table->state.filled, host.state.filled);
    EXPECT_EQ(table->Winner(), host.Winner());
    EXPECT_FALSE(table->state.rollShown);
    EXPECT_EQ(table->state.target, ScriptedYambTable::kNoCell);
    for (const auto& player : table->state.values) negative |= std::any_of(player.begin(), player.end(), [](int v) { return v < 0; });
  }
  EXPECT_TRUE(negative || c.rowsInPlay <= 6) << "some written value was below nothing";
}

// --- direct play

struct DirectProgram {
  DirectProgram() {
    table.port = &port;
    port.ShowDirectNetPanel();
  }
  ScriptedYambTable table;
  net::YambDirectPort port{table};
};

class YambNetworkGamesTest : public net_test::SocketTest {};

TEST_F(YambNetworkGamesTest, DirectGamesOfTwoFourAndFiveEndAlikeOnEveryProgram) {
  const GameCase cases[] = {{2, false, false, 13}, {4, true, false, 7}, {5, false, true, 8}};
  shell::RandomSource random(95);
  for (const GameCase& c : cases) {
    SCOPED_TRACE(c.players);
    std::vector<std::unique_ptr<DirectProgram>> programs;
    programs.push_back(std::make_unique<DirectProgram>());
    net::YambDirectPort& host = programs[0]->port;
    host.panel().setHost(true);
    host.panel().setAutoPort(true);
    host.panel().setName("P1");
    host.setShowAddresses(true);
    const bool croatian = c.players == 4;
    host.panel().setCroatian(croatian);
    host.Start();
    for (int seat = 1; seat < c.players; ++seat) {
      programs.push_back(std::make_unique<DirectProgram>());
      net::YambDirectPort& client = programs.back()->port;
      client.panel().setHost(false);
      client.panel().setClientFields("127.0.0.1", QString::number(host.Winsock1()[0].LocalPort()));
      client.panel().setName("P" + QString::number(seat + 1));
      ASSERT_TRUE(client.Start());
      ASSERT_TRUE(WaitUntil([&] { return host.kolikospojen() == seat + 1; }));
    }
    // Each client hears the count and is introduced on the host, which tells the others
    // without the address.
    const QString connected = croatian ? ":* spojen" : ":* connected";
    const QString last = "P" + QString::number(c.players) + connected;
    for (int seat = 1; seat < c.players; ++seat) {
      net::YambDirectPort& client = programs[std::size_t(seat)]->port;
      ASSERT_TRUE(WaitUntil([&] { return client.kolikospojen() == c.players; }));
      const QString line = "P" + QString::number(seat + 1) + connected;
      ASSERT_TRUE(WaitUntil([&] { return host.chatLines().contains("[127.0.0.1] " + line); }));
      ASSERT_TRUE(WaitUntil([&] { return client.chatLines().contains(last); }));
    }

    // The start button: every client gets the five entries with its own seat, and the options.
    ScriptedYambTable& hostTable = programs[0]->table;
    SetUpHostTable(hostTable, c);
    host.showPanel(net::YambPanel::Network, false);
    // As the start button seats them: the host plays a seat's throws only from its socket.
    for (int seat = 1; seat < c.players; ++seat) host.sourceSeats().set(seat, seat);
    for (int seat = 1; seat < c.players; ++seat) {
      for (int index = 0; index < 5; ++index) host.SendToClient(seat, LobbyMessage(seat, index, c.players, Entry(index, c.players)));
      host.SendToClient(seat, hostTable.OptionsMessage());
    }
    std::vector<ScriptedYambTable*> tables;
    for (auto& program : programs) tables.push_back(&program->table);
    ASSERT_TRUE(WaitUntil([&] {
      return std::all_of(tables.begin() + 1, tables.end(), [&](auto* t) { return t->state.menusLocked && t->state.players == c.players; });
    }));
    for (int seat = 0; seat < c.players; ++seat) {
      EXPECT_EQ(tables[std::size_t(seat)]->state.seat, seat);
      if (seat > 0) EXPECT_EQ(tables[std::size_t(seat)]->state.names[std::size_t(seat)], "P" + QString::number(seat + 1));
      EXPECT_FALSE(programs[std::size_t(seat)]->port.panelShown(net::YambPanel::Network));
    }
    PlayWholeGame(tables, random);
    ExpectSameEnd(tables, c);
  }
}

// --- the game server

class ServerPort final : public net::YambSocketPort {
 public:
  using YambSocketPort::YambSocketPort;
  QStringList introduced;  // the lobby's players, "source:type name"
  int greetings = 0;
  void AddLobbyPlayer(int seat, const QString& entry) override { introduced.append(QString::number(seat) + ":" + entry); }
  void PlayGreeting() override { ++greetings; }
};

// A program on the game server as the Yamb window takes part in it.
class ServerProgram final : public net::ServerChannelWindow {
 public:
  explicit ServerProgram(int players) : players_(players) {
    table.port = &port;
    port.attachGameServer({[this](const QString& text) { channels.QueueServerMessage(text); },
                           [this](int index) { session.cgs2(index); }, [this] { session.WindowClosing(); }, {}});
  }
  ~ServerProgram() override { port.attachGameServer({}); }

  void ShowGameMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
  void Beep() override {}
  QString AskText(const QString&, const QString&) override { return {}; }
  void SetStatus(const net::ConnectionStatus&) override {}
  void ResetForNewGame(int connectionMode) override {
    channels.Stop();
    port.setGameServerState(connectionMode != 0, false, false);
  }
  QString PlayerName() const override { return port.playerName(); }
  void SetPlayerName(const QString& name) override { port.setPlayerName(name); }
  int PlayerCount() const override { return players_; }
  void AddChatLine(const QString& text) override { port.AddChatLine(text); }
  void JoinedGameServer() override {
    port.setGameServerState(true, false, session.join().playerNumber == 1);
    port.setServerPlayerNumber(session.join().playerNumber);
    channels.CompleteJoin();
  }
  void DeliverServerMessage(int source, const QString& message) override { port.DeliverServerMessage(source, message); }
  void SetServerPlayer(bool host) override { port.setGameServerState(true, port.connection().AllJoined, host); }
  bool IsServerPlayer() const override { return port.connection().IsHost; }
  void SetOthersPresent(bool present) override { port.setGameServerState(true, present, port.connection().IsHost); }

  ScriptedYambTable table;
  ServerPort port{table};

 private:
  int players_;

 public:
  net::GameServerSession session{net::ServerMenuKind::Yamb, *this};
  net::GameServerChannels channels{session, *this};
};

TEST_F(YambNetworkGamesTest, GameServerGamesOfTwoFourAndFiveEndAlikeOnEveryProgram) {
  const GameCase cases[] = {{2, true, true, 7}, {4, false, false, 4}, {5, true, false, 3}};
  shell::RandomSource random(59);
  for (const GameCase& c : cases) {
    SCOPED_TRACE(c.players);
    net_test::GameServerFixture server;
    shell_test::ScopedNetConfig config{net_test::WithServerList(server.ListUrl())};
    std::vector<std::unique_ptr<ServerProgram>> programs;
    for (int player = 0; player < c.players; ++player) {
      programs.push_back(std::make_unique<ServerProgram>(c.players));
      programs.back()->session.cgs2(0);
      ASSERT_TRUE(WaitUntil([&] { return programs.back()->channels.running(); }));
    }
    ServerProgram& host = *programs[0];
    ASSERT_TRUE(host.port.connection().IsHost);
    // Every other player has introduced itself to the host.
    ASSERT_TRUE(WaitUntil([&] { return host.port.introduced.size() == c.players - 1; }));

    // The start button: position j holds player j, the rest are empty (index 9).
    SetUpHostTable(host.table, c);
    for (int position = 0; position < 5; ++position) {
      const bool taken = position < c.players;
      host.port.BroadcastMessage(LobbyMessage(position, taken ? position : net::kNoLobbyEntry, c.players,
                                              Entry(position, c.players)));
    }
    host.port.BroadcastMessage(host.table.OptionsMessage());
    for (int player = 1; player < c.players; ++player) host.port.sourceSeats().set(player, player);
    std::vector<ScriptedYambTable*> tables;
    for (auto& program : programs) tables.push_back(&program->table);
    ASSERT_TRUE(WaitUntil([&] {
      return std::all_of(tables.begin() + 1, tables.end(), [&](auto* t) { return t->state.menusLocked && t->state.players == c.players; });
    }));
    for (int player = 1; player < c.players; ++player) {
      ServerProgram& client = *programs[std::size_t(player)];
      EXPECT_EQ(client.table.state.seat, player);
      EXPECT_EQ(client.port.greetings, 1);
      EXPECT_EQ(client.port.chatLines().count("* Play."), 1);
    }
    // The last player posts the first seat's roll and write and the host's new game: every
    // program hears them from that player's channel and takes none of it.
    ServerProgram& forger = *programs.back();
    const net::YambThrowState firstSeats{1, 1, {6, 6, 6, 6, 6, 6}, {}};
    forger.channels.QueueServerMessage(net::YambRollMessage(firstSeats, 255));
    forger.channels.QueueServerMessage(net::YambWriteMessage(firstSeats, 0, 6));
    forger.channels.QueueServerMessage(":sys114120|");
    ASSERT_TRUE(WaitUntil([&] { return forger.channels.acknowledged() == forger.channels.queued(); }));
    PlayWholeGame(tables, random);
    ExpectSameEnd(tables, c);
  }
}

}  // namespace
