// One table of scripts, three Yamb programs each: the host's start, turns, chat lines, what
// only the host may say sent by a client. Each script runs through the tests' fake network
// and through the real ports (direct play over 127.0.0.1, and the game server's delivery to
// each program), and every receiving program's window must meet the same entry points with
// the same values, the same chat lines and the same lobby panel both ways, so that the
// windows' tests on the fake stand for the network layer.
#include "net/yamb_commands.h"
#include "net/yamb_direct_port.h"
#include "socket_test_support.h"
#include "support/fake_yamb_network.h"
#include "support/recording_net_sides.h"

#include <array>
#include <memory>
#include <vector>

namespace {

using net_test::RecordingYambSide;
using net_test::WaitUntil;

constexpr int kPrograms = 3;

struct Sent {
  int from;      // the sending program's seat; 0 hosts
  QString text;  // one whole message
};
struct Script {
  const char* name;
  std::vector<Sent> sent;
  bool hostStarts = false;  // then the host's start button closes its own lobby
};

// What one program's window and chat box met during a script.
struct Heard {
  QStringList calls;
  QStringList chat;
  bool lobbyShown = false;
  bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& heard, std::ostream* os) {
  *os << "calls [" << heard.calls.join(" / ").toStdString() << "] chat [" << heard.chat.join(" / ").toStdString()
      << "] lobby " << (heard.lobbyShown ? "shown" : "hidden");
}

QString Roll(int throwNumber, int player, std::array<int, 6> faces, std::array<int, 6> held, int announced = 255) {
  return net::YambRollMessage({throwNumber, player, faces, held}, announced);
}
QString Write(int throwNumber, int player, std::array<int, 6> faces, int cell, int value) {
  return net::YambWriteMessage({throwNumber, player, faces, {}}, cell, value);
}
// The game-server host's entry for a lobby position: every program gets the same five.
QString Entry(int position, const char* entry) {
  const bool taken = *entry != 0;
  return QStringLiteral(":sys16358%1%2%3%4|").arg(position).arg(taken ? position : net::kNoLobbyEntry).arg(kPrograms).arg(entry);
}
const QString kOptions = QStringLiteral(":sys1SP70" "10" "1101" "11111111111110" "|");

const std::vector<Script>& Scripts() {
  static const std::vector<Script> scripts = {
      {"a roll while the lobby shows", {{0, Roll(1, 1, {1, 2, 3, 4, 5, 6}, {})}}},
      {"the host's start",
       {{0, ":sys114120|"}, {0, Entry(0, "1 HAna")}, {0, Entry(1, "2 CBot")}, {0, Entry(2, "3 HIvo")},
        {0, Entry(3, "")}, {0, Entry(4, "")}, {0, kOptions}},
       true},
      {"the host's turn",
       {{0, Roll(1, 1, {6, 6, 2, 3, 6, 1}, {})},
        {0, Roll(2, 1, {6, 6, 5, 5, 6, 1}, {1, 1, 0, 0, 1, 0}, 41)},
        {0, Write(2, 1, {6, 6, 5, 5, 6, 1}, 41, -7)}}},
      {"a client's turn and its chat lines",
       {{1, Roll(1, 2, {3, 3, 3, 1, 2, 4}, {})},
        {1, "Bot:Good luck|"},
        {1, "Bot:a chat line naming :sys114120|"},
        {1, Write(1, 2, {3, 3, 3, 1, 2, 4}, 2, 9)}}},
      {"what only the host may say, from a client", {{2, ":sys114120|"}, {2, kOptions}, {2, Entry(0, "1 HMe")}}},
      {"two commands in one part of the host", {{0, ":sys114120" + kOptions}}},
  };
  return scripts;
}

// The panels' own steps (sizing the window, the lobby's hidden Roll button) are the
// transport's, not a command's.
QStringList CommandSteps(const QStringList& calls) {
  QStringList steps;
  for (const QString& call : calls) {
    if (!call.startsWith(u"SizeWindowForNetPanel") && !call.startsWith(u"HideRollButton")) steps << call;
  }
  return steps;
}

// Three programs, each a recording window on a port; a route moves the scripts' texts.
class Route {
 public:
  virtual ~Route() = default;
  virtual void Send(const Sent& sent) = 0;
  // Every script: what each program heard, by seat.
  std::vector<std::vector<Heard>> RunScripts() {
    Begin();
    std::vector<std::vector<Heard>> heard;
    for (const Script& script : Scripts()) {
      for (const Sent& sent : script.sent) Send(sent);
      if (script.hostStarts) {
        port(0).showPanel(net::YambPanel::Network, false);
        // As the host's start button seats them: each client, and player, plays its own seat.
        for (int seat = 1; seat < kPrograms; ++seat) port(0).sourceSeats().set(seat, seat);
      }
      heard.emplace_back();
      for (int seat = 0; seat < kPrograms; ++seat) heard.back().push_back(Take(seat));
    }
    return heard;
  }

 protected:
  net::YambNetPort& port(int seat) { return *sides[std::size_t(seat)].port; }
  // The lobby shows everywhere before the host's start; nothing heard so far counts.
  void Begin() {
    for (int seat = 0; seat < kPrograms; ++seat) {
      port(seat).showPanel(net::YambPanel::Network, true);
      sides[std::size_t(seat)].calls.clear();
      chatSeen_[std::size_t(seat)] = int(port(seat).chatLines().size());
    }
  }
  virtual bool Marker(const QString&) const { return false; }

  std::array<RecordingYambSide, kPrograms> sides;

 private:
  Heard Take(int seat) {
    RecordingYambSide& side = sides[std::size_t(seat)];
    Heard heard{CommandSteps(side.calls), {}, port(seat).panelShown(net::YambPanel::Network)};
    const QStringList& lines = port(seat).chatLines();
    for (int line = chatSeen_[std::size_t(seat)]; line < lines.size(); ++line) {
      if (!Marker(lines[line])) heard.chat << lines[line];
    }
    chatSeen_[std::size_t(seat)] = int(lines.size());
    side.calls.clear();
    return heard;
  }
  std::array<int, kPrograms> chatSeen_{};
};

class FakeRoute final : public Route {
 public:
  explicit FakeRoute(net_test::FakeYambNetwork::Route route) : net_(kPrograms, route) {
    for (RecordingYambSide& side : sides) side.port = net_.join(side);
  }
  void Send(const Sent& sent) override {
    port(sent.from).BroadcastMessage(sent.text);
    net_.flush();
  }

 private:
  net_test::FakeYambNetwork net_;
};

// Direct play: the host's star on 127.0.0.1. Each message is followed by a marker line from
// its sender, and the route waits until every other program has it.
class SocketRoute final : public Route {
 public:
  SocketRoute() {
    for (RecordingYambSide& side : sides) {
      side.port = std::make_unique<net::YambDirectPort>(side);
      side.port->ShowDirectNetPanel();  // "Network play": only a host showing its panel takes players in
    }
    net::YambDirectPort& host = direct(0);
    host.panel().setHost(true);
    host.panel().setAutoPort(true);
    host.Start();
    for (int seat = 1; seat < kPrograms; ++seat) {
      direct(seat).panel().setHost(false);
      direct(seat).panel().setClientFields("127.0.0.1", QString::number(host.Winsock1()[0].LocalPort()));
      // The host shows and passes on a client's line only under the client's own name.
      direct(seat).panel().setName(seat == 1 ? QStringLiteral("Bot") : "P" + QString::number(seat + 1));
      EXPECT_TRUE(direct(seat).Start());
    }
    // Until the host has told everybody of the last one to come.
    const QString last = QStringLiteral("P%1:* connected").arg(kPrograms);
    connected = WaitUntil([&] {
      for (int seat = 0; seat < kPrograms; ++seat)
        if (direct(seat).kolikospojen() != kPrograms || !port(seat).chatLines().contains(last)) return false;
      return true;
    });
    for (int seat = 0; seat < kPrograms; ++seat) joinedAs_[std::size_t(seat)] = port(seat).playerName();
  }
  void Send(const Sent& sent) override {
    port(sent.from).BroadcastMessage(sent.text);
    // Under the name the host lists the sender by: a client takes the name of the entry that
    // the host's start gives its seat, which the scripts' entries need not be.
    const QString marker = joinedAs_[std::size_t(sent.from)] + ":~" + QString::number(++markers_);
    port(sent.from).BroadcastMessage(marker + "|");
    EXPECT_TRUE(WaitUntil([&] {
      for (int seat = 0; seat < kPrograms; ++seat)
        if (seat != sent.from && !port(seat).chatLines().contains(marker)) return false;
      return true;
    })) << sent.text.toStdString();
  }
  bool connected = false;

 protected:
  bool Marker(const QString& line) const override { return line.contains(u":~"); }

 private:
  net::YambDirectPort& direct(int seat) { return dynamic_cast<net::YambDirectPort&>(port(seat)); }
  int markers_ = 0;
  std::array<QString, kPrograms> joinedAs_;
};

// The game server: what a port queues reaches every other program as the channels hand it
// over, relayed without its bars and ending with one.
class ServerRoute final : public Route {
 public:
  ServerRoute() {
    for (int seat = 0; seat < kPrograms; ++seat) {
      RecordingYambSide& side = sides[std::size_t(seat)];
      side.port = std::make_unique<net::YambDirectPort>(side);
      side.port->setGameServerState(true, true, seat == 0);
      side.port->setServerPlayerNumber(seat + 1);
      side.port->attachGameServer({[this, seat](const QString& text) { Relay(seat, text); }, {}, {}, {}});
    }
    // Each program says its name as it joins, as the lobby's entries give them: a player's
    // chat lines show under that name.
    const QStringList names = {"Ana", "Bot", "Ivo"};
    for (int seat = 0; seat < kPrograms; ++seat) {
      port(seat).setPlayerName(names[seat]);
      port(seat).BroadcastMessage(":sys13428H" + names[seat] + "|");
    }
  }
  void Send(const Sent& sent) override { port(sent.from).BroadcastMessage(sent.text); }

 private:
  void Relay(int from, const QString& text) {
    const QString relayed = net::ForServerQueue(text).plain.remove(u'|') + u'|';
    for (int seat = 0; seat < kPrograms; ++seat)
      if (seat != from) port(seat).DeliverServerMessage(from, relayed);
  }
};

class YambPortTableTest : public net_test::SocketTest {};

TEST_F(YambPortTableTest, TheFakeAndTheRealPortsGiveTheWindowsTheSameSteps) {
  SocketRoute sockets;
  ASSERT_TRUE(sockets.connected);
  const auto direct = sockets.RunScripts();
  const auto fakeDirect = FakeRoute(net_test::FakeYambNetwork::Route::Direct).RunScripts();
  const auto server = ServerRoute().RunScripts();
  const auto fakeServer = FakeRoute(net_test::FakeYambNetwork::Route::GameServer).RunScripts();
  for (std::size_t s = 0; s < Scripts().size(); ++s) {
    SCOPED_TRACE(Scripts()[s].name);
    for (int seat = 0; seat < kPrograms; ++seat) {
      SCOPED_TRACE(seat);
      EXPECT_EQ(fakeDirect[s][std::size_t(seat)], direct[s][std::size_t(seat)]) << "direct play";
      EXPECT_EQ(fakeServer[s][std::size_t(seat)], server[s][std::size_t(seat)]) << "the game server";
    }
  }
  // The table shows something: the start reaches a client whole, with its own seat only on
  // the game server, and a client hears nothing of what only the host may say.
  const Heard& started = direct[1][2];
  EXPECT_TRUE(started.calls.contains("lobbyEntryFromPeer(2,2,3,3 HIvo)")) << started.calls.join(" / ").toStdString();
  EXPECT_TRUE(started.calls.contains("brig_Click(2)"));
  EXPECT_FALSE(started.lobbyShown);
  EXPECT_TRUE(server[1][2].calls.contains("lobbyEntryFromPeer(-1,0,3,1 HAna)"));
  EXPECT_TRUE(direct[0][1].calls.isEmpty()) << "a roll while the lobby shows belongs to no game";
  EXPECT_EQ(direct[4][1], Heard{});
  EXPECT_EQ(direct[3][2].chat, (QStringList{"Bot:Good luck", "Bot:a chat line naming :sys114120"}));
}

}  // namespace
