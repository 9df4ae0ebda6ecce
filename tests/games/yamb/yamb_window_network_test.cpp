// Druvo Yamb windows as separate programs on the real network layer over 127.0.0.1: whole
// games of two, four and five programs in direct play and through tools/game_server started
// as its own program, New Game from the host and a client's refused one, players who leave,
// the lobby's names, a client's refused moves counted within each game, and a raw peer whose
// impossible moves stop the game.
#include "games/yamb/yamb/yamb_records.h"
#include "games/yamb/yamb_windows.h"
#include "net/chat_texts.h"
#include "net/chat_view.h"
#include "net/lobby_rules.h"
#include "net/yamb_commands.h"
#include "shell/store/pack_paths.h"
#include "support/loopback_net_config.h"
#include "support/net/game_server_fixture.h"
#include "support/net/vanishing_peer.h"
#include "support/window_test.h"
#include "yamb_window_net_harness.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>

#include <random>

namespace yamb {
using yamb_test::WaitFor;
using yamb_test::YambNetPrograms;

namespace {

using YambNetworkTest = yamb_test::YambDirectWindowsTest;

// Each game's files in a data folder of its own, empty at the start.
class FreshDataFolder {
 public:
  FreshDataFolder() : saved_(shell::gDataPath) { shell::gDataPath = dir_.path() + "/"; }
  ~FreshDataFolder() { shell::gDataPath = saved_; }

 private:
  QString saved_;
  QTemporaryDir dir_;
};

struct GameCase {
  const char* types;  // each program's player, the host's first
  int diceItem;
  std::vector<int> columnClicks;  // the column pictures the host clicks off
  std::vector<int> rowClicks = {};  // and the row headers
  std::vector<YambNetPrograms::SeatMove> moves = {};  // the host's "Set as ..." before its start
};

QStringList Names(int count) {
  QStringList names;
  for (int seat = 0; seat < count; ++seat) names << QStringLiteral("P%1").arg(seat + 1);
  return names;
}

// Every program ends with the host's tables, totals, names and ranking, the game over and
// no Roll button.
void ExpectSameEnd(const YambNetPrograms& programs) {
  const YambTurns& host = programs.window(0).turns();
  ASSERT_TRUE(host.game.gameOver);
  EXPECT_EQ(host.game.gYambCellsWritten, programs.count() * host.game.CellsInPlay());
  for (int seat = 0; seat < programs.count(); ++seat) {
    SCOPED_TRACE(seat);
    frmYamb& window = programs.window(seat);
    const YambTurns& t = window.turns();
    EXPECT_TRUE(t.game.gameOver);
    EXPECT_FALSE(t.stopped);
    EXPECT_EQ(t.game.gYambPlayers, programs.count());
    EXPECT_EQ(t.game.VariantIndex(), host.game.VariantIndex());
    EXPECT_EQ(t.game.gYambWritten, host.game.gYambWritten);
    EXPECT_EQ(t.game.gYambValue, host.game.gYambValue);
    EXPECT_EQ(t.names, host.names);
    EXPECT_EQ(t.game.playerType, host.game.playerType);
    EXPECT_EQ(t.Ranking(), host.Ranking());
    for (int p = 1; p <= programs.count(); ++p) EXPECT_EQ(t.game.TotalOf(p), host.game.TotalOf(p));
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("cmdRollDices"))->isHidden());
  }
  // Statistics and best results come only from the full table; the programs here share one
  // data folder, so each player's row counts every program's game.
  const QString statistics = shell::gDataPath + QString::fromStdString(StatisticsFileName(host.game.VariantIndex()));
  if (!host.game.AllCellsInPlay()) {
    EXPECT_FALSE(QFile::exists(statistics));
    EXPECT_FALSE(QFile::exists(shell::gDataPath + kBestResultsFile));
    return;
  }
  frmYamb& reader = programs.window(0);
  reader.LoadStatistics(host.game.VariantIndex());
  ASSERT_EQ(int(reader.statistics().size()), programs.count());
  for (const StatRow& row : reader.statistics()) EXPECT_EQ(row.tries, programs.count()) << row.name;
  EXPECT_TRUE(QFile::exists(shell::gDataPath + kBestResultsFile));
}

// The host and one client left of three play on to the end of the same game of three.
void ExpectTheTwoLeftPlayTheGameOfThreeToItsEnd(YambNetPrograms& programs) {
  ASSERT_TRUE(programs.PlayToEnd()) << programs.Describe();
  const YambGame& host = programs.window(0).turns().game;
  const YambGame& client = programs.window(1).turns().game;
  EXPECT_EQ(host.gYambPlayers, 3);
  EXPECT_EQ(host.gYambCellsWritten, 3 * host.CellsInPlay());
  EXPECT_TRUE(client.gameOver);
  EXPECT_FALSE(programs.window(1).turns().stopped);
  EXPECT_EQ(client.gYambWritten, host.gYambWritten);
  EXPECT_EQ(client.gYambValue, host.gYambValue);
}

TEST_F(YambNetworkTest, DirectGamesOfEveryVariantEndAlikeOnEveryProgram) {
  const GameCase cases[] = {{"HC", 0, {}},
                            {"CHHC", 1, {1, 2}, {}, {{3, 0}}},
                            {"HCHCC", 2, {0, 1, 3}, {}, {{0, 4}, {1, 2}}},
                            {"CH", 3, {}}};
  for (const GameCase& c : cases) {
    SCOPED_TRACE(c.types);
    FreshDataFolder fresh;
    const int count = int(strlen(c.types));
    YambNetPrograms programs(count, unsigned(count + c.diceItem));
    programs.DefineTable(c.columnClicks);
    ASSERT_TRUE(programs.ConnectDirect(Names(count), QString::fromLatin1(c.types)));
    ASSERT_TRUE(programs.StartGame(c.diceItem, c.moves));
    ASSERT_TRUE(programs.PlayToEnd());
    ExpectSameEnd(programs);
  }
}

TEST_F(YambNetworkTest, GameServerGamesEndAlikeOnEveryProgram) {
  yamb_test::GameServerProgram server;
  ASSERT_TRUE(server.running());
  shell_test::ScopedNetConfig onServer{yamb_test::GameServerConfig(server.listUrl())};
  // The server relays each message on a later poll: a column of three rows keeps the games
  // short. Players join the server as persons; the host may play its computer.
  const std::vector<int> tenRowsOut{0, 1, 2, 3, 4, 5, 7, 8, 10, 11};
  const GameCase cases[] = {{"CH", 1, {1, 2, 3}, tenRowsOut},
                            {"CHHH", 3, {0, 2, 3}, tenRowsOut, {{0, 2}}},
                            {"HHHHH", 0, {0, 1, 3}, tenRowsOut, {{4, 0}}},
                            {"CHH", 2, {0, 1, 2}, tenRowsOut, {{0, 1}}}};
  for (const GameCase& c : cases) {
    SCOPED_TRACE(c.types);
    FreshDataFolder fresh;
    const int count = int(strlen(c.types));
    YambNetPrograms programs(count, unsigned(3 * count));
    programs.DefineTable(c.columnClicks, c.rowClicks);
    ASSERT_TRUE(programs.JoinGameServer(QChar::fromLatin1(c.types[0])));
    ASSERT_TRUE(programs.StartGame(c.diceItem, c.moves));
    ASSERT_TRUE(programs.PlayToEnd());
    ExpectSameEnd(programs);
  }
}

// A configuration file or a test run would change the host's options and players under a
// network game: both stay off on every program, in direct play and on the game server. The
// dice are the host's to choose, until its start has sent them.
TEST_F(YambNetworkTest, OnlyTheHostChoosesTheDiceAndNobodyReloadsOrTestsInNetworkPlay) {
  yamb_test::GameServerProgram server;
  ASSERT_TRUE(server.running());
  shell_test::ScopedNetConfig onServer{yamb_test::GameServerConfig(server.listUrl())};
  FreshDataFolder fresh;
  for (const bool onGameServer : {false, true}) {
    SCOPED_TRACE(onGameServer);
    YambNetPrograms programs(2);
    programs.window(1).SaveConfig();
    ASSERT_TRUE(onGameServer ? programs.JoinGameServer() : programs.ConnectDirect(Names(2)));
    // In the lobby, before the host's start.
    for (int seat = 0; seat < 2; ++seat) {
      SCOPED_TRACE(seat);
      frmYamb& window = programs.window(seat);
      window.gameMenu().refresh();
      EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("rcfg"))->isEnabled());
      EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("zizi"))->menuAction()->isEnabled());
      EXPECT_EQ(window.findChild<QMenu*>(QStringLiteral("misek"))->menuAction()->isEnabled(), seat == 0);
    }
    ASSERT_TRUE(programs.StartGame(1));
    programs.window(0).gameMenu().refresh();
    EXPECT_FALSE(programs.window(0).findChild<QMenu*>(QStringLiteral("misek"))->menuAction()->isEnabled());
    ASSERT_TRUE(programs.PlayTurn());
    for (int seat = 0; seat < 2; ++seat) {
      SCOPED_TRACE(seat);
      frmYamb& window = programs.window(seat);
      const auto shown = shell_test::AnswerNextBox();
      window.rcfg();
      EXPECT_EQ(*shown, QStringLiteral("Not possible in network mode or with Game Server!"));
      EXPECT_EQ(window.turns().game.gYambCellsWritten, 1);
      EXPECT_EQ(window.turns().diceItem, 1);
    }
    ASSERT_TRUE(programs.PlayTurn());
  }
}

TEST_F(YambNetworkTest, TheLobbysEntriesSetSeatsNamesAndTypesAndATypedNameArrivesCleaned) {
  YambNetPrograms programs(5);
  QStringList typed = Names(5);
  typed[2] = QStringLiteral("Al \"Bo\", |<i>x");
  ASSERT_TRUE(programs.ConnectDirect(typed, QStringLiteral("HCHCH")));
  // The host hears the name as it travels: no "|" can end the message inside it.
  const QString arrived = QStringLiteral("Al \"Bo\", <i>x");
  ASSERT_TRUE(WaitFor([&] { return programs.port(0).chatLines().contains(arrived + ":* connected"); }))
      << programs.port(0).chatLines().join(u'/').toStdString();
  ASSERT_TRUE(programs.StartGame(0));
  for (int seat = 0; seat < 5; ++seat) {
    SCOPED_TRACE(seat);
    frmYamb& window = programs.window(seat);
    EXPECT_EQ(window.turns().myPlayer, seat);
    EXPECT_EQ(window.turns().names[2], "Al Bo <i>x");
    EXPECT_EQ(window.turns().names, programs.window(0).turns().names);
    EXPECT_EQ(std::string(window.turns().game.playerType.begin(), window.turns().game.playerType.end()), "HCHCH");
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("imetab2"))->text(), QStringLiteral(" 3. Al Bo <i>x   (H)"));
  }
  ASSERT_TRUE(programs.PlayTurn());
  EXPECT_EQ(programs.window(4).turns().game.gYambCellsWritten, 1);
}

TEST_F(YambNetworkTest, ThePanelTheLobbyAndTheChatSpeakTheWindowsLanguage) {
  for (const bool croatian : {false, true}) {
    SCOPED_TRACE(croatian);
    YambNetPrograms programs(3);
    for (int seat = 0; seat < 3; ++seat) programs.window(seat).findChild<QAction*>(croatian ? "lang1" : "lang0")->trigger();
    ASSERT_TRUE(programs.ConnectDirect(Names(3), QStringLiteral("HCH")));
    net::YambDirectPort& host = programs.port(0);
    EXPECT_EQ(host.panel().findChild<QCheckBox*>(QStringLiteral("Check1"))->text(),
              croatian ? QStringLiteral("Ovo računalo je server") : QStringLiteral("This computer is the server"));
    const QString joined = croatian ? QStringLiteral("P3:* spojen") : QStringLiteral("P3:* connected");
    ASSERT_TRUE(WaitFor([&] { return host.chatLines().contains(joined) && programs.port(1).chatLines().contains(joined); }));
    ASSERT_TRUE(programs.port(1).cmdSend_Click(QStringLiteral("Good luck <all>")));
    ASSERT_TRUE(WaitFor([&] { return programs.port(2).chatLines().contains(QStringLiteral("P2:Good luck <all>")); }));
    EXPECT_TRUE(host.chatLines().contains(QStringLiteral("P2:Good luck <all>")));
    EXPECT_TRUE(host.chatView()->chatText().contains(QStringLiteral("P2:Good luck <all>")));
    // While the host seats the players, nobody starts a new game: the host is told so, and so
    // is a client, who never may while others are connected.
    programs.window(0).opcija0();
    EXPECT_TRUE(host.chatLines().contains(croatian ? QStringLiteral("* Ne možete trenutno pokrenuti novu igru.")
                                                   : QStringLiteral("* You can't start a new game now.")));
    EXPECT_TRUE(host.LobbyFrameShown()) << "the lobby stays as it was";
    EXPECT_EQ(host.listHosts().size(), 3);
    programs.window(1).opcija0();
    EXPECT_TRUE(programs.port(1).chatLines().contains(
        croatian ? QStringLiteral("* Samo server igrač može pokrenuti novu igru. Trenutno, možda drugi igrač.")
                 : QStringLiteral("* Only the server player can start a new game. Currently, maybe the other player.")));
    const char* suffix = croatian ? "hr" : "en";
    shell_test::SaveShot(&programs.window(0), qPrintable(QStringLiteral("yamb_net_host_lobby_%1.png").arg(suffix)));
    shell_test::SaveShot(&programs.window(1), qPrintable(QStringLiteral("yamb_net_client_lobby_%1.png").arg(suffix)));
    ASSERT_TRUE(programs.StartGame(0));
    // The chat box stays through the game.
    ASSERT_TRUE(programs.port(2).cmdSend_Click(QStringLiteral("Your turn")));
    for (int seat = 0; seat < 3; ++seat) EXPECT_TRUE(programs.port(seat).panelShown(net::YambPanel::Chat)) << seat;
    for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(programs.PlayTurn());
    EXPECT_TRUE(programs.port(1).chatLines().contains(QStringLiteral("P3:Your turn")));
    shell_test::SaveShot(&programs.window(2), qPrintable(QStringLiteral("yamb_net_client_game_%1.png").arg(suffix)));
  }
}

TEST_F(YambNetworkTest, TheHostsNewGameResetsEveryProgramAndAClientsIsRefused) {
  YambNetPrograms programs(3);
  ASSERT_TRUE(programs.ConnectDirect(Names(3), QStringLiteral("HCH")));
  ASSERT_TRUE(programs.StartGame(1));
  for (int turn = 0; turn < 5; ++turn) ASSERT_TRUE(programs.PlayTurn());

  frmYamb& client = programs.window(1);
  client.opcija0();
  EXPECT_TRUE(client.turns().started) << "a client cannot start a new game";
  EXPECT_TRUE(client.port().chatLines().contains(
      QStringLiteral("* Only the server player can start a new game. Currently, maybe the other player.")));

  programs.window(0).opcija0();
  ASSERT_TRUE(WaitFor([&] {
    for (int seat = 0; seat < 3; ++seat)
      if (programs.window(seat).turns().started || programs.window(seat).turns().game.gYambCellsWritten != 0) return false;
    return true;
  }));
  // The computer's program throws first now.
  ASSERT_TRUE(programs.StartGame(2, {{1, 0}}));
  EXPECT_EQ(programs.window(1).turns().myPlayer, 0);
  for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(programs.PlayTurn());
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(programs.window(seat).turns().game.gYambCellsWritten, 4);
}

TEST_F(YambNetworkTest, AClientThatLeavesIsDroppedAndTheOthersPlayANewGame) {
  YambNetPrograms programs(3);
  programs.DefineTable({1, 2, 3});
  ASSERT_TRUE(programs.ConnectDirect(Names(3), QStringLiteral("HHC")));
  ASSERT_TRUE(programs.StartGame(0));
  for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(programs.PlayTurn());
  programs.Leave(2);
  ASSERT_TRUE(WaitFor([&] { return programs.port(0).kolikospojen() == 2 && programs.port(1).kolikospojen() == 2; }));
  EXPECT_EQ(programs.port(0).connection().ConnectedClients, 1);

  FreshDataFolder fresh;
  programs.window(0).opcija0();
  ASSERT_TRUE(programs.StartGame(0));
  ASSERT_TRUE(programs.PlayToEnd());
  ExpectSameEnd(programs);
}

// A client plays false during the host's turn: a roll and a write for the host's seat, what
// only the host may say, fields out of range, a second introduction and a line under the
// host's name change nothing on the host and reach the other client as nothing it acts on;
// the honest game plays on to its end.
TEST_F(YambNetworkTest, AClientsForgedSeatCommandsHostCommandsAndNamesChangeNothingAndReachNobody) {
  YambNetPrograms programs(3);
  programs.DefineTable({1, 2, 3});
  ASSERT_TRUE(programs.ConnectDirect(Names(3)));
  ASSERT_TRUE(programs.StartGame(0));
  ASSERT_EQ(programs.Thrower(), &programs.window(0));
  const YambGame before = programs.window(0).turns().game;
  const YambGame otherBefore = programs.window(1).turns().game;
  const net::YambThrowState hostsDice{1, 1, {6, 6, 6, 6, 6, 6}, {}};
  const QString tag = net::kYambThrowTag;
  const QStringList forged = {
      net::YambRollMessage(hostsDice, kNoCell),
      net::YambWriteMessage(hostsDice, 51, 0),
      net::YambRollMessage({1, 2, {6, 6, 6, 6, 6, 6}, {}}, kNoCell),  // the other client's seat
      tag + "902" + "616161616161255|", tag + "002616161616161255|", tag + "102616161616191255|",
      tag + "112616161616161" + "99+000|", tag + "112616161616161" + "51*000|", tag + "1026161|",
      ":sys114120|", ":sys143982|", ":sys1SP70111111111111111111111|", ":sys163580021 HMallory|",
      ":sys13428HMallory|",
      "P1:I resign|",
  };
  net::YambDirectPort& forger = programs.port(2);
  for (const QString& text : forged) forger.SendToClient(1, text);
  forger.SendToClient(1, "x:done|");
  ASSERT_TRUE(WaitFor([&] { return programs.port(1).chatLines().contains("P3:done"); }));
  QCoreApplication::processEvents();

  const YambGame& host = programs.window(0).turns().game;
  EXPECT_EQ(host.gYambThrow, before.gYambThrow);
  EXPECT_EQ(host.dice, before.dice);
  EXPECT_EQ(host.gYambWritten, before.gYambWritten);
  EXPECT_EQ(host.gYambCellsWritten, 0);
  EXPECT_EQ(programs.window(1).turns().game.dice, otherBefore.dice);
  EXPECT_EQ(programs.window(1).turns().game.gYambThrow, otherBefore.gYambThrow);
  for (const QString& line : programs.port(1).chatLines() + programs.port(0).chatLines()) {
    EXPECT_FALSE(line.contains("Mallory")) << line.toStdString();
    EXPECT_FALSE(line.contains("P1:I resign")) << line.toStdString();
  }
  EXPECT_TRUE(programs.port(1).chatLines().contains("P3:I resign"));
  EXPECT_EQ(programs.port(0).listHosts().size(), 3);
  ASSERT_TRUE(programs.PlayToEnd());
  ExpectSameEnd(programs);
}

// A client's own seat, played false: a write and a roll out of its turn, and in its turn a
// roll with text behind it. The host judges each whole against its own table before anything
// goes on: none reaches the other client, and nobody's game stops. The third such move drops
// the client; the host's computer plays on for its seat, and the two programs left play the
// same game to its end.
TEST_F(YambNetworkTest, AClientsOwnMovesTheHostsTableRefusesReachNobodyAndOneWhoPersistsIsDropped) {
  YambNetPrograms programs(3);
  programs.DefineTable({1, 2, 3});
  ASSERT_TRUE(programs.ConnectDirect(Names(3)));
  ASSERT_TRUE(programs.StartGame(0));
  ASSERT_TRUE(programs.PlayTurn());
  ASSERT_EQ(programs.Thrower(), &programs.window(1));
  net::YambDirectPort& forger = programs.port(2);
  const net::YambThrowState ownDice{1, 3, {6, 6, 6, 6, 6, 6}, {}};
  const YambGame otherBefore = programs.window(1).turns().game;
  forger.SendToClient(1, net::YambWriteMessage(ownDice, 0, 6));
  forger.SendToClient(1, net::YambRollMessage(ownDice, kNoCell));
  forger.SendToClient(1, "x:done|");
  ASSERT_TRUE(WaitFor([&] { return programs.port(1).chatLines().contains("P3:done"); }));
  for (int seat = 0; seat < 3; ++seat) EXPECT_FALSE(programs.window(seat).turns().stopped) << seat;
  EXPECT_EQ(programs.window(1).turns().game.gYambThrow, otherBefore.gYambThrow);
  EXPECT_EQ(programs.window(1).turns().game.dice, otherBefore.dice);
  EXPECT_EQ(programs.window(0).turns().game.gYambCellsWritten, 1);
  ASSERT_TRUE(programs.PlayTurn());

  ASSERT_EQ(programs.Thrower(), &programs.window(2));
  // As its own program would send it, but for the text behind it.
  forger.SendToClient(1, net::YambRollMessage(ownDice, kNoCell).chopped(1) + "EXTRA|");
  ASSERT_TRUE(WaitFor([&] { return programs.port(1).chatLines().contains("P3:quit"); }, 3000));
  programs.Leave(2);
  ExpectTheTwoLeftPlayTheGameOfThreeToItsEnd(programs);
}

// An honest client's roll can cross the host's New game and reach it in the lobby, and now and
// then one comes out of turn: the host counts what it refuses within one game. Two refused
// rolls in each of three games, and one crossing each New game, drop nobody; the third in one
// game drops the client.
TEST_F(YambNetworkTest, OnlyAClientRefusedThreeTimesInOneGameIsDropped) {
  YambNetPrograms programs(2);
  ASSERT_TRUE(programs.ConnectDirect(Names(2)));
  net::YambDirectPort& host = programs.port(0);
  net::YambDirectPort& client = programs.port(1);
  int marks = 0;
  // Rolls for the client's own seat that the host's table cannot take now, then a chat line
  // behind them: once the host shows it, it has judged them.
  const auto refusedRolls = [&](int rolls) {
    for (int roll = 0; roll < rolls; ++roll) client.SendToClient(1, net::YambRollMessage({1, 2, {6, 6, 6, 6, 6, 6}, {}}, kNoCell));
    const QString mark = QStringLiteral("mark %1").arg(++marks);
    client.SendToClient(1, "x:" + mark + "|");
    WaitFor([&] { return host.chatLines().contains("P2:" + mark) || host.chatLines().contains("P2:quit"); });
    return host.chatLines().contains("P2:" + mark);
  };
  for (int game = 1; game <= 3; ++game) {
    SCOPED_TRACE(game);
    if (game > 1) {
      programs.window(0).opcija0();
      ASSERT_TRUE(WaitFor([&] { return host.LobbyFrameShown() && !programs.window(1).turns().started; }));
      ASSERT_TRUE(refusedRolls(1));
    }
    ASSERT_TRUE(programs.StartGame(0));
    ASSERT_EQ(programs.Thrower(), &programs.window(0));
    ASSERT_TRUE(refusedRolls(2));
    EXPECT_EQ(host.kolikospojen(), 2);
    EXPECT_FALSE(host.chatLines().contains("P2:quit"));
  }
  client.SendToClient(1, net::YambRollMessage({1, 2, {6, 6, 6, 6, 6, 6}, {}}, kNoCell));
  ASSERT_TRUE(WaitFor([&] { return host.chatLines().contains("P2:quit"); }, 3000));
  EXPECT_EQ(host.connection().ConnectedClients, 0);
}

// Mid-game, a newcomer introduces itself and is gone at once, with FIN and with RST: the host
// lives, nobody hears of the newcomer, and the game plays on.
TEST_F(YambNetworkTest, TheHostOutlivesANewcomerThatIntroducesItselfAndVanishes) {
  YambNetPrograms programs(2);
  ASSERT_TRUE(programs.ConnectDirect(Names(2)));
  ASSERT_TRUE(programs.StartGame(0));
  ASSERT_TRUE(programs.PlayTurn());
  const std::int32_t port = programs.port(0).Winsock1()[0].LocalPort();
  for (const bool reset : {false, true}) net_test::SayAndVanish(port, ":sys13428HEve|", reset);
  // Answered after them, and closed at once, as every request is mid-game.
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, quint16(port));
  ASSERT_TRUE(WaitFor([&] { return probe.state() == QAbstractSocket::UnconnectedState; }));
  for (int turn = 0; turn < 2; ++turn) ASSERT_TRUE(programs.PlayTurn());
  EXPECT_EQ(programs.port(0).listHosts().size(), 2);
  for (int seat = 0; seat < 2; ++seat) {
    for (const QString& line : programs.port(seat).chatLines()) EXPECT_FALSE(line.contains("Eve")) << line.toStdString();
  }
}

// A client gone without its quit line, as a killed program's: the others read who left
// within a few seconds, and the host's new game plays to its end without it.
TEST_F(YambNetworkTest, AClientGoneWithoutAWordIsNamedAndTheOthersPlayANewGame) {
  YambNetPrograms programs(3);
  programs.DefineTable({1, 2, 3});
  ASSERT_TRUE(programs.ConnectDirect(Names(3)));
  ASSERT_TRUE(programs.StartGame(0));
  for (int turn = 0; turn < 2; ++turn) ASSERT_TRUE(programs.PlayTurn());
  programs.port(2).Winsock1()[1].CloseSck();
  for (const int seat : {0, 1}) {
    EXPECT_TRUE(WaitFor([&] { return programs.port(seat).chatLines().contains("P3:quit"); }, 3000)) << seat;
  }
  ASSERT_TRUE(WaitFor([&] { return programs.port(0).kolikospojen() == 2 && programs.port(1).kolikospojen() == 2; }));
  EXPECT_EQ(programs.port(0).listHosts().size(), 2);
  EXPECT_EQ(programs.port(1).chatView()->statusText(), QStringLiteral("2 connected"));
  programs.Leave(2);

  FreshDataFolder fresh;
  programs.window(0).opcija0();
  ASSERT_TRUE(programs.StartGame(0));
  ASSERT_TRUE(programs.PlayToEnd());
  ExpectSameEnd(programs);
}

// A seated client killed in its own turn leaves no table waiting on its seat: the host's
// computer plays on for it from the dice it left, also at the last throw, where it must
// write, and the two programs left play the same game of three to its end.
TEST_F(YambNetworkTest, TheHostPlaysOnForTheSeatOfAClientGoneMidGame) {
  for (const int rolls : {1, 3}) {
    SCOPED_TRACE(rolls);
    FreshDataFolder fresh;
    YambNetPrograms programs(3);
    programs.DefineTable({1, 2, 3});
    ASSERT_TRUE(programs.ConnectDirect(Names(3)));
    ASSERT_TRUE(programs.StartGame(0));
    for (int turn = 0; turn < 5; ++turn) ASSERT_TRUE(programs.PlayTurn());
    ASSERT_EQ(programs.Thrower(), &programs.window(2));
    for (int roll = 1; roll <= rolls; ++roll) {
      programs.window(2).cmdRollDices();
      ASSERT_TRUE(WaitFor([&] { return programs.window(0).turns().game.gYambThrow == roll; }));
    }
    programs.port(2).Winsock1()[1].CloseSck();
    ASSERT_TRUE(WaitFor([&] { return programs.port(1).chatLines().contains("P3:quit"); }, 3000));
    programs.Leave(2);
    // Every program left shows the seat as the computer's, which the host plays it as.
    for (const int program : {0, 1}) {
      SCOPED_TRACE(program);
      frmYamb& window = programs.window(program);
      EXPECT_EQ(window.turns().game.playerType[2], 'C');
      EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Tip2"))->text(), QStringLiteral("C"));
      EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("imetab2"))->text().endsWith(QStringLiteral("(C)")));
    }
    EXPECT_EQ(programs.window(1).turns().game.playerType[0], 'H') << "the host's own seat stays as it was";

    ExpectTheTwoLeftPlayTheGameOfThreeToItsEnd(programs);
  }
}

// The fuzz: between the turns of a whole game, the computer's program also sends thousands
// of random texts and mutated commands (for the other seats, out of range, only the host's,
// introductions, lines under other names). Nothing of it counts: the game ends alike on
// every program, and the host keeps no more than its bounds.
TEST_F(YambNetworkTest, FuzzFromOneClientLeavesTheGameWholeAndTheHostBounded) {
  YambNetPrograms programs(3);
  programs.DefineTable({1, 2, 3});
  ASSERT_TRUE(programs.ConnectDirect(Names(3), QStringLiteral("HHC")));
  ASSERT_TRUE(programs.StartGame(0));
  std::mt19937 random(163);
  const auto below = [&](int n) { return int(random() % unsigned(n)); };
  const QString tags[] = {net::kYambThrowTag, ":sys114120", ":sys16358", ":sys1SP70", ":sys14398", ":sys13428", ":sys1"};
  const auto digits = [&](int count) {
    QString text;
    for (int i = 0; i < count; ++i) text += QChar(u'0' + below(10));
    return text;
  };
  const auto fuzz = [&]() -> QString {
    switch (below(6)) {
      case 0: {  // a valid roll or write for one of the other seats, perhaps mutated
        net::YambThrowState dice{1 + below(3), 1 + below(2), {}, {}};
        for (int& face : dice.faces) face = 1 + below(6);
        QString text = below(2) ? net::YambRollMessage(dice, below(2) ? kNoCell : below(52))
                                : net::YambWriteMessage(dice, below(52), below(80) - 10);
        for (int flips = below(3); flips > 0; --flips) {
          const int at = int(qstrlen(net::kYambThrowTag)) + below(int(text.size()) - int(qstrlen(net::kYambThrowTag)) - 1);
          if (at != int(qstrlen(net::kYambThrowTag)) + 2) text[at] = QChar(u'0' + below(10));
        }
        return text;
      }
      case 1: return tags[below(7)] + digits(below(30)) + "|";
      case 2: return ":sys13428" + QString(below(2) ? "H" : "C") + "Mallory" + digits(3) + "|";
      case 3: return QString(below(2) ? "P1" : "P2") + ":I resign " + digits(4) + "|";
      case 4: {
        QString text;
        for (int i = below(60); i > 0; --i) text += QChar(u' ' + below(94));
        text.remove(u'|');
        if (text.endsWith(":quit")) text.chop(1);
        return text + "|";
      }
      default: return tags[below(7)] + QString(below(200), u'9') + "|";
    }
  };
  net::YambDirectPort& fuzzer = programs.port(2);
  int sent = 0;
  for (int turn = 0; turn < 2 * kCells * 3 && !programs.AllOver(); ++turn) {
    ASSERT_TRUE(programs.PlayTurn()) << programs.Describe();
    for (int i = 0; i < 80; ++i, ++sent) fuzzer.SendToClient(1, fuzz());
  }
  EXPECT_GT(sent, 2000);
  ASSERT_TRUE(programs.AllOver());
  ExpectSameEnd(programs);
  EXPECT_EQ(programs.port(0).listHosts().size(), 3);
  EXPECT_LE(programs.port(0).chatLines().size(), net::kChatLineCap);
  EXPECT_EQ(programs.port(0).kolikospojen(), 3);
  // The fuzz arrived, each line under its sender's own name.
  const QStringList& heard = programs.port(1).chatLines();
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const QString& l) { return l.startsWith("P3:I resign"); }));
  EXPECT_FALSE(std::any_of(heard.begin(), heard.end(), [](const QString& l) { return l.startsWith("P1:I resign"); }));
}

// Two clients gone from the lobby without a word: their lines leave the host's list at once,
// and the same programs joining again are taken in, each in a free place.
TEST_F(YambNetworkTest, ClientsGoneFromTheLobbyLeaveItsListAndJoiningAgainIsWelcome) {
  YambNetPrograms programs(4);
  ASSERT_TRUE(programs.ConnectDirect(Names(4)));
  net::YambDirectPort& host = programs.port(0);
  for (const int seat : {2, 3}) programs.port(seat).Winsock1()[1].CloseSck();
  ASSERT_TRUE(WaitFor([&] { return host.kolikospojen() == 2 && host.listHosts().size() == 2; }, 3000))
      << host.listHosts().size();
  for (const int seat : {2, 3}) {
    QAction* networkPlay = programs.window(seat).findChild<QAction*>(QStringLiteral("pmod"));
    networkPlay->trigger();
    networkPlay->trigger();
    ASSERT_TRUE(programs.JoinDirect(seat, QStringLiteral("P%1").arg(seat + 1))) << seat;
  }
  ASSERT_TRUE(WaitFor([&] { return host.listHosts().size() == 4 && !net::LobbyEntryWithoutName(host.listHosts()); }));
  EXPECT_EQ(host.kolikospojen(), 4);
  ASSERT_TRUE(programs.StartGame(0));
  for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(programs.PlayTurn());
}

// "Network play" off and on again closes the host's connections: its panel comes back to
// the set-up with no lobby left, and lists only those who join it again.
TEST_F(YambNetworkTest, AHostBackInNetworkPlayListsOnlyThoseWhoJoinAgain) {
  YambNetPrograms programs(3);
  ASSERT_TRUE(programs.ConnectDirect(Names(3)));
  QAction* hostNetworkPlay = programs.window(0).findChild<QAction*>(QStringLiteral("pmod"));
  hostNetworkPlay->trigger();
  ASSERT_TRUE(WaitFor([&] { return programs.port(1).kolikospojen() == 1 && programs.port(2).kolikospojen() == 1; }));
  hostNetworkPlay->trigger();
  net::YambDirectPort& host = programs.port(0);
  EXPECT_TRUE(host.panel().setupShown());
  EXPECT_EQ(host.listHosts().size(), 0);
  EXPECT_TRUE(programs.window(0).findChild<QWidget*>(QStringLiteral("Frame10"))->isHidden());

  host.panel().findChild<QPushButton*>(QStringLiteral("Command5"))->click();
  QAction* clientNetworkPlay = programs.window(2).findChild<QAction*>(QStringLiteral("pmod"));
  clientNetworkPlay->trigger();
  clientNetworkPlay->trigger();
  ASSERT_TRUE(programs.JoinDirect(2, QStringLiteral("P3")));
  ASSERT_TRUE(WaitFor([&] { return host.listHosts().size() == 2 && !net::LobbyEntryWithoutName(host.listHosts()); }));
  EXPECT_TRUE(host.listHosts().entries()[1].text.endsWith(QStringLiteral(" HP3")));
  EXPECT_FALSE(programs.window(0).findChild<QWidget*>(QStringLiteral("Frame10"))->isHidden());
}

TEST_F(YambNetworkTest, AHostThatLeavesShowsDisconnectedOnTheClients) {
  YambNetPrograms programs(3);
  ASSERT_TRUE(programs.ConnectDirect(Names(3)));
  ASSERT_TRUE(programs.StartGame(0));
  ASSERT_TRUE(programs.PlayTurn());
  programs.Leave(0);
  for (int seat = 0; seat < 2; ++seat) {
    net::YambDirectPort& client = programs.port(seat);
    ASSERT_TRUE(WaitFor([&] { return client.connection().status.kind == net::ConnectionStatus::Kind::Disconnected; })) << seat;
    EXPECT_EQ(client.chatView()->statusText(), QStringLiteral("Disconnected"));
    EXPECT_EQ(client.kolikospojen(), 1);
  }
}

// --- a raw peer on 127.0.0.1 as the host of one Yamb window

class RawHost {
 public:
  RawHost() { EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0)); }
  quint16 port() const { return server_.serverPort(); }
  bool Accept() {
    if (!WaitFor([&] { return server_.hasPendingConnections(); })) return false;
    peer_ = server_.nextPendingConnection();
    return true;
  }
  void Send(const QString& text) {
    peer_->write(text.toLatin1());
    peer_->flush();
  }
  // Everything the window sent so far.
  QString Heard() {
    heard_ += QString::fromLatin1(peer_->readAll());
    return heard_;
  }

 private:
  QTcpServer server_;
  QTcpSocket* peer_ = nullptr;
  QString heard_;
};

class YambRawPeerTest : public YambNetworkTest {
 protected:
  void SetUp() override {
    frmYamb& w = window();
    w.findChild<QAction*>(QStringLiteral("pmod"))->trigger();
    net::YambDirectPort& port = programs.port(0);
    port.panel().setHost(false);
    port.panel().setClientFields(QStringLiteral("127.0.0.1"), QString::number(raw.port()));
    port.panel().setName(QStringLiteral("Ana"));
    port.panel().findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    ASSERT_TRUE(raw.Accept());
    raw.Send(QStringLiteral(":sys143982|"));
    ASSERT_TRUE(WaitFor([&] { return port.kolikospojen() == 2; }));
  }
  frmYamb& window() { return programs.window(0); }
  const YambGame& g() { return window().turns().game; }

  // New Game, then the two players' entries with the window on seat 1.
  void StartGame() {
    raw.Send(QStringLiteral(":sys114120|"));
    ASSERT_TRUE(WaitFor([&] { return window().port().panelShown(net::YambPanel::Network); }));
    EXPECT_FALSE(window().turns().started || window().turns().stopped);
    const QString entries[] = {QStringLiteral("1 HHost"), QStringLiteral("2 HAna"), {}, {}, {}};
    for (int index = 0; index < 5; ++index) raw.Send(QStringLiteral(":sys16358%1%2%3%4|").arg(1).arg(index).arg(2).arg(entries[index]));
    ASSERT_TRUE(WaitFor([&] { return g().gYambPlayers == 2 && !window().port().panelShown(net::YambPanel::Network); }));
    EXPECT_EQ(window().turns().myPlayer, 1);
  }
  // The host's first roll of its turn.
  void HostRolls() {
    raw.Send(net::YambRollMessage(Throw(1), kNoCell));
    ASSERT_TRUE(WaitFor([&] { return g().gYambCurPlayer == 1 && g().gYambThrow == 1 && !g().wroteThisTurn; }));
  }
  net::YambThrowState Throw(int player) const { return {1, player, faces, {}}; }
  int RightValue(int cell) { return g().RateCellWith(faces, cell, kNoCell).value; }
  // Sends the write and waits for the window's stop, with its message.
  void ExpectStopFor(const QString& write) {
    const auto shown = shell_test::AnswerNextBox();
    raw.Send(write);
    ASSERT_TRUE(WaitFor([&] { return window().turns().stopped; }));
    EXPECT_EQ(*shown, QString::fromLatin1(kPeerMoveStoppedText));
    EXPECT_TRUE(WaitFor([&] { return raw.Heard().contains(QString::fromLatin1(kPeerMoveStoppedText) + "|"); }));
    EXPECT_TRUE(window().findChild<QWidget*>(QStringLiteral("cmdRollDices"))->isHidden());
  }

  RawHost raw;
  YambNetPrograms programs{1};
  Dice faces{3, 3, 3, 5, 6, 1};
};

TEST_F(YambRawPeerTest, ARepeatedWriteIsIgnoredAndAWriteIntoAWrittenCellStops) {
  StartGame();
  HostRolls();
  const int cell = yamb_test::FirstWritableCell(g());
  const QString write = net::YambWriteMessage(Throw(1), cell, RightValue(cell));
  raw.Send(write + write);
  ASSERT_TRUE(WaitFor([&] { return g().gYambCellsWritten == 1; }));
  QCoreApplication::processEvents();
  EXPECT_FALSE(window().turns().stopped);
  EXPECT_EQ(g().gYambCellsWritten, 1);

  // The window's own turn, then the host's write into its cell already written.
  window().cmdRollDices();
  window().polje(yamb_test::FirstWritableCell(g()), 1, true);
  ASSERT_EQ(g().gYambCellsWritten, 2);
  // Other dice: the same write again would only be a repeat.
  faces = {2, 2, 4, 4, 5, 6};
  HostRolls();
  ExpectStopFor(net::YambWriteMessage(Throw(1), cell, RightValue(cell)));
  EXPECT_EQ(g().gYambCellsWritten, 2);
}

TEST_F(YambRawPeerTest, AWriteForTheWrongPlayerOrWithAValueTheDiceCannotGiveStops) {
  StartGame();
  HostRolls();
  const int cell = yamb_test::FirstWritableCell(g());
  ExpectStopFor(net::YambWriteMessage(Throw(2), cell, RightValue(cell)));
  EXPECT_EQ(g().gYambCellsWritten, 0);

  StartGame();
  EXPECT_FALSE(window().turns().stopped);
  HostRolls();
  ExpectStopFor(net::YambWriteMessage(Throw(1), cell, RightValue(cell) + 1));
  EXPECT_EQ(g().gYambCellsWritten, 0);
  // A stopped game takes no more moves and writes no statistics.
  raw.Send(net::YambRollMessage(Throw(1), kNoCell));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window().turns().stopped);
  EXPECT_FALSE(QFile::exists(shell::gDataPath + QString::fromStdString(StatisticsFileName(g().VariantIndex()))));
}

TEST_F(YambNetworkTest, UpnpTurnedOffInTheConfigurationStaysOffWithThePortChosenByHand) {
  const FreshDataFolder folder;
  main.show();  // the message boxes open over it
  frmYamb* window = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
  ASSERT_NE(window, nullptr);
  action("tpnp")->trigger();
  const auto said = shell_test::AnswerNextBox();
  window->SaveConfig();
  EXPECT_EQ(*said, QStringLiteral("Configuration file saved!"));
  for (int opened = 0; opened < 2; ++opened) {
    SCOPED_TRACE(opened);
    EXPECT_FALSE(action("tpnp")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("Check2")->isChecked()) << "the port box follows the stored setting";
    host.CloseGame();
    window = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
    ASSERT_NE(window, nullptr);
  }
}

}  // namespace

}  // namespace yamb
