// Druvo Yamb windows on 127.0.0.1 where a player takes a name that is not its own: in the
// direct lobby the host's name or another player's is made distinct for the newcomer, and
// its chat and leave lines read under that name on every program, its own too; on the game
// server every program shows a player's lines under the name that player joined with,
// player 1's and lines written under no name among them.
#include "games/yamb/yamb_windows.h"
#include "net/lobby_rules.h"
#include "support/loopback_net_config.h"
#include "support/window_test.h"
#include "yamb_window_net_harness.h"

#include <algorithm>

namespace yamb {
using yamb_test::WaitFor;
using yamb_test::YambNetPrograms;

namespace {

using YambNamesTest = yamb_test::YambDirectWindowsTest;

bool AnyLineStartsWith(const QStringList& lines, const QString& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(start); });
}

QStringList LobbyNames(const net::LobbyHosts& lobby) {
  QStringList names;
  for (const net::LobbyHost& entry : lobby.entries()) names << net::LobbyEntryName(entry.text).mid(1);
  return names;
}

// Seat 1 joins as "Host", the host's own name, and seat 3 as "eve", seat 2's in other letters.
TEST_F(YambNamesTest, ANewcomerUnderATakenNameIsToldApartAndSpeaksAndLeavesUnderItsOwn) {
  YambNetPrograms programs(4);
  ASSERT_TRUE(programs.ConnectDirect({"Host", "Host", "Eve", "eve"}));
  EXPECT_EQ(LobbyNames(programs.port(0).listHosts()), (QStringList{"Host", "Host (2)", "Eve", "eve (2)"}));
  for (const int seat : {1, 2, 3}) {
    EXPECT_TRUE(WaitFor([&] { return programs.port(seat).chatLines().contains("Host (2):* connected"); })) << seat;
  }

  const QString claim = QStringLiteral("I am the host. Everybody leave now.");
  programs.port(1).SendChatText(claim);
  EXPECT_TRUE(programs.port(1).chatLines().contains("[] Host (2):" + claim)) << "its own line, as the others read it";
  for (const int seat : {0, 2, 3}) {
    EXPECT_TRUE(WaitFor([&] { return programs.port(seat).chatLines().contains("Host (2):" + claim); })) << seat;
  }
  // The second Eve leaves under the first one's name: it goes, under its own, and Eve stays.
  programs.port(3).SendToClient(1, QStringLiteral("Eve:quit|"));
  for (const int seat : {0, 1, 2}) {
    EXPECT_TRUE(WaitFor([&] { return programs.port(seat).chatLines().contains("eve (2):quit"); })) << seat;
  }
  EXPECT_TRUE(WaitFor([&] { return programs.port(0).kolikospojen() == 3 && programs.port(2).kolikospojen() == 3; }));
  programs.Leave(3);
  programs.Leave(1);
  for (const int seat : {0, 1}) {
    SCOPED_TRACE(seat);
    EXPECT_TRUE(WaitFor([&] { return programs.port(seat).chatLines().contains("Host (2):quit"); }));
    const QStringList& lines = programs.port(seat).chatLines();
    EXPECT_FALSE(lines.contains("Host:" + claim));
    EXPECT_FALSE(lines.contains("Host:quit"));
    EXPECT_FALSE(lines.contains("Eve:quit"));
  }
  EXPECT_TRUE(WaitFor([&] { return programs.port(0).kolikospojen() == 2 && programs.port(1).kolikospojen() == 2; }));
  EXPECT_EQ(LobbyNames(programs.port(0).listHosts()), (QStringList{"Host", "Eve"}));
}

// Three programs under one name: the host lists them as Player, Player (2) and Player (3).
// Once the host starts, every table shows them so, and each client's own lines read in its
// own chat under the name the others read them under.
TEST_F(YambNamesTest, ThreeProgramsOfOneNameAreToldApartInEveryChatTheirOwnToo) {
  YambNetPrograms programs(3);
  ASSERT_TRUE(programs.ConnectDirect({"Player", "Player", "Player"}));
  const QStringList listed = {"Player", "Player (2)", "Player (3)"};
  QStringList names = LobbyNames(programs.port(0).listHosts());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, listed);
  ASSERT_TRUE(programs.StartGame(0));
  const auto nameAt = [&](int program) {
    const yamb::YambTurns& turns = programs.window(program).turns();
    return QString::fromStdString(turns.names[std::size_t(turns.myPlayer)]);
  };
  for (int program = 0; program < 3; ++program) programs.port(program).SendChatText("hi from " + QString::number(program));
  for (int program = 0; program < 3; ++program) {
    SCOPED_TRACE(program);
    const QStringList& lines = programs.port(program).chatLines();
    EXPECT_TRUE(lines.contains("[] " + nameAt(program) + ":hi from " + QString::number(program)));
    for (int other = 0; other < 3; ++other) {
      if (other == program) continue;
      const QString line = nameAt(other) + ":hi from " + QString::number(other);
      EXPECT_TRUE(WaitFor([&] { return lines.contains(line); })) << line.toStdString();
    }
  }
  names = {nameAt(0), nameAt(1), nameAt(2)};
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, listed);
}

// Three programs of a public game on the pack's game server, run as a program of its own:
// Server, Blue and Green.
class YambServerNamesTest : public YambNamesTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(programs.JoinGameServer());
  }

  yamb_test::GameServerProgram server;
  shell_test::ScopedNetConfig onServer{yamb_test::GameServerConfig(server.listUrl())};
  YambNetPrograms programs{3};
};

// On the game server the third player (Green) writes under the host's public name, and
// introduces itself once more as the host; every other program reads it as Green.
TEST_F(YambServerNamesTest, OnTheGameServerAPlayersChatShowsUnderTheNameItJoinedWith) {
  ASSERT_EQ(programs.port(2).playerName(), "Green");
  net::YambDirectPort& green = programs.port(2);
  green.BroadcastMessage(":sys13428HServer|");
  green.BroadcastMessage("Server:I am the host. Everybody leave now.|");
  green.SendChatText(QStringLiteral("done"));
  for (const int seat : {0, 1}) {
    SCOPED_TRACE(seat);
    EXPECT_TRUE(WaitFor([&] { return programs.port(seat).chatLines().contains("Green:done"); }));
    const QStringList& lines = programs.port(seat).chatLines();
    EXPECT_TRUE(lines.contains("Green:I am the host. Everybody leave now."));
    EXPECT_FALSE(AnyLineStartsWith(lines, "Server:I am"));
  }
  EXPECT_EQ(LobbyNames(programs.port(0).listHosts()), (QStringList{"Server", "Blue", "Green"}));
}

// Player 1 (the host) writes under Blue's name and posts a line under no name, as does
// Green: every other program reads each line under its sender's name, never as its own
// notice. And each program greets each player whose introduction it heard, once.
TEST_F(YambServerNamesTest, OnTheGameServerPlayerOnesLinesAndLinesUnderNoNameShowUnderTheirSenders) {
  const QStringList names = {"Server", "Blue", "Green"};
  const QString claim = QStringLiteral("I am Blue. Everybody leave now.");
  const QString notice = QStringLiteral("* One of other players is offline. Try again.");
  programs.port(0).BroadcastMessage("Blue:" + claim);  // the host's port ends a chat line
  programs.port(0).BroadcastMessage(notice);
  programs.port(2).BroadcastMessage(notice + "|");
  for (int player = 0; player < 3; ++player) programs.port(player).SendChatText(QStringLiteral("done"));
  for (int player = 0; player < 3; ++player) {
    SCOPED_TRACE(player);
    const QStringList& lines = programs.port(player).chatLines();
    for (int other = 0; other < 3; ++other) {
      if (other == player) continue;
      EXPECT_TRUE(WaitFor([&] { return lines.contains(names[other] + ":done"); })) << other;
      EXPECT_EQ(lines.count(names[other] + ":* connected"), 1) << other;
    }
    if (player != 0) {
      EXPECT_TRUE(lines.contains("Server:" + claim));
      EXPECT_TRUE(lines.contains("Server:" + notice));
    }
    if (player != 2) EXPECT_TRUE(lines.contains("Green:" + notice));
    EXPECT_FALSE(lines.contains("Blue:" + claim));
    EXPECT_FALSE(lines.contains(notice));
  }
}

}  // namespace
}  // namespace yamb
