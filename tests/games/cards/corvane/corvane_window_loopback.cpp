/*
 * Drives several card windows in one process and one thread, so nothing moves on a socket unless
 * somebody runs the event loop. A Match puts its own port factory in place, opens the players,
 * links them and then goes round the seats, letting each make one click and running the events in
 * between. Progress is read from the windows' tables and widgets. The waits are bounded, and most
 * steps answer with a bool or an assertion result, so a caller must check one step before it takes
 * the next. Raw sockets and a server process can stand in for the other end of a link.
 */
#include "corvane_window_loopback.h"

#include "corvane_tables_agree.h"
#include "corvane_window_title.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "net/card_direct_port.h"
#include "net/connection_panel.h"
#include "net/lobby_panel.h"
#include "shell/window/globals.h"
#include "support/net/game_server_fixture.h"
#include "support/window_test.h"

#include <QAction>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QCheckBox>

#include <algorithm>

namespace corvane_loopback {
namespace {

// Row numbers in the "pm" list, handed to choose(), not player counts.
constexpr int kTwoPlayerMode = 1;
constexpr int kFourPlayerMode = 2;
// How long a hand may go without any click before it counts as stalled; meanwhile the
// event loop carries the messages in flight.
constexpr int kIdleMs = 30000;

// Handles what is already pending, for about 5 ms at most, and does not wait for more to come. It
// follows each seat's click, so that the messages sent by one seat can reach the others before
// they act.
void Settle() { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); }

}  // namespace

// Finds the game by its title and keeps the window only if it really is a frmCorvane; otherwise
// window stays null. connectDirect() and joinServer() test for that, but the accessors and
// chooseVariant() use the pointer as it is.
Player::Player() {
  host.OpenGame(shell_test::PositionOfTitle(corvane_test::kTitle));
  window = dynamic_cast<frmCorvane*>(host.current());
  if (!window) return;
  window->pace = 0;
  // Never painted: four windows drawing every frame would cost far more than their play.
  main.resize(1200, 800);
}

// The body runs while host and main are both alive; afterwards the members go in reverse order,
// host before the widget it was built on. The flag is process-wide, so leaving it set would reach
// the windows of the remaining seats.
Player::~Player() {
  if (window) host.CloseGame();
  shell::gShellClosing = false;  // the other windows of the process play on
}

// Noted before the base class acts on it, so a command that stops the game is still in the list
// that playHand() prints. Tag and fields are joined with nothing between them, and tests search
// for exactly that text.
void WatchedPort::RunPeerCommand2P(const net::FoundCommand& command) {
  received.append("2P " + QLatin1String(command.tag) + command.fields);
  CardDirectPort::RunPeerCommand2P(command);
}

// The source number is part of the entry, as in "4P(1) :sys078983", so a test can tell who sent a
// command.
void WatchedPort::RunPeerCommand4P(int source, const net::FoundCommand& command) {
  received.append("4P(" + QString::number(source) + ") " + QLatin1String(command.tag) + command.fields);
  CardDirectPort::RunPeerCommand4P(source, command);
}

// The unchecked cast holds because Match installs a factory that makes WatchedPort objects before
// it creates its first Player. A Player made without that factory would have a port of another
// type here.
WatchedPort& Player::port() const { return static_cast<WatchedPort&>(window->port()); }

// Shown as the window left it (the main window itself is never put on the screen).
bool Player::shown(const char* name) const {
  // isVisible() would be false for every child, because the main window is never shown; isHidden()
  // tells only whether the widget itself was hidden. A name that is not found counts as not shown.
  const QWidget* widget = child(name);
  return widget && !widget->isHidden();
}

// Only a button the player can see and use: a hidden Continue is not pressed mid-hand.
void Player::press(const char* button) const {
  // Does nothing, and reports nothing, when the button is missing, hidden or disabled. Callers can
  // therefore press on every seat without asking first, but must watch the table or the widgets to
  // learn whether it worked.
  auto* found = child<QPushButton>(button);
  if (found && !found->isHidden() && found->isEnabled()) found->click();
}

// Clicks the middle of a row, taking rows as 24 pixels high from the top of the list: index 2
// gives y = 2 * 24 + 12 = 60. A list that is scrolled or has another row height would get the
// wrong row.
void Player::choose(const char* list, int index) const {
  auto* l = child<corvane::ctrl_ListObject>(list);
  shell_test::Click(l, QPoint(l->width() / 2, index * 24 + 12));
}

// Every game but Briscola uses the second prefix, so variant 1 of Tressette triggers "op222_1".
// The action must exist, as the result of the search is not tested.
void Player::chooseVariant(CardGame game, int variant) const {
  const char* group = game == CardGame::Briscola ? "op111_" : "op222_";
  window->findChild<QAction*>(group + QString::number(variant))->trigger();
}

// Makes at most one click per call and reads the table afresh each time, since a click can change
// everything. The cut, the trump and the pick-up are tried before a card. Continue is not pressed
// here: doing so would start the next hand before playHand() could see that this one had ended.
bool Player::act() {
  CardTable& t = table();
  if (t.StoppedByPeer || t.MatchOver) return false;
  if (shown("picSplit")) {
    press("cmdSplit");
    return true;
  }
  // Takes the first suit whose button is enabled. With none enabled it goes on to the checks
  // below.
  if (t.TrumpPanelShown) {
    for (int suit = 0; suit < 4; ++suit) {
      if (!t.TrumpButtonsEnabled[static_cast<std::size_t>(suit)]) continue;
      press(QStringLiteral("cmdTrump%1").arg(suit).toLatin1().constData());
      return true;
    }
  }
  if (shown("cmdNext")) {
    press("cmdNext");
    return true;
  }
  // Slots are tried from 0 upwards and the first playable card wins, so the same deal gives the
  // same play on each run. Empty slots and hidden card widgets are passed over.
  if (t.PlayerMayPlay) {
    // Only two-player Briscola is limited to four slots; with four players Briscola scans ten,
    // like the other games.
    const bool briscola = t.Game == CardGame::Briscola && t.Mode == corvane::PlayerMode::TwoPlayers;
    const int slotCount = briscola ? 4 : 10;
    for (int slot = 0; slot < slotCount; ++slot) {
      if (!corvane::IsCard(t.Hands[static_cast<std::size_t>(slot)])) continue;
      // Briscola lets any card be played, so the table is asked about following suit only in the
      // other games.
      if (t.Game != CardGame::Briscola && !t.CardAllowedAt(0, slot)) continue;
      QWidget* card = child(QStringLiteral("Drzim%1").arg(slot).toLatin1().constData());
      if (!card || card->isHidden()) continue;
      // The card's own click, as a press on its surface raises it on the screen.
      QMetaObject::invokeMethod(card, "Click");
      return true;
    }
  }
  return false;
}

// Packs the step flags into digits to keep a stalled hand on one line. With Continue2P and
// ReadyForCut2P at 1 and the rest at 0 it reads "local 1100/0000": the two-player steps before the
// slash, the four-player ones after it, in the order continue, ready, cut pressed, cut applied.
std::string Player::describe() const {
  const CardTable& t = table();
  std::string text = "tricks " + std::to_string(t.TricksDone) + ", on table " + std::to_string(t.TableCount);
  const std::pair<const char*, bool> marks[] = {
      {"may play", t.PlayerMayPlay}, {"trick waits", t.TrickWaiting}, {"no game", t.NoGameRunning},
      {"stop", t.StopRequested},     {"cut", t.AwaitingCut},          {"trump panel", t.TrumpPanelShown},
      {"over", t.MatchOver},         {"stopped", t.StoppedByPeer}};
  for (const auto& [name, set] : marks) {
    if (set) text += std::string(", ") + name;
  }
  const net::CardStepFlags& f = window->port().stepFlags();
  text += ", local " + std::to_string(f.local.Continue2P) + std::to_string(f.local.ReadyForCut2P) +
          std::to_string(f.local.CutPressed2P) + std::to_string(f.local.CutApplied2P) + "/" +
          std::to_string(f.local.Continue4P) + std::to_string(f.local.ReadyForCut4P) +
          std::to_string(f.local.CutPressed4P) + std::to_string(f.local.CutApplied4P);
  text += ", peer " + std::to_string(f.peer.GameAndVersion) + std::to_string(f.peer.DeckReceived) +
          std::to_string(f.peer.PeerReadyForCut) + std::to_string(f.peer.CutReceived) +
          std::to_string(f.peer.DealDone) + " first " + std::to_string(f.peer.WhoGoesFirst);
  for (const char* widget : {"cmdCont", "cmdNext", "picSplit", "lblWait"}) {
    if (shown(widget)) text += std::string(", ") + widget;
  }
  return text;
}

// Takes only the first window that connects; a later connection is left pending. The accepted
// socket belongs to server_, so socket_ is never deleted here.
RawPeer::RawPeer() {
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    if (!socket_) attach(server_.nextPendingConnection());
  });
}

// The reader is attached before connecting, so the window's first text is not missed. The wait
// blocks this thread, yet it can succeed, because the system completes the connection for a
// listening socket before the window gets round to accepting it.
bool RawPeer::connectTo(int port) {
  attach(&own_);
  own_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  return own_.waitForConnected(5000);
}

// With no port given the system picks a free one, so parallel runs do not collide. 0 means that
// listening failed.
int RawPeer::listen() { return server_.listen(QHostAddress::LocalHost) ? server_.serverPort() : 0; }

void RawPeer::attach(QTcpSocket* socket) {
  socket_ = socket;
  QObject::connect(socket, &QTcpSocket::readyRead, [this] {
    const QByteArray got = socket_->readAll();
    heard_ += got;
    // Rules look at this read alone, not at all of heard_, or every later read would set off the
    // old answers again. Several rules may match one read; their replies go out in the order the
    // rules were added, each once.
    for (const Rule& rule : rules_) {
      if (got.contains(rule.heard)) socket_->write(rule.reply);
    }
  });
}

// Text written before there is a link is dropped, not kept for later.
void RawPeer::write(const QByteArray& text) {
  if (socket_) socket_->write(text);
}

ServerProcess::ServerProcess() {
  process_.setProgram(QStringLiteral(GAME_SERVER_PROGRAM));
  process_.start();
  // On a failed start listUrl_ stays empty, which is what tests check before they go on.
  if (!process_.waitForStarted(10000)) return;
  QByteArray printed;
  const QDeadlineTimer deadline(10000);
  // Output may come in pieces, so it is gathered until the line has appeared or ten seconds are
  // up. The address is then cut out up to the end of its line, and trimmed() takes off a carriage
  // return.
  while (!deadline.hasExpired() && !printed.contains("list URL")) {
    if (process_.waitForReadyRead(200)) printed += process_.readAllStandardOutput();
  }
  const qsizetype at = printed.indexOf("http://127.0.0.1:");
  if (at >= 0) listUrl_ = QString::fromLatin1(printed.mid(at, printed.indexOf('\n', at) - at)).trimmed();
}

// Asks first and forces after five seconds, since a console program may ignore terminate() on
// Windows. The last wait lets the process end before its QProcess is destroyed.
ServerProcess::~ServerProcess() {
  process_.terminate();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(5000);
}

// The order matters: the net configuration is a member declared before the seats, so it is in
// force before any window opens and outlasts them all. The factory is process-wide and has to be
// set before the first Player, whose port() relies on it.
Match::Match(int players, const QString& serverList)
    : netConfig_(serverList.isEmpty() ? shell_test::LoopbackNetConfig() : net_test::WithServerList(serverList, 0.1)) {
  net::SetCardNetPortFactory([](net::CardNetSide& side) { return std::make_unique<WatchedPort>(side); });
  for (int seat = 0; seat < players; ++seat) seats_.push_back(std::make_unique<Player>());
}

Match::~Match() {
  // The clients go first, so that the host sees no quit lines while it closes.
  while (!seats_.empty()) seats_.pop_back();
  net::SetCardNetPortFactory({});
}

// Tests the condition before it runs any events, so one that already holds returns at once. The
// condition is called again each round and may itself click, as leadToRawPeer() makes use of.
bool Match::waitFor(const std::function<bool()>& condition, int ms) {
  const QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

bool Match::connectDirect(CardGame game) {
  const bool four = players() == 4;
  Player& host = (*this)[0];
  for (int seat = 0; seat < players(); ++seat) {
    Player& p = (*this)[seat];
    if (!p.window) return false;
    p.choose("Karticke", static_cast<int>(game));
    p.choose("pm", four ? kFourPlayerMode : kTwoPlayerMode);
    // Only seat 0 is marked as host, and the mark is set before Start opens the connection panel.
    p.child<QCheckBox>("Check1")->setChecked(seat == 0);
    p.press("cmdStart");
  }
  net::ConnectionPanel& hostPanel = host.port().panel();
  hostPanel.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
  // Four-player hosts listen on the first of an array of sockets, two-player hosts on a single
  // one. The port is read from the socket once it is above 0 and then given to the clients.
  net::Socket& listener = four ? host.port().Winsock1()[0] : host.port().Winsock();
  if (!waitFor([&] { return listener.LocalPort() > 0; })) return false;
  const QString port = QString::number(listener.LocalPort());
  for (int seat = 1; seat < players(); ++seat) {
    Player& client = (*this)[seat];
    net::ConnectionPanel& panel = client.port().panel();
    panel.setClientFields(QStringLiteral("127.0.0.1"), port);
    panel.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    // With four players the clients join one at a time, so that their seats follow their order
    // here. The host counts itself: after seat 1 has joined the count is 2, after seat 3 it is 4.
    if (four && !waitFor([&] { return host.port().CountConnectedPlayers() == seat + 1; })) return false;
  }
  if (four) {
    return approveSeats() && waitFor([&] {
             return all([](const Player& p) {
               return p.port().AllPlayersConnected() && p.shown("cmdCont") && !p.shown("picIsland");
             });
           });
  }
  // A second after the link is made, each side shows Continue.
  return waitFor([&] {
    return all([](const Player& p) {
      return p.port().connection().PeerSocketConnected && !p.shown("picIsland") && p.shown("cmdCont");
    });
  });
}

// Needs Start pressed on the host beforehand, since the start screen must be gone. It serves the
// direct link, the game server and a new game after a hand was broken off.
bool Match::approveSeats() {
  Player& host = (*this)[0];
  net::CardDirectPort& port = host.port();
  // Every player has introduced itself and the host's lobby shows them, as its player sees
  // it: with the start screen gone, which would cover it.
  const bool listed = waitFor([&] {
    const net::LobbyHosts& lobby = port.listHosts();
    return port.panelShown(net::CardPanel::Seating) && !host.shown("picIsland") && lobby.size() == 4 &&
           !net::LobbyEntryWithoutName(lobby);
  });
  auto* lobby = host.window->findChild<net::LobbyPanel*>();
  if (!listed || !lobby) return false;
  lobby->approveButton()->click();
  // Read straight after the click with no events run between: an accepted approval has closed the
  // panel by then, while a refused one leaves it up.
  return !port.panelShown(net::CardPanel::Seating);
}

// The seat stays in the list, so players() and the seat numbers do not change; callers have to
// leave the closed seat out themselves.
void Match::close(int seat) { seats_[static_cast<std::size_t>(seat)]->window->close(); }

bool Match::playIntoHand(int tricks) {
  for (int seat = players() - 1; seat >= 0; --seat) (*this)[seat].press("cmdCont");
  QDeadlineTimer idle(kIdleMs);
  while (!idle.hasExpired()) {
    const CardTable& host = (*this)[0].table();
    // Stops with the host to move, so the hand is open and the next card is the host's own when a
    // test steps in.
    if (host.TricksDone >= tricks && host.TricksDone < 40 && host.PlayerMayPlay) return true;
    bool moved = false;
    for (const auto& seat : seats_) {
      // The |= calls act() even when moved is already true; a short-circuiting || would let only
      // the first seat with a click act in each round.
      moved |= seat->act();
      Settle();
    }
    // The limit is on idleness, not on the hand: every click starts the 30 seconds anew, so a long
    // hand never fails for its length.
    if (moved) idle.setRemainingTime(kIdleMs);
    else QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return false;
}

bool Match::joinServer(CardGame game) {
  const bool four = players() == 4;
  for (int seat = 0; seat < players(); ++seat) {
    Player& p = (*this)[seat];
    if (!p.window) return false;
    p.choose("Karticke", static_cast<int>(game));
    p.window->findChild<QAction*>(four ? QStringLiteral("cgs2_4") : QStringLiteral("cgs2_0"))->trigger();
    // Each window must be in before the next one asks, as seat 0 has to come first to be the host.
    if (!waitFor([&] { return p.port().connection().JoinedGameServer; })) return false;
  }
  if (!waitFor([&] { return all([](const Player& p) { return p.port().connection().GameServerGameStarted; }); })) return false;
  for (int seat = 0; seat < players(); ++seat) {
    Player& p = (*this)[seat];
    if (p.shown("picIsland")) p.press("cmdStart");
  }
  if (four && !approveSeats()) return false;
  // On the game server Continue shows once all have joined; the seats come with the approval.
  const auto seated = [four](const Player& p) {
    const auto& names = p.port().connection().SeatNames;
    return !four || std::none_of(names.begin(), names.end(), [](const QString& name) { return name.isEmpty(); });
  };
  return waitFor([&] { return all([&](const Player& p) { return seated(p) && !p.shown("picIsland") && p.shown("cmdCont"); }); });
}

// The rules are set before the peer connects, because they act only on reads that come later. The
// first answer sends back the game's number and protocol version 4. No rule plays a card, so the
// hand halts once the host has led.
bool Match::hostRawPeer(CardGame game, RawPeer& peer) {
  // A client's answers to its host's steps: its Continue, its readiness for the cut once the
  // deck is in, and its deal once the cut is.
  peer.answer(":sysGOR2D2", ":sysGOR2D2#" + QByteArray::number(static_cast<int>(game)) + "!4|");
  peer.answer(":sysKR67", ":sys78012|");
  peer.answer(":sys800", ":sysKGMZ89|");
  peer.answer(":sys80140", ":sysKGMZ89|");
  Player& host = (*this)[0];
  host.choose("Karticke", static_cast<int>(game));
  host.choose("pm", kTwoPlayerMode);
  host.child<QCheckBox>("Check1")->setChecked(true);
  host.press("cmdStart");
  host.port().panel().findChild<QPushButton*>(QStringLiteral("Command5"))->click();
  if (!waitFor([&] { return host.port().Winsock().LocalPort() > 0; })) return false;
  if (!peer.connectTo(host.port().Winsock().LocalPort())) return false;
  peer.write("Raw:* connected|");
  return waitFor([&] { return !host.shown("picIsland") && host.shown("cmdCont"); });
}

bool Match::leadToRawPeer(const RawPeer& peer) {
  Player& host = (*this)[0];
  host.press("cmdCont");
  // The wait clicks for the host in each round, since no other loop plays here. It ends on a stop
  // as well as on the lead, so the stop is tested once more afterwards to turn that case into
  // false.
  return waitFor([&] {
    host.act();
    return peer.heard().contains(":sys6372") || host.table().StoppedByPeer;
  }) && !host.table().StoppedByPeer;
}

bool Match::joinRawHost(CardGame game, RawPeer& peer) {
  Player& client = (*this)[0];
  // The peer listens first, because its port has to go into the client's panel.
  const int port = peer.listen();
  if (port <= 0) return false;
  client.choose("Karticke", static_cast<int>(game));
  client.choose("pm", kTwoPlayerMode);
  client.child<QCheckBox>("Check1")->setChecked(false);
  client.press("cmdStart");
  net::ConnectionPanel& panel = client.port().panel();
  panel.setClientFields(QStringLiteral("127.0.0.1"), QString::number(port));
  panel.findChild<QPushButton*>(QStringLiteral("Command5"))->click();
  // Writing has to wait for the accepted socket, as write() drops text without one.
  if (!waitFor([&] { return peer.connected(); })) return false;
  peer.write("Raw:* connected|");
  return waitFor([&] { return !client.shown("picIsland") && client.shown("cmdCont"); });
}

bool Match::anyStopped() const {
  for (const auto& seat : seats_) {
    if (seat->table().StoppedByPeer) return true;
  }
  return false;
}

bool Match::all(const std::function<bool(const Player&)>& holds) const {
  for (const auto& seat : seats_) {
    if (!holds(*seat)) return false;
  }
  return true;
}

::testing::AssertionResult Match::playHand() {
  // Clients press before the host, so they are ready when its first step reaches them.
  for (int seat = players() - 1; seat >= 0; --seat) (*this)[seat].press("cmdCont");
  QDeadlineTimer idle(kIdleMs);
  while (!idle.hasExpired()) {
    Settle();
    // A stop counts as success here, so a caller that expects a whole hand must also test
    // anyStopped().
    if (anyStopped()) return ::testing::AssertionSuccess();
    // All tables must show the end in the same round; one that gets there early waits for the
    // others' messages.
    const bool ended = all([](const Player& p) {
      return p.table().MatchOver || (p.shown("cmdCont") && !p.table().PlayerMayPlay);
    });
    if (ended) return ::testing::AssertionSuccess();
    bool moved = false;
    for (const auto& seat : seats_) {
      moved |= seat->act();
      Settle();
    }
    if (moved) {
      idle.setRemainingTime(kIdleMs);
    } else {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
  }
  auto failure = ::testing::AssertionFailure() << "the hand stalled:";
  for (int seat = 0; seat < players(); ++seat) {
    failure << "\n  seat " << seat << ": " << (*this)[seat].describe() << "\n    got "
            << (*this)[seat].port().received.join(" ").toStdString();
  }
  return failure;
}

::testing::AssertionResult Match::playMatch(int handLimit) {
  for (int hand = 0; hand < handLimit; ++hand) {
    // The tables are compared before the end is looked for, so the last hand is checked too. With
    // hands left to play, the next playHand() presses Continue.
    if (auto played = playHand(); !played) return played << " (hand " << hand << ")";
    if (auto agree = TablesAgree(*this); !agree) return agree << " (hand " << hand << ")";
    if (anyStopped() || all([](const Player& p) { return p.table().MatchOver; })) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no end after " << handLimit << " hands";
}

::testing::AssertionResult TablesAgree(const Match& m) {
  // Comparing each seat with seat 0 is enough, since tables that all equal the first equal one
  // another. With a single window there is nothing to compare and the result is success.
  const CardTable& first = m[0].table();
  for (int seat = 1; seat < m.players(); ++seat) {
    const CardTable& other = m[seat].table();
    if (auto same = corvane_test::SameScoresAndTricks(first, other, seat); !same) return same;
    // The deck is compared as it stands, in order, because it does not depend on the side a player
    // sees the table from.
    if (other.DeckOrder != first.DeckOrder) return ::testing::AssertionFailure() << "seat " << seat << " dealt another deck";
    if (other.MatchOver != first.MatchOver || other.GameOverShown != first.GameOverShown) {
      return ::testing::AssertionFailure() << "seat " << seat << " ends the match otherwise";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace corvane_loopback
