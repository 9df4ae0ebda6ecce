/*
 * Connects the card table to the running program by passing its requests on to the shell and to
 * the network port. The port is a plain pointer that may be null: queries then answer 0 or false
 * and sends do nothing, so a table without a network runs through the same calls. Texts arrive as
 * UTF-8 and become QString at this border.
 */
#include "games/cards/corvane/corvane_table_window_host.h"

#include "net/card_net_port.h"
#include "shell/window/waits.h"

#include <QString>

namespace corvane {

void ProgramTableHost::DoEventsIfInput() { shell::DoEventsIfInput(); }

double ProgramTableHost::ShuffleTimerMicroseconds() {
  // The timer is stopped before it is read, so each reading closes the interval opened by
  // StartShuffleTimer. The argument 1000000 scales it to microseconds, and a timer with no result
  // gives 0.0.
  shuffleTimer_.StopTimer();
  return shuffleTimer_.TimeElapsed(1000000).value_or(0.0);
}

int ProgramTableHost::ServerMode() const { return port_ ? port_->connection().ServerMode : 0; }

bool ProgramTableHost::PeerSocketConnected() const { return port_ && port_->connection().PeerSocketConnected; }

void ProgramTableHost::SendToPeer2P(const std::string& text) {
  if (port_) port_->SendToPeer2P(QString::fromStdString(text));
}

void ProgramTableHost::BroadcastMessage(const std::string& text) {
  if (port_) port_->BroadcastMessage(QString::fromStdString(text));
}

void ProgramTableHost::QueueServerMessage(const std::string& text) {
  if (port_) port_->QueueServerMessage(QString::fromStdString(text));
}

void ProgramTableHost::AnnounceLine(const std::string& afterName) {
  if (port_) port_->AnnounceLine(port_->playerName() + QString::fromStdString(afterName));
}

void ProgramTableHost::GameStoppedByPeer(const std::string& message) {
  if (!port_) return;
  // The announcement goes to the four-player seats; the two-player peer takes a chat line.
  // Either reads under the player's name, before the message's own ":".
  if (port_->Connected2P()) port_->nawi(QString::fromStdString(" " + message));
  else AnnounceLine(": " + message);
}

void ProgramTableHost::StepGateCut2P() {
  if (port_) port_->StepGateCut2P();
}

void ProgramTableHost::StepGateCut4P() {
  if (port_) port_->StepGateCut4P();
}

void ProgramTableHost::StepGateApplyCut2P() {
  if (port_) port_->StepGateApplyCut2P();
}

void ProgramTableHost::StepGateApplyCut4P() {
  if (port_) port_->StepGateApplyCut4P();
}

void ProgramTableHost::StepGateFirstTrick2P() {
  if (port_) port_->StepGateFirstTrick2P();
}

void ProgramTableHost::StepGateFirstTrick4P() {
  if (port_) port_->StepGateFirstTrick4P();
}

}  // namespace corvane
