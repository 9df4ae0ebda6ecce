// The card host's four-player lobby: the list in seat order, moving and disconnecting its
// players, and the approval that tells every program its seat and the four seat entries.
#include "net/card_direct_port.h"
#include "net/card_net_side.h"
#include "net/lobby_panel.h"
#include "shell/media/xpbox.h"

namespace net {
void CardDirectPort::ShowGameMsg(const QString& text) { shell::ShowGameMsg(text); }

// On the four-player game server the player is known by index alone. In direct play the entry is
// found through the socket's handle, so an index whose socket is not loaded names nobody, though
// the panel is still refreshed.
void CardDirectPort::AddLobbyPlayer(int index, const QString& name) {
  if (connection().ServerMode == 2) {
    AddServerLobbyPlayer(listHosts_, index, name, playerName());
  } else if (Winsock1().IsLoaded(index)) {
    NameLobbyEntry(listHosts_, Winsock1()[index].SocketHandle(), name);
  }
  LobbyChanged();
}

void CardDirectPort::selectLobbyEntry(int position, bool selected) { listHosts_.select(position, selected); }

// The popup menu's items for the selection; the panel pops it up at the right button.
const LobbyMenuState& CardDirectPort::listHosts_MouseDown(int) {
  // One entry of the list is the host's own, so four entries mean three clients. Direct play
  // counts connected sockets instead, each true flag adding 1.
  int clients = listHosts_.size() - 1;
  std::optional<std::int32_t> own;
  if (Direct()) {
    clients = 0;
    for (int index = kCardFirstClient; index <= kCardLastClient; ++index) clients += connection().ClientConnected[index];
    // The handle of element 0, the listening socket, marks the host's own entry; on the game
    // server it stays empty.
    own = Winsock1()[0].SocketHandle();
  }
  lobbyMenu_ = LobbyMenuFor(listHosts_, LobbyGame::Card, clients, own);
  return lobbyMenu_;
}

void CardDirectPort::setas_Click(int seat) {
  SetLobbySeat(listHosts_, seat);
  // The menu was worked out for the seating before the move, so it is emptied until the next press
  // computes it again.
  lobbyMenu_ = {};
  LobbyChanged();
}

void CardDirectPort::menuDisconnect_Click() {
  const bool croatian = chatWindow().croatian;
  for (int index = kCardFirstClient; index <= kCardLastClient; ++index) {
    if (!connection().ClientConnected[index]) continue;
    // The list is in seat order, not socket order, so the entry must be looked up by handle; index
    // and position may differ.
    const int position = listHosts_.find(Winsock1()[index].SocketHandle());
    if (position < 0 || !listHosts_.entries()[std::size_t(position)].selected) continue;
    // This has to go out while the client still counts as connected, because SendToSocket4P sends
    // nothing to an unconnected element. The line below is also built before DropClient, as it
    // reads the entry's text from the list.
    SendToSocket4P(index, YouAreDisconnectedLine(playerName(), croatian));
    const QString line = DisconnectedLine(playerName(), listHosts_.entries()[std::size_t(position)].text, croatian);
    side().ReenableOptionMenus();
    DropClient(index);
    BroadcastMessage(line);
  }
  lobbyMenu_.disconnect = false;
  LobbyChanged();
}

bool CardDirectPort::cmdServerAproves_Click() {
  const bool croatian = chatWindow().croatian;
  // Until a seating comes back nothing is sent or stored, so a refusal leaves the panel open and
  // the approval can be tried again.
  const std::optional<LobbySeating> seating =
      ApproveCardSeating(listHosts_, side().ChosenGame(), Direct(), CountConnectedPlayers(), Winsock1()[0].SocketHandle());
  if (!seating) {
    ShowGameMsg(WaitForAllPlayersText(croatian));
    return false;
  }
  SeatSources(listHosts_, Direct(), LobbySeats(LobbyGame::Card), [this](std::int32_t handle) { return ElementOfHandle(handle); },
              sourceSeats());
  if (Direct()) setChatStatus({ConnectionStatus::Kind::AllConnected});
  if (seating->ownSeat >= 0) side().ownSeatFromPeer(seating->ownSeat);
  // SeatNames holds four strings, so the seating must not have more entries than that.
  for (std::size_t seat = 0; seat < seating->entries.size(); ++seat) connectionState().SeatNames[seat] = seating->entries[seat];
  for (const LobbyMessage& message : seating->messages) {
    if (!Direct()) {
      QueueServerMessage(message.text);
      continue;
    }
    const int index = ElementOfHandle(message.handle);
    // ElementOfHandle gives -1 for a handle with no loaded client, and the first test keeps that
    // from being used as an array index.
    if (index >= kCardFirstClient && Winsock1()[index].state() == kSocketConnected) SendToSocket4P(index, message.text);
  }
  if (Direct()) {
    const QString line = PlayingTogetherLine(playerName(), seating->entries, croatian);
    AddChatLine(line);
    BroadcastMessage(line);
  }
  // The window is told only after the seat sources, its own seat and the seat names are set, so it
  // can rely on them here.
  side().seatingApproved();
  showPanel(CardPanel::Seating, false);
  return true;
}

QString CardDirectPort::ClientName(int index) {
  return Winsock1().IsLoaded(index) ? LobbySenderName(listHosts_, Winsock1()[index].SocketHandle(), LobbyGame::Card) : QString();
}

QString CardDirectPort::NewcomerName(int index, const QString& name) {
  if (!Winsock1().IsLoaded(index)) return name;
  return DistinctLobbyName(listHosts_, Winsock1()[index].SocketHandle(), name, playerName(), LobbyGame::Card);
}

bool CardDirectPort::ClientIntroduced(int index) {
  return Winsock1().IsLoaded(index) && LobbyEntryIntroduced(listHosts_, Winsock1()[index].SocketHandle());
}

// Only client elements are searched, so the host's listening handle also gives -1.
int CardDirectPort::ElementOfHandle(std::int32_t handle) {
  SocketArray& star = Winsock1();
  for (int index = kCardFirstClient; index <= kCardLastClient; ++index) {
    if (star.IsLoaded(index) && star[index].SocketHandle() == handle) return index;
  }
  return -1;
}

void CardDirectPort::chatWindowChanged() {
  CardSocketPort::chatWindowChanged();
  // AddChatLine ends in this method too, so each new chat line also refreshes the lobby;
  // LobbyChanged must therefore not change the chat window, or the two would call each other
  // endlessly.
  LobbyChanged();
}

void CardDirectPort::LobbyChanged() {
  // The cast gives null until the lobby panel has been placed. Changes made before that are not
  // lost, since makeLobbyPanel loads the current language and entries.
  if (auto* panel = qobject_cast<LobbyPanel*>(panelWidget(CardPanel::Seating))) {
    panel->setCroatian(chatWindow().croatian);
    panel->showEntries(listHosts_);
  }
}

QWidget* CardDirectPort::makeLobbyPanel(QWidget* parent) {
  auto* panel = new LobbyPanel(LobbyGame::Card, parent);
  // events_ is the context object of these connections, so they end with this port even if the
  // panel, which belongs to its parent, lives longer.
  QObject::connect(panel, &LobbyPanel::entrySelected, &events_,
                   [this](int position, bool selected) { selectLobbyEntry(position, selected); });
  QObject::connect(panel, &LobbyPanel::listPressed, &events_, [this, panel](int button, const QPoint& where) {
    const LobbyMenuState& menu = listHosts_MouseDown(button);
    if (button == 2) panel->popUp(menu, where);
  });
  QObject::connect(panel, &LobbyPanel::setAsClicked, &events_, [this](int seat) { setas_Click(seat); });
  QObject::connect(panel, &LobbyPanel::disconnectClicked, &events_, [this] { menuDisconnect_Click(); });
  QObject::connect(panel, &LobbyPanel::approveClicked, &events_, [this] { cmdServerAproves_Click(); });
  panel->setCroatian(chatWindow().croatian);
  panel->showEntries(listHosts_);
  return panel;
}

}  // namespace net
