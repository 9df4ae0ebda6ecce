// The Yamb lobby: the players listed in the order of play, the texts and panels around the
// list for the mode and role, moving and disconnecting a player, and the host's start, which
// sends every program the players and the table options.
#include "net/lobby_panel.h"
#include "net/yamb_direct_port.h"
#include "net/yamb_lobby_panels.h"
#include "net/yamb_net_side.h"
#include "shell/media/xpbox.h"

namespace net {
namespace {

// The approval hands the window this many entries whatever the number of players, and
// LobbyEntryArrived on the receiving side counts five before it applies a lobby, so the two
// numbers must change together.
constexpr int kSeats = 5;

// The enumerators are the row numbers of kLobbyTexts: a new text needs its enumerator and its row
// at the same place in both.
enum class LobbyText { DirectHost, ServerHost, Client };
struct LobbyTextRow {
  const char* english;
  const char* croatian;
};
// The server host's texts take the player count for %1.
constexpr LobbyTextRow kLobbyTexts[] = {
    {"Set all the options and define the players.", "Postavite sve opcije i definirajte igrače."},
    {"You have defined %1 players in options on Game Server.", "Definirali ste %1 igrača u opcijama na Game Serveru."},
    {"Waiting for the server approval.", "Čekanje na serverovo odobrenje."},
};

QString LobbyTextOf(LobbyText text, bool croatian) {
  const LobbyTextRow& row = kLobbyTexts[static_cast<int>(text)];
  return QString::fromUtf8(croatian ? row.croatian : row.english);
}

}  // namespace

void YambDirectPort::ShowGameMsg(const QString& text) { shell::ShowGameMsg(text); }

// On the game server the entry goes in by its source number, along with this program's own entry,
// made of one type letter and the name. In direct play the text is put on the entry with that
// socket's handle, and an unloaded socket changes nothing in the list.
void YambDirectPort::AddLobbyPlayer(int source, const QString& text) {
  if (!Direct()) {
    AddServerLobbyPlayer(listHosts_, source, text, side().PlayerTypeLetter().left(1) + playerName());
  } else if (Winsock1().IsLoaded(source)) {
    NameLobbyEntry(listHosts_, Winsock1()[source].SocketHandle(), text);
  }
  LobbyChanged();
}

void YambDirectPort::ShowLobbyTexts() {
  const bool server = !Direct();
  const bool host = connection().IsHost;
  const bool croatian = CroatianTexts();
  if (host) {
    lobbyText_ = server ? LobbyTextOf(LobbyText::ServerHost, croatian).arg(side().PlayerCount())
                        : LobbyTextOf(LobbyText::DirectHost, croatian);
  } else {
    lobbyText_ = LobbyTextOf(LobbyText::Client, croatian);
    // A direct client loses its roll button while it waits; the host and the game server's
    // programs keep theirs as they are.
    if (!server) side().HideRollButton();
  }
  panel_->showLobbyText(lobbyText_, server);
  // Exactly one of the two panels is left shown here, the lobby once everyone has joined and the
  // waiting panel before that.
  if (server) {
    const bool others = connection().AllJoined;
    showPanel(YambPanel::Network, others);
    showPanel(YambPanel::Waiting, !others);
  }
  side().SizeWindowForNetPanel(true);
  // Only the host gets the frame with the list. The flag must be set before LobbyChanged, which
  // puts it on the widget.
  lobbyFrameShown_ = host;
  LobbyChanged();
}

// A new game on the game server begins with an empty lobby behind the waiting panel.
void YambDirectPort::ShowGameServerPanel() {
  if (Direct()) return;
  listHosts_.clear();
  // Cleared here so that the host's first approval in the new game greets once more.
  hostGreeted_ = false;
  showPanel(YambPanel::Network, false);
  // With everyone already joined neither panel is left shown, and ThrowsTaken then lets rolls and
  // writes through.
  showPanel(YambPanel::Waiting, !connection().AllJoined);
  side().SizeWindowForNetPanel(true);
  side().DirectRoleChosen(connection().IsHost);
  LobbyChanged();
}

void YambDirectPort::selectLobbyEntry(int position, bool selected) { listHosts_.select(position, selected); }

// Works the menu out anew at each press, since the selection and the connections may have changed.
// The returned reference is to lobbyMenu_, so a later press, a move or a disconnection changes
// what the caller holds.
const LobbyMenuState& YambDirectPort::listHosts_MouseDown(int) {
  const bool direct = Direct();
  // The game server has no client sockets to count, so the entries less one stand in: five entries
  // give 4.
  const int clients = direct ? connection().ConnectedClients : listHosts_.size() - 1;
  std::optional<std::int32_t> own;
  if (direct) own = Winsock1()[0].SocketHandle();
  lobbyMenu_ = LobbyMenuFor(listHosts_, LobbyGame::Yamb, clients, own);
  return lobbyMenu_;
}

void YambDirectPort::setas_Click(int seat) {
  SetLobbySeat(listHosts_, seat);
  // The menu was worked out for the old order, so it is emptied until the next press fills it
  // again.
  lobbyMenu_ = {};
  LobbyChanged();
}

// Drops every selected client in direct play; on the game server the loop ends at once. The host's
// own entry is never dropped, as only the client sockets are gone through.
void YambDirectPort::menuDisconnect_Click() {
  const bool croatian = CroatianTexts();
  for (int index = kYambFirstClient; index <= kYambLastClient && Direct(); ++index) {
    if (!ClientConnected(index)) continue;
    // Looked up for each client by its handle, not remembered, so the position is right even if
    // the previous drop changed the list.
    const int position = listHosts_.find(Winsock1()[index].SocketHandle());
    if (position < 0 || !listHosts_.entries()[std::size_t(position)].selected) continue;
    // The line needs the entry's text, so it is made before DropClient. The farewell too must go
    // out while the socket is still open.
    const QString line = DisconnectedLine(playerName(), listHosts_.entries()[std::size_t(position)].text, croatian);
    SendToClient(index, YouAreDisconnectedLine(playerName(), croatian));
    DropClient(index);
    AddChatLine(line);
    // Sent after the drop, so that it is the remaining clients who are told.
    BroadcastMessage(line);
  }
  lobbyMenu_.disconnect = false;
  LobbyChanged();
}

// Starts the game from the lobby, or returns false with a message and nothing else changed when
// ApproveYambSeating gives no seating. The order matters: sources get their seats, the entries go
// out, the host's own window takes the same entries, and the options follow last.
bool YambDirectPort::cmdServerApproves_Click() {
  const bool direct = Direct();
  // In direct play this is the count on the status line, which falls back to 1 when it shows none;
  // on the game server it is the window's own player count.
  const int players = direct ? kolikospojen() : side().PlayerCount();
  const std::optional<LobbySeating> seating =
      ApproveYambSeating(listHosts_, direct, players, Winsock1()[0].SocketHandle());
  if (!seating) {
    ShowGameMsg(WaitForAllPlayersText(CroatianTexts()));
    return false;
  }
  SeatSources(listHosts_, direct, players, [this](std::int32_t handle) { return ElementOfHandle(handle); },
              sourceSeats());
  ForgetRefusedMoves();
  for (const LobbyMessage& message : seating->messages) {
    // The game server takes each message once, through the first client's channel. In direct play
    // a message goes to the client with its handle, and one whose handle matches no connected
    // client is not sent.
    if (!direct) {
      SendToClient(kYambFirstClient, message.text);
    } else if (const int index = ElementOfHandle(message.handle); index >= kYambFirstClient) {
      SendToClient(index, message.text);
    }
  }
  for (int index = 0; index < kSeats; ++index) {
    // The host's seat travels with entry 0 alone and the others carry kNoSeat, as in
    // LobbyEntryArrived, where a program takes a seat only from its own entry.
    side().lobbyEntryFromPeer(index == 0 ? seating->ownSeat : kNoSeat, index, players,
                              seating->entries[std::size_t(index)]);
  }
  // Read before the steps below change the window, but sent after them: the others get the options
  // as they stood at the click.
  const QString options = side().OptionsCommand();
  // The index counts from zero, so 4 players give 3; the receiving programs do the same with the
  // count they read.
  side().brig_Click(players - 1);
  side().ApplyLobbyPlayers();
  side().UpdatePlayerMenus();
  if (!side().TestModeWhileGameRuns()) side().UpdateRankingList();
  if (!options.isEmpty()) {
    if (!direct) SendToClient(kYambFirstClient, options);
    for (int index = kYambFirstClient; index <= kYambLastClient && direct; ++index) {
      if (ClientConnected(index)) SendToClient(index, options);
    }
  }
  side().LobbyApproved(seating->ownSeat);
  showPanel(YambPanel::Network, false);
  // The host may approve more than once, but greets only the first time after ShowGameServerPanel.
  // The clients keep greeted_ for the same purpose.
  if (!direct && !hostGreeted_) {
    hostGreeted_ = true;
    PlayGreeting();
    AddChatLine(ChatPrefix(1) + QStringLiteral("* Play."));
  }
  return true;
}

QString YambDirectPort::ClientName(int index) {
  return Winsock1().IsLoaded(index) ? LobbySenderName(listHosts_, Winsock1()[index].SocketHandle(), LobbyGame::Yamb) : QString();
}

// Without a loaded socket there is no handle to compare entries by, so the name stays as typed.
// The host's own name is passed along because it too may be the one already taken.
QString YambDirectPort::NewcomerName(int index, const QString& name) {
  if (!Winsock1().IsLoaded(index)) return name;
  return DistinctLobbyName(listHosts_, Winsock1()[index].SocketHandle(), name, playerName(), LobbyGame::Yamb);
}

bool YambDirectPort::ClientIntroduced(int index) {
  return Winsock1().IsLoaded(index) && LobbyEntryIntroduced(listHosts_, Winsock1()[index].SocketHandle());
}

// Finds the connected client socket with this handle. Socket 0 is not searched, and -1 lies below
// kYambFirstClient, which is how the approval knows to send nothing.
int YambDirectPort::ElementOfHandle(std::int32_t handle) {
  for (int index = kYambFirstClient; index <= kYambLastClient; ++index) {
    if (ClientConnected(index) && Winsock1()[index].SocketHandle() == handle) return index;
  }
  return -1;
}

void YambDirectPort::LanguageChosen(bool croatian) {
  panel_->setCroatian(croatian);
  ShowTypeTip();
  LobbyChanged();
}

// Brings the panels up to date with the list, the language and the frame flag, so whatever changes
// one of these calls it afterwards. A panel not yet placed casts to null and is passed over;
// makePanel gives it the same state later.
void YambDirectPort::LobbyChanged() {
  if (auto* waiting = qobject_cast<YambWaitingPicture*>(panelWidget(YambPanel::Waiting))) {
    waiting->setCroatian(CroatianTexts());
  }
  auto* picture = qobject_cast<YambLobbyPicture*>(panelWidget(YambPanel::Network));
  if (!picture) return;
  picture->lobby()->setCroatian(CroatianTexts());
  picture->lobby()->showEntries(listHosts_);
  picture->lobby()->setVisible(lobbyFrameShown_);
}

// Returns nullptr for the other kinds, for which placePanel sets a plain widget.
QWidget* YambDirectPort::makePanel(YambPanel kind, QWidget* parent) {
  if (kind == YambPanel::Waiting) {
    auto* waiting = new YambWaitingPicture(parent);
    waiting->setCroatian(CroatianTexts());
    return waiting;
  }
  if (kind != YambPanel::Network) return nullptr;
  auto* picture = new YambLobbyPicture(parent);
  picture->setConnectionPanel(panel_.get());
  LobbyPanel* lobby = picture->lobby();
  // With events_ as the context object, Qt ends these connections when events_ is destroyed, so no
  // lambda uses the port after that.
  QObject::connect(lobby, &LobbyPanel::entrySelected, &events_,
                   [this](int position, bool selected) { selectLobbyEntry(position, selected); });
  // Each press refreshes lobbyMenu_, but only button 2 opens the menu.
  QObject::connect(lobby, &LobbyPanel::listPressed, &events_, [this, lobby](int button, const QPoint& where) {
    const LobbyMenuState& menu = listHosts_MouseDown(button);
    if (button == 2) lobby->popUp(menu, where);
  });
  QObject::connect(lobby, &LobbyPanel::setAsClicked, &events_, [this](int seat) { setas_Click(seat); });
  QObject::connect(lobby, &LobbyPanel::disconnectClicked, &events_, [this] { menuDisconnect_Click(); });
  QObject::connect(lobby, &LobbyPanel::approveClicked, &events_, [this] { cmdServerApproves_Click(); });
  // Players may have entered before the panel was made, so it starts from the current state.
  lobby->setCroatian(CroatianTexts());
  lobby->showEntries(listHosts_);
  lobby->setVisible(lobbyFrameShown_);
  return picture;
}

}  // namespace net
