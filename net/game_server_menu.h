#pragma once
// The Game Server menu of the card window and the Yamb window as a model: its items with their
// indexes, which is checked and which are enabled, and what each item asks of the server. The
// windows show it and send its clicks to the game-server session.
#include "net/game_server_list.h"
#include "net/game_server_request.h"

#include <QString>

#include <optional>
#include <vector>

namespace net {

enum class ServerMenuKind { Card, Yamb };

struct ServerMenuItem {
  int index = 0;
  QString caption;  // "-" for a separator
  bool checked = false;
  bool enabled = true;
};

// What an action item asks: the game it plays and its request.
struct ServerMenuAction {
  ServerGame game;
  ServerAction action;
};

class GameServerMenu {
 public:
  explicit GameServerMenu(ServerMenuKind kind);

  const std::vector<ServerMenuItem>& items() const { return items_; }
  const ServerMenuItem* item(int index) const;
  int disconnectIndex() const { return kind_ == ServerMenuKind::Card ? 8 : 4; }
  bool isSeparator(int index) const;
  std::optional<ServerMenuAction> actionAt(int index) const;
  // The checked action item, if any.
  std::optional<int> checkedAction() const;

  // Unchecks every item and checks this one.
  void Check(int index);
  // On the server the action items are disabled and the disconnect item enabled; off it the
  // other way round. Separators stay as they are.
  void SetOnServer(bool onServer);

 private:
  ServerMenuItem* find(int index);
  ServerMenuKind kind_;
  std::vector<ServerMenuItem> items_;
};

}  // namespace net
