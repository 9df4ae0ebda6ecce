/*
 * Turns requests from the game server session and its channels into changes of the window's turns
 * and calls on its network port. It keeps no copy of that state: the port is fetched from the
 * window on each call, and the flags for being host and for the others being present are read back
 * from the port's connection. The port can be missing, so methods other than AttachPort test for
 * it first.
 */
#include "games/yamb/yamb/yamb_window_server.h"

#include "games/yamb/yamb/yamb_window.h"
#include "shell/media/pack_sounds.h"

#include <algorithm>

namespace yamb {

YambServerSide::YambServerSide(frmYamb& window)
    : GameServerPlay(net::ServerMenuKind::Yamb, window), window_(window) {}

YambServerSide::~YambServerSide() {
  // Empty hooks replace those set by AttachPort, so the port keeps no calls into this object once
  // it is destroyed.
  if (port()) port()->attachGameServer({});
}

net::YambNetPort* YambServerSide::port() const { return window_.port_.get(); }

void YambServerSide::AttachPort() {
  // There is no null test here, so the window must have made its port before calling this.
  port()->attachGameServer(Hooks());
}

void YambServerSide::Beep() { shell::BeepIfSound(); }

void YambServerSide::ResetForNewGame(int connectionMode) {
  channels.Stop();
  if (port()) port()->setGameServerState(connectionMode != 0, false, false);
  // Zero means no server connection, but the game still counts as network play if the window's own
  // network choice is checked. The flag is set before the window resets.
  window_.turns_.networkPlay = connectionMode != 0 || window_.NetworkPlayChecked();
  window_.ResetForNewGame();
  if (connectionMode != 0 && port()) port()->ShowGameServerPanel();
}

QString YambServerSide::PlayerName() const { return port() ? port()->playerName() : QString(); }

void YambServerSide::SetPlayerName(const QString& name) {
  if (port()) port()->setPlayerName(name);
}

bool YambServerSide::TestModeRunning() const { return window_.testRounds > 1; }

bool YambServerSide::AnyScoreColumn() const {
  const auto& on = window_.turns_.game.columnChoice;
  return std::any_of(on.begin(), on.end(), [](bool column) { return column; });
}

int YambServerSide::PlayerCount() const { return window_.turns_.game.gYambPlayers; }

void YambServerSide::AddChatLine(const QString& text) {
  if (port()) port()->AddChatLine(text);
}

void YambServerSide::JoinedGameServer() {
  if (port()) {
    // Player number 1 is the host. The others count as absent until SetOthersPresent says
    // otherwise.
    port()->setGameServerState(true, false, session.join().playerNumber == 1);
    port()->setServerPlayerNumber(session.join().playerNumber);
  }
  // The server counts players from 1 and the turns from 0, so player number 3 becomes myPlayer 2.
  // The join is completed only after the port and the turns hold the number.
  window_.turns_.myPlayer = session.join().playerNumber - 1;
  channels.CompleteJoin();
}

void YambServerSide::DeliverServerMessage(int source, const QString& message) {
  if (port()) port()->DeliverServerMessage(source, message);
}

void YambServerSide::SetServerPlayer(bool host) {
  // The port takes all its state flags in one call, so the one not being changed is read back and
  // passed on. SetOthersPresent does the same for the host flag.
  if (port()) port()->setGameServerState(true, port()->connection().AllJoined, host);
}

bool YambServerSide::IsServerPlayer() const { return port() && port()->connection().IsHost; }

void YambServerSide::SetOthersPresent(bool present) {
  if (port()) port()->setGameServerState(true, present, port()->connection().IsHost);
}

void YambServerSide::ShowStatus(const net::ConnectionStatus& status) {
  if (port()) port()->setStatus(status);
}

// The host's lobby once the others are there, and its choices as the host's.
void YambServerSide::ShowLobby() {
  if (port()) port()->ShowLobbyTexts();
  window_.DirectRoleChosen(IsServerPlayer());
}

}  // namespace yamb
