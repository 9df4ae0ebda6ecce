/*
 * Two constant tables give each menu its rows, and the constructor copies index and caption from
 * them into items_, which also holds the checked and enabled states that change later. actionAt
 * goes back to the table for the game and request, so the index is what ties an item to its row.
 * Check and SetOnServer change independent states: one moves the check mark, the other swaps which
 * items can be clicked.
 */
#include "net/game_server_menu.h"

#include <algorithm>

namespace net {
namespace {

// A row without a game is a separator or the disconnect item; its action is only filler, since
// actionAt stops at the missing game.
struct ItemRow {
  int index;
  const char* caption;
  std::optional<ServerGame> game;
  ServerAction action;
};

// Index 8 must stay equal to what disconnectIndex returns for the card menu.
const ItemRow kCardItems[] = {
    {0, "Connect to Game Server for 2 players", ServerGame::Card2P, ServerAction::Public},
    {1, "Create a game for you and friend (beta)", ServerGame::Card2P, ServerAction::Create},
    {2, "Join the game of your friend", ServerGame::Card2P, ServerAction::Join},
    {3, "-", std::nullopt, ServerAction::Public},
    {4, "Autoconnect", ServerGame::Card4P, ServerAction::Public},
    {5, "Create game", ServerGame::Card4P, ServerAction::Create},
    {6, "Join the game", ServerGame::Card4P, ServerAction::Join},
    {7, "-", std::nullopt, ServerAction::Public},
    {8, "Disconnect from Game Server", std::nullopt, ServerAction::Public},
};

// Index 4 must match disconnectIndex too, and the session recognises a Yamb menu by that value.
const ItemRow kYambItems[] = {
    {0, "Automatic", ServerGame::Yamb, ServerAction::Public},
    {1, "Create", ServerGame::Yamb, ServerAction::Create},
    {2, "Join", ServerGame::Yamb, ServerAction::Join},
    {3, "-", std::nullopt, ServerAction::Public},
    {4, "Disc", std::nullopt, ServerAction::Public},
};

template <std::size_t N>
const ItemRow* Row(const ItemRow (&rows)[N], int index) {
  for (const ItemRow& row : rows) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

const ItemRow* RowOf(ServerMenuKind kind, int index) {
  return kind == ServerMenuKind::Card ? Row(kCardItems, index) : Row(kYambItems, index);
}

}  // namespace

GameServerMenu::GameServerMenu(ServerMenuKind kind) : kind_(kind) {
  auto fill = [this](const auto& rows) {
    for (const ItemRow& row : rows) items_.push_back({row.index, QString::fromLatin1(row.caption), false, true});
  };
  if (kind == ServerMenuKind::Card) {
    fill(kCardItems);
  } else {
    fill(kYambItems);
  }
  // Every item was filled in as enabled; this disables the disconnect item until a connection
  // starts.
  SetOnServer(false);
}

const ServerMenuItem* GameServerMenu::item(int index) const {
  const auto it = std::find_if(items_.begin(), items_.end(), [&](const ServerMenuItem& i) { return i.index == index; });
  return it == items_.end() ? nullptr : &*it;
}

ServerMenuItem* GameServerMenu::find(int index) { return const_cast<ServerMenuItem*>(item(index)); }

bool GameServerMenu::isSeparator(int index) const {
  const ServerMenuItem* found = item(index);
  return found && found->caption == u"-";
}

std::optional<ServerMenuAction> GameServerMenu::actionAt(int index) const {
  const ItemRow* row = RowOf(kind_, index);
  // Unknown indexes, separators and the disconnect item all end here.
  if (!row || !row->game) return std::nullopt;
  return ServerMenuAction{*row->game, row->action};
}

std::optional<int> GameServerMenu::checkedAction() const {
  for (const ServerMenuItem& i : items_) {
    // A checked disconnect item does not count, so after a disconnect the result is empty.
    if (i.checked && actionAt(i.index)) return i.index;
  }
  return std::nullopt;
}

void GameServerMenu::Check(int index) {
  for (ServerMenuItem& i : items_) {
    // An index that matches no item, or a separator's, leaves everything unchecked.
    if (i.caption != u"-") i.checked = i.index == index;
  }
}

void GameServerMenu::SetOnServer(bool onServer) {
  for (ServerMenuItem& i : items_) {
    if (i.caption == u"-") continue;
    i.enabled = i.index == disconnectIndex() ? onServer : !onServer;
  }
}

}  // namespace net
