#pragma once
// The card window on the game server: what the session and channels ask of the window.
// The port's sends while on the server go into the channels, and what the channels receive
// goes to the port's dispatchers, as from a socket.
#include "net/game_server_play.h"

namespace corvane {

class frmCorvane;

class CorvaneServerSide final : public net::GameServerPlay {
 public:
  explicit CorvaneServerSide(frmCorvane& window);
  ~CorvaneServerSide() override;
  void Beep() override;
  void ResetForNewGame(int connectionMode) override;
  QString PlayerName() const override;
  void SetPlayerName(const QString& name) override;
  void AddChatLine(const QString& text) override;
  void JoinedGameServer() override;
  void DeliverServerMessage(int source, const QString& message) override;
  void SetServerPlayer(bool host) override;
  bool IsServerPlayer() const override;
  void ShowChatBeside() override;
  void SetOthersPresent(bool present) override;
  void PlayGreeting() override;

 protected:
  void ShowStatus(const net::ConnectionStatus& status) override;

 private:
  frmCorvane& window_;
};

}  // namespace corvane
