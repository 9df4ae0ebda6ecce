#pragma once
// What every window on the game server shares: its session and channels, the messages and
// input boxes over the window, the status, and the hooks its port sends through.
#include "net/game_server_channels.h"
#include "net/game_server_hooks.h"

class QWidget;

namespace net {

class GameServerPlay : public ServerChannelWindow {
 public:
  GameServerPlay(ServerMenuKind kind, QWidget& window);
  ~GameServerPlay() override;

  GameServerSession session;
  GameServerChannels channels;
  const ConnectionStatus& status() const { return status_; }
  // The port's sends go into the channels; the menu's clicks and the leave to the session.
  GameServerHooks Hooks();

  void ShowGameMsg(const QString& text) override;
  // The input box at the window's top-left corner.
  QString AskText(const QString& prompt, const QString& title) override;
  // Kept, and shown in the window's status line by ShowStatus.
  void SetStatus(const ConnectionStatus& status) final {
    status_ = status;
    ShowStatus(status);
  }

 protected:
  virtual void ShowStatus(const ConnectionStatus& /*status*/) {}

 private:
  QWidget& window_;
  ConnectionStatus status_;
};

}  // namespace net
