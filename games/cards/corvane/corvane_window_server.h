#pragma once
// The card window on the game server: its session and channels, answering for the window.
// The port's sends while on the server go into the channels, and what the channels receive
// goes to the port's dispatchers, as from a socket.
#include "net/game_server_channels.h"

namespace corvane {

class frmCorvane;

class CorvaneServerSide final : public net::ServerChannelWindow {
 public:
  explicit CorvaneServerSide(frmCorvane& window);
  ~CorvaneServerSide() override;

  net::GameServerSession session;
  net::GameServerChannels channels;
  const QString& status() const { return status_; }

  void ShowGameMsg(const QString& text) override;
  void Beep() override;
  QString AskText(const QString& prompt, const QString& title) override;
  void SetStatus(const QString& text) override { status_ = text; }
  void ResetForNewGame(int connectionMode) override;
  QString PlayerName() const override;
  void SetPlayerName(const QString& name) override;
  void AddChatLine(const QString& text) override;
  void JoinedGameServer() override;
  void DeliverServerMessage(int source, const QString& message) override;
  void SetServerPlayer(bool host) override;
  bool IsServerPlayer() const override;
  void ShowChatBeside() override;

 private:
  frmCorvane& window_;
  QString status_;
};

}  // namespace corvane
