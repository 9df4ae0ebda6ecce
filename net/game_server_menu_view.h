#pragma once
// The Game Server menu as a window shows it: one item per entry of the session's menu model,
// named "cgs2_<index>", its checks and enabled states read again whenever the menu opens and
// after each click.
class QMenu;

namespace net {

class GameServerSession;

void FillGameServerMenu(QMenu* menu, GameServerSession& session);

}  // namespace net
