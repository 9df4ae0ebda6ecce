#pragma once
// How a port reaches the game-server play of its window: the channels take the messages the
// port sends while the window plays on the server, and the menu's clicks and the leave go to
// the window's session. A port with no hooks sends nothing to the server.
#include <QString>

#include <functional>

namespace net {

struct GameServerHooks {
  std::function<void(const QString&)> queue;  // a whole message, ending with "|"
  std::function<void(int)> click;             // an item of the Game Server menu
  std::function<void()> leave;
  std::function<int()> notices;               // the server's game-over notices since the join
};

}  // namespace net
