#pragma once
// The Yamb window on the game server: what the session and channels ask of the window.
// The port's sends while on the server go into the channels, and what the channels receive
// goes to the port's dispatcher, as from a socket.
#include "net/game_server_play.h"

namespace net {
class YambNetPort;
}

namespace yamb {

class frmYamb;

class YambServerSide final : public net::GameServerPlay {
 public:
  explicit YambServerSide(frmYamb& window);
  ~YambServerSide() override;

  // The window's port is made at load; the server play reaches it from then on.
  void AttachPort();

  void Beep() override;
  void ResetForNewGame(int connectionMode) override;
  QString PlayerName() const override;
  void SetPlayerName(const QString& name) override;
  bool TestModeRunning() const override;
  bool AnyScoreColumn() const override;
  int PlayerCount() const override;
  void AddChatLine(const QString& text) override;
  void JoinedGameServer() override;
  void DeliverServerMessage(int source, const QString& message) override;
  void SetServerPlayer(bool host) override;
  bool IsServerPlayer() const override;
  void SetOthersPresent(bool present) override;
  void ShowLobby() override;

 protected:
  void ShowStatus(const net::ConnectionStatus& status) override;

 private:
  net::YambNetPort* port() const;
  frmYamb& window_;
};

}  // namespace yamb
