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
  const QString& status() const { return status_; }
  // The port's sends go into the channels; the menu's clicks and the leave to the session.
  GameServerHooks Hooks();

  void ShowGameMsg(const QString& text) override;
  // The input box at the window's top-left corner.
  QString AskText(const QString& prompt, const QString& title) override;
  void SetStatus(const QString& text) override { status_ = text; }

 private:
  QWidget& window_;
  QString status_;
};

}  // namespace net
