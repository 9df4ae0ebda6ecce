#include "games/cards/corvane/corvane_window_server.h"

#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"
#include "shell/core/effects.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"

#include <QTimer>

namespace corvane {
namespace {

// The player-mode list's entries of the two server games.
constexpr int kTwoPlayerMode = 1;
constexpr int kFourPlayerMode = 2;
// The other player's "* Play" on the game server.
constexpr int kGreetingSound = shell::SND_HELLO;

}  // namespace

CorvaneServerSide::CorvaneServerSide(frmCorvane& window)
    : GameServerPlay(net::ServerMenuKind::Card, window), window_(window) {
  window_.port().attachGameServer(Hooks());
}

CorvaneServerSide::~CorvaneServerSide() { window_.port().attachGameServer({}); }

void CorvaneServerSide::Beep() { window_.Beep(); }

void CorvaneServerSide::ResetForNewGame(int connectionMode) {
  channels.Stop();
  const bool wasOnServer = window_.port().connection().ServerMode != 0;
  window_.port().setGameServerState(connectionMode, false, false);
  if (connectionMode != 0) window_.pm->setChosen(connectionMode == 1 ? kTwoPlayerMode : kFourPlayerMode);
  if (wasOnServer && connectionMode == 0) return window_.leftGameServer();
  window_.ResetForNewGame();
}

QString CorvaneServerSide::PlayerName() const { return window_.playerName_; }

void CorvaneServerSide::SetPlayerName(const QString& name) {
  window_.playerName_ = name;
  window_.port().setPlayerName(name);
}

void CorvaneServerSide::AddChatLine(const QString& text) { window_.port().AddChatLine(text); }

void CorvaneServerSide::JoinedGameServer() {
  const net::CardConnection& c = window_.port().connection();
  const bool host = session.join().playerNumber == 1;
  window_.port().setGameServerState(c.ServerMode, true, host);
  window_.port().setServerPlayerNumber(session.join().playerNumber);
  window_.setHostMark(host);
  channels.CompleteJoin();
}

void CorvaneServerSide::DeliverServerMessage(int source, const QString& message) {
  window_.port().DeliverServerMessage(source, message);
}

void CorvaneServerSide::SetServerPlayer(bool host) {
  const net::CardConnection& c = window_.port().connection();
  window_.port().setGameServerState(c.ServerMode, c.JoinedGameServer, host);
  window_.setHostMark(host);
}

bool CorvaneServerSide::IsServerPlayer() const { return window_.port().connection().IsHost; }

// Placed as well as shown: the main window grows to hold it beside the table.
void CorvaneServerSide::ShowChatBeside() {
  window_.port().showChatWindow();
  window_.centerForms();
}

void CorvaneServerSide::SetOthersPresent(bool present) { window_.port().setOthersPresent(present); }

// From the event loop, as a peer's dispatch never yields: the sound waits for the messages
// that came with the other player's "* Play". The players meet at the start screen, where
// no hand runs yet, so the greeting does not wait for one as the table's sounds do.
void CorvaneServerSide::PlayGreeting() {
  QTimer::singleShot(0, &window_, [] {
    if (shell::gSoundOn) shell::PlayPackSound(kGreetingSound, false);
  });
}

void CorvaneServerSide::ShowStatus(const net::ConnectionStatus& status) { window_.port().setChatStatus(status); }

}  // namespace corvane
