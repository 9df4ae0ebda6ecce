/*
 * Joins one window to its session and channels: it passes their messages and questions to the
 * shell's boxes.
 */
#include "net/game_server_play.h"

#include "shell/media/xpbox.h"

#include <QWidget>

namespace net {

// window_ is bound last, after session and channels have been given this object.
GameServerPlay::GameServerPlay(ServerMenuKind kind, QWidget& window)
    : session(kind, *this), channels(session, *this), window_(window) {}

GameServerPlay::~GameServerPlay() = default;

GameServerHooks GameServerPlay::Hooks() {
  // These hooks capture this object and must not be called after it is gone.
  return {[this](const QString& text) { channels.QueueServerMessage(text); }, [this](int index) { session.cgs2(index); },
          [this] { session.WindowClosing(); }, [this] { return channels.notices(); }};
}

void GameServerPlay::ShowGameMsg(const QString& text) { shell::ShowGameMsg(text); }

QString GameServerPlay::AskText(const QString& prompt, const QString& title) {
  // The box takes its corner in twips.
  const QPoint corner = window_.mapToGlobal(QPoint(0, 0));
  // At 96 pixels per inch a pixel is 15 twips, so x 100 becomes 1500.
  return shell::InputBoxXP(prompt, title, corner.x() * 15, corner.y() * 15);
}

}  // namespace net
