/*
 * Implements the window interface that a game-server session and its channels call back into, and
 * keeps what they report in public fields for a test to read. Both hold this object as their
 * window, and the channels also work on the session. Two overrides pass control back: a reset
 * stops the channels, and a joined server lets them complete the join.
 */
#pragma once
// A program's side of a game-server game for tests: its session and channels, noting what
// the window is told and every message delivered ("source:message").
#include "net/game_server_channels.h"

#include <QStringList>

namespace net_test {

class ChannelSide : public net::ServerChannelWindow {
 public:
  // Both members receive *this while the object is still being built, so what they may use must
  // already exist.
  explicit ChannelSide(net::ServerMenuKind kind, int players = 2) : players_(players), session(kind, *this), channels(session, *this) {}

  void ShowGameMsg(const QString& text) override { messages << text; }
  void Beep() override {}
  // Answers at once without a dialog, so a test never waits for a user.
  QString AskText(const QString&, const QString&) override { return "Ana"; }
  void SetStatus(const net::ConnectionStatus& shown) override { status = net::ConnectionStatusText(shown, false); }
  void ResetForNewGame(int) override { channels.Stop(); }
  QString PlayerName() const override { return name; }
  void SetPlayerName(const QString& text) override { name = text; }
  int PlayerCount() const override { return players_; }
  void AddChatLine(const QString& text) override { chat << text; }
  void JoinedGameServer() override { channels.CompleteJoin(); }
  void DeliverServerMessage(int source, const QString& message) override {
    delivered << QString::number(source) + ":" + message;
  }
  void PlayGreeting() override { ++greetings; }
  void SetServerPlayer(bool host) override { serverPlayer = host; }
  bool IsServerPlayer() const override { return serverPlayer; }
  void ShowLobby() override { ++lobbies; }
  void SetOthersPresent(bool present) override { othersPresent = present; }

  int players_;
  QStringList messages, chat, delivered;
  QString status, name = "Ana";
  int greetings = 0, lobbies = 0;
  bool serverPlayer = false, othersPresent = false;
  // Keep these two last and in this order: channels is built on session, and the fields above,
  // which the overrides write, are built before both and destroyed after both.
  net::GameServerSession session;
  net::GameServerChannels channels;
};

}  // namespace net_test
