/*
 * Drives several Yamb windows inside one test process, from opening them to the last written cell,
 * by triggering their own menu items, buttons and cells. A program set opens the windows first,
 * then connects them directly or over the game server, then starts the game from seat 0, the host,
 * and then plays turns; each step needs the one before it. Nothing runs in the background:
 * sockets, timers and the server's output advance while the shared wait pumps the event loop, so
 * each step ends by waiting for a state that the windows show.
 */
#include "yamb_window_net_harness.h"

#include "net/lobby_rules.h"
#include "shell/window/globals.h"
#include "support/net/game_server_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace yamb_test {

using yamb::frmYamb;
using yamb::YambGame;

// Each round sleeps until the next event rather than a fixed slice, so a message that crosses
// the sockets in several hops is not held up at each of them.
bool WaitFor(const std::function<bool()>& done, int deadlineMs) {
  const QDeadlineTimer deadline(deadlineMs, Qt::PreciseTimer);
  // An event at the deadline at the latest. A precise timer, since a coarse one may fire a
  // little early, and started again whenever it has fired: a round that began after it fired
  // before the deadline would otherwise sleep with nothing left to wake it.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  // The condition is tested before the deadline, so one that already holds succeeds at once, and
  // one that comes true in the last round still counts.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // The remaining time may have dropped to 0 since the check above; the timer then gets 1 ms.
    if (!wake.isActive()) wake.start(int(std::max<qint64>(deadline.remainingTime(), 1)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // processEvents leaves deferred deletions alone, so objects released with deleteLater would
    // pile up during a long wait unless they are sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

int FirstWritableCell(const YambGame& g) {
  for (int cell = 0; cell < yamb::kCells; ++cell)
    if (g.Writable(cell) && !g.Written(cell)) return cell;
  return yamb::kNoCell;
}

namespace {

// isHidden reports the button's own state, so the answer does not depend on whether its window is
// on the screen, as isVisible would.
bool RollShown(const frmYamb& window) { return !window.findChild<QWidget*>(QStringLiteral("cmdRollDices"))->isHidden(); }

void ClickOk(net::YambDirectPort& port) { port.panel().findChild<QPushButton*>(QStringLiteral("Command5"))->click(); }

// The set-up's player type, clicked until it reads `type`.
void ChooseType(net::YambDirectPort& port, QChar type) {
  auto* TPL = port.panel().findChild<QToolButton*>(QStringLiteral("TPL"));
  // One click at most: this relies on the button's next letter being the wanted one.
  if (TPL->text() != type) TPL->click();
}

// The dice, the throws of a turn, the columns and the rows in play.
bool SameTable(const YambGame& a, const YambGame& b) {
  return a.VariantIndex() == b.VariantIndex() && a.gYambColumnOn == b.gYambColumnOn && a.rowInPlay == b.rowInPlay;
}

// Every entry of the host's lobby names its player.
bool LobbyComplete(net::YambDirectPort& host, int players) {
  return host.listHosts().size() == players && !net::LobbyEntryWithoutName(host.listHosts());
}

}  // namespace

net::NetConfig GameServerConfig(const QString& listUrl) {
  net::NetConfig config = net_test::WithServerList(listUrl, 0.1);
  config.serverRearmMs = 30;
  config.serverPollUnitMs = 2000;
  return config;
}

// A server that does not start, or does not print two lines before the wait ends, leaves listUrl_
// empty, and running() then answers false.
GameServerProgram::GameServerProgram() {
  process_.start(QStringLiteral(GAME_SERVER_PROGRAM), {});
  if (!process_.waitForStarted()) return;
  // Its second line: "list URL for the GameServerList setting: <url>".
  QStringList lines;
  WaitFor([&] {
    while (process_.canReadLine()) lines << QString::fromLatin1(process_.readLine()).trimmed();
    return lines.size() >= 2;
  });
  if (lines.size() >= 2) listUrl_ = lines[1].section(QStringLiteral(": "), 1);
}

GameServerProgram::~GameServerProgram() {
  process_.terminate();
  // If the server is still running after five seconds, QProcess kills it when process_ is
  // destroyed.
  process_.waitForFinished(5000);
}

YambNetPrograms::YambNetPrograms(int count, unsigned seed) {
  for (int seat = 0; seat < count; ++seat) {
    // Each seat draws from its own repeatable sequence: seed 7 with three programs gives 7, 8 and
    // 9. The sources live on the heap because the windows keep plain pointers to them while the
    // vector grows.
    randoms_.push_back(std::make_unique<shell::RandomSource>(seed + unsigned(seat)));
    shell::gCurForm = QStringLiteral("frmYamb");
    auto window = std::make_unique<frmYamb>();
    window->setObjectName(QStringLiteral("frmYamb"));
    window->setRandom(randoms_.back().get());
    window->formLoad();
    window->turns().autoThrow = true;
    windows_.push_back(std::move(window));
  }
}

YambNetPrograms::~YambNetPrograms() {
  // All windows leave while all still exist, and one round of events follows. The members then go
  // in reverse order, windows before the random sources they point to.
  for (auto& window : windows_) window->exitGame();
  QCoreApplication::processEvents();
}

// The reference cast throws std::bad_cast if the port factory in place made another kind of port.
net::YambDirectPort& YambNetPrograms::port(int seat) const { return dynamic_cast<net::YambDirectPort&>(window(seat).port()); }

bool YambNetPrograms::ConnectDirect(const QStringList& names, const QString& types) {
  for (auto& window : windows_) window->findChild<QAction*>(QStringLiteral("pmod"))->trigger();
  // When `types` is given it needs a letter for every seat, since it is indexed directly; a
  // missing name merely becomes an empty one.
  for (int seat = 0; seat < count(); ++seat) ChooseType(port(seat), types.isEmpty() ? u'H' : types[seat]);
  net::YambDirectPort& host = port(0);
  host.panel().setHost(true);
  host.panel().setAutoPort(true);
  host.panel().setName(names.value(0));
  ClickOk(host);
  for (int seat = 1; seat < count(); ++seat) {
    if (!JoinDirect(seat, names.value(seat))) return false;
  }
  return WaitFor([&] {
    return LobbyComplete(host, count()) &&
           std::all_of(windows_.begin(), windows_.end(), [&](auto& w) { return w->port().kolikospojen() == count(); });
  });
}

bool YambNetPrograms::JoinDirect(int seat, const QString& name) {
  net::YambDirectPort& host = port(0);
  // Clients need the port the host really got, as it was chosen automatically; 0 means it is not
  // listening, and the join fails without a wait.
  const quint16 listening = host.Winsock1()[0].LocalPort();
  if (listening == 0) return false;
  // Counted before the click, so that the newcomer cannot already be included.
  const int before = host.kolikospojen();
  net::YambDirectPort& client = port(seat);
  client.panel().setHost(false);
  client.panel().setClientFields(QStringLiteral("127.0.0.1"), QString::number(listening));
  client.panel().setName(name);
  ClickOk(client);
  return WaitFor([&] { return host.kolikospojen() == before + 1; });
}

bool YambNetPrograms::JoinGameServer(QChar hostType) {
  ChooseType(port(0), hostType);
  for (auto& window : windows_) {
    // The item's number is one less than the number of players: three programs trigger brig2.
    window->findChild<QAction*>(QStringLiteral("brig%1").arg(count() - 1))->trigger();
    window->findChild<QAction*>(QStringLiteral("cgs2_0"))->trigger();
    // One at a time, so that the programs' player numbers follow their seats.
    const net::YambNetPort& joined = window->port();
    if (!WaitFor([&] { return joined.connection().ServerPlayer != 0; })) return false;
  }
  return WaitFor([&] {
    return LobbyComplete(port(0), count()) &&
           std::all_of(windows_.begin(), windows_.end(), [](auto& w) { return w->port().connection().AllJoined; });
  }) && port(0).connection().IsHost;
}

void YambNetPrograms::DefineTable(const std::vector<int>& columnClicks, const std::vector<int>& rowClicks) {
  for (int column : columnClicks) window(0).pok(column);
  for (int row : rowClicks) window(0).Opis(row);
}

bool YambNetPrograms::StartGame(int diceItem, const std::vector<SeatMove>& moves) {
  frmYamb& host = window(0);
  net::YambDirectPort& lobby = port(0);
  host.findChild<QAction*>(QStringLiteral("gata%1").arg(diceItem))->trigger();
  // Moves apply in order, so each position refers to the list as the earlier moves left it.
  for (const SeatMove& move : moves) {
    for (int position = 0; position < lobby.listHosts().size(); ++position) lobby.selectLobbyEntry(position, position == move.position);
    lobby.listHosts_MouseDown(2);
    lobby.setas_Click(move.seat);
  }
  auto* start = host.findChild<QPushButton*>(QStringLiteral("cmdServerAproves"));
  if (!start || !LobbyComplete(lobby, count())) {
    ADD_FAILURE() << "the host's lobby is not complete: " << Describe();
    return false;
  }
  start->click();
  const bool started = WaitFor([&] {
    // Marks the seats taken. With as many programs as seats, each in range and none taken twice,
    // every seat is held.
    std::vector<bool> seated(std::size_t(count()), false);
    for (const auto& w : windows_) {
      const yamb::YambTurns& turns = w->turns();
      if (turns.game.gYambPlayers != count() || turns.names != host.turns().names) return false;
      // The options follow the players as messages of their own: a player throws once the
      // table shows the host's, or the first turn is played on another table than the rest.
      if (!SameTable(turns.game, host.turns().game)) return false;
      if (w->port().panelShown(net::YambPanel::Network) || turns.myPlayer < 0 || turns.myPlayer >= count()) return false;
      // Each program's seat holds its own name.
      const std::string own = yamb::CleanPlayerName(w->port().playerName().toStdString(), {});
      if (turns.names[std::size_t(turns.myPlayer)] != own || seated[std::size_t(turns.myPlayer)]) return false;
      seated[std::size_t(turns.myPlayer)] = true;
    }
    return true;
  });
  EXPECT_TRUE(started) << Describe();
  return started;
}

void YambNetPrograms::Leave(int seat) {
  window(seat).exitGame();
  // Later programs move down one seat: after Leave(2) of four, the former seat 3 is seat 2. The
  // window goes before its random source, which it still points to.
  windows_.erase(windows_.begin() + seat);
  randoms_.erase(randoms_.begin() + seat);
}

bool YambNetPrograms::Settled() const {
  const int written = window(0).turns().game.gYambCellsWritten;
  return std::all_of(windows_.begin(), windows_.end(), [&](auto& w) {
    return !w->rolling() && w->turns().game.gYambCellsWritten == written;
  });
}

bool YambNetPrograms::AllOver() const {
  return std::all_of(windows_.begin(), windows_.end(), [](auto& w) { return w->turns().game.gameOver; });
}

void YambNetPrograms::Settle(frmYamb& window) const {
  WaitFor([&] { return !window.rolling(); });
}

frmYamb* YambNetPrograms::Thrower() {
  const auto shown = [&] {
    return std::count_if(windows_.begin(), windows_.end(), [](auto& w) { return RollShown(*w); });
  };
  // The last message of a turn may still be on its way to a program or two.
  WaitFor([&] { return Settled() && shown() == 1; });
  EXPECT_EQ(shown(), 1) << "the Roll button shows on one program only: " << Describe();
  if (shown() != 1) return nullptr;
  return std::find_if(windows_.begin(), windows_.end(), [](auto& w) { return RollShown(*w); })->get();
}

bool YambNetPrograms::PlayTurn() {
  frmYamb* w = Thrower();
  if (!w) return false;
  // Taken before the roll, because a computer player may write its cell before Settle returns.
  const int before = w->turns().game.gYambCellsWritten;
  w->cmdRollDices();
  Settle(*w);
  const YambGame& g = w->turns().game;
  if (!g.CurrentIsComputer() && !g.wroteThisTurn) {
    // On turns 0, 3, 6 and so on a person holds the first die and throws again, if a throw is
    // left, so held dice cross the network too.
    if (g.gYambThrow < g.throwsPerTurn && turns_ % 3 == 0) {
      w->Kocka(0);
      w->cmdRollDices();
      Settle(*w);
    }
    w->polje(FirstWritableCell(g), 1, true);
  }
  ++turns_;
  const bool done = WaitFor([&] { return Settled() && window(0).turns().game.gYambCellsWritten == before + 1; });
  EXPECT_TRUE(done) << Describe();
  return done;
}

std::string YambNetPrograms::Describe() const {
  std::string text = "turn " + std::to_string(turns_) + ":";
  for (const auto& w : windows_) {
    const YambGame& g = w->turns().game;
    // Reads like "[cells 4 throw 1 of player 2 Roll, 3 players, seat 1]". Players count from 1 and
    // seats from 0, so here the program's own player is throwing.
    text += QStringLiteral(" [cells %1 throw %2 of player %3%4%5%6%7,")
                .arg(g.gYambCellsWritten)
                .arg(g.gYambThrow)
                .arg(g.gYambCurPlayer)
                .arg(w->rolling() ? " rolling" : "")
                .arg(RollShown(*w) ? " Roll" : "")
                .arg(w->turns().stopped ? " stopped" : "")
                .arg(w->port().panelShown(net::YambPanel::Network) ? " panel" : "")
                .toStdString() +
            QStringLiteral(" %1 players, seat %2]").arg(g.gYambPlayers).arg(w->turns().myPlayer)
                .toStdString();
  }
  return text;
}

bool YambNetPrograms::PlayToEnd() {
  // The bound ends a game that never finishes. Doubling it also covers a game of three that two
  // programs play on: at most 3 * kCells turns are needed and 4 * kCells allowed.
  for (int turn = 0; turn < 2 * yamb::kCells * count() && !AllOver(); ++turn)
    if (!PlayTurn()) return false;
  return AllOver();
}

}  // namespace yamb_test
