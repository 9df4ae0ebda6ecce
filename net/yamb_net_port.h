#pragma once
// The Yamb window's one way to the network: its sender and the write message, the cleaning
// of typed texts, the connection counts, the chat box, the network panel and leaving the
// network. The window touches no socket, no status label and no widget of the network play.
//
// The senders' rules live here, once for every transport; a transport (the network layer,
// or the tests' fake) moves the texts and fills in the connection. This base class is the
// port of a window with no network: it sends nothing and counts only its own program.
#include "net/connection_status.h"
#include "net/game_server_hooks.h"
#include "net/net_panels.h"
#include "net/peer_commands.h"
#include "net/peer_framing.h"
#include "net/peer_texts.h"
#include "net/port_factory.h"
#include "net/source_names.h"
#include "net/source_seats.h"
#include "net/yamb_commands.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class QWidget;

namespace net {

class YambNetSide;
class ChatView;

// How the network reaches the Yamb window; set by the transport.
struct YambConnection {
  int netMode = 0;                 // 0 local or direct play, 2 game server
  bool IsHost = false;             // "This computer is the server" (player 1 on the game server)
  bool AllJoined = false;          // game server: every player has joined
  int ConnectedClients = 0;        // direct play: the connected sockets 1 to 4 (a client's 1 leads to its host)
  int ServerPlayer = 0;            // game server: this program's player number, 0 before the join
  ConnectionStatus status;         // the status line: the host's count, "n connected"
};

enum class YambPanel {
  Network,  // the direct-network panel with the lobby (Picture5)
  Chat,     // the chat box
  Waiting,  // the game server's waiting panel (Picture8), where the network panel goes
};

class YambNetPort {
 public:
  explicit YambNetPort(YambNetSide& side);
  virtual ~YambNetPort();
  YambNetPort(const YambNetPort&) = delete;
  YambNetPort& operator=(const YambNetPort&) = delete;

  // A game message to every peer: in direct play on the connections, on the game server
  // into its queue. The host adds "|" to a text that is not one of the game's messages.
  // No sender yields to input; a failed send is ignored.
  void BroadcastMessage(const QString& text);
  // In network play ("Network play" checked, or the game server), the current player's
  // write of that cell with its written value.
  void SendWriteMessage(int cell);
  QString izb(const QString& text, int lowestCode) const { return net::izb(text, lowestCode); }

  const YambConnection& connection() const { return connection_; }
  // Game server: 5 once everyone has joined, else 1. Direct: 1 and the connected clients.
  int CountConnectedPlayers() const;
  // 1 to 5. Game server as above; direct: the count of the status line, 1 when it shows none.
  int kolikospojen() const;
  void setStatus(const ConnectionStatus& status);

  // The chat box: the text and a blank line after it; it keeps its last kChatLineCap lines.
  virtual void AddChatLine(const QString& text);
  const QStringList& chatLines() const { return chatLines_; }
  // The text as this player's chat line, to the others and in the own chat behind "[] ";
  // nothing while no other player is there to read it.
  void SendChatText(const QString& text);
  // Send under the chat's input box with what it holds: true when the box is to be emptied.
  // An empty text (or the placeholder) only beeps; "quit" on the game server leaves it, and
  // the direct host's text ending in "quit" closes its clients.
  bool cmdSend_Click(const QString& typed);
  // The chat box's texts (and a transport's own panels): English or Croatian.
  void setChatLanguage(bool croatian);
  // The chat box, once placed (tests and screenshots look at it).
  ChatView* chatView() const;
  // Shows the direct-network panel while "Network play" is checked, sizing the window to it.
  virtual void ShowDirectNetPanel();
  virtual void ShowLobbyTexts() {}
  // The host's lobby frame (Frame10), where the players wait to be seated, is on screen.
  virtual bool LobbyFrameShown() const { return false; }
  // A game-server action was chosen: the waiting panel in place of the lobby until the
  // others are there.
  virtual void ShowGameServerPanel() {}
  // A player in the lobby: its seat and its type letter with its name.
  virtual void AddLobbyPlayer(int /*seat*/, const QString& /*entry*/) {}
  // The name in the chat box (Chater) as typed; it travels cleaned (CleanPeerName). A direct
  // client takes the name its host lists it under: from the host's greeting of it, and for
  // certain from its own lobby entry at the start.
  void setPlayerName(const QString& name) { playerName_ = CleanPeerName(name); }
  const QString& playerName() const { return playerName_; }
  // The window closes: quit lines, leaving the game server, the sockets closed.
  virtual void QuitNetworkOnUnload() {}
  // The window's game-server play: set by the window; the state follows its session.
  void attachGameServer(GameServerHooks hooks) { serverHooks_ = std::move(hooks); }
  void setGameServerState(bool onServer, bool allJoined, bool host);
  // A new join: the names the players of the last game joined with are forgotten.
  void setServerPlayerNumber(int number) {
    connection_.ServerPlayer = number;
    joinedNames_.clear();
  }
  // A message relayed by the game server from the player at `source` (the host is 0).
  virtual void DeliverServerMessage(int /*source*/, const QString& /*message*/) {}
  // The "Game Server" menu's item 4 disconnects from the game server.
  virtual void cgs2(int index) {
    if (serverHooks_.click) serverHooks_.click(index);
  }
  virtual void LeaveGameServer() {
    if (serverHooks_.leave) serverHooks_.leave();
  }
  virtual void DropClient(int /*index*/) {}
  // New game and the host's start: the direct host counts the moves it refuses a client
  // within one game, so that a roll that crossed the host's New game counts against nobody.
  virtual void ForgetRefusedMoves() {}
  // The direct host tells its clients how many are connected.
  virtual void BroadcastConnectedCount() {}
  virtual void RemovePortMappingNat() {}
  virtual void CleanOldPortMappings() {}
  // "Try UPnP port mapping": its mark, and a click on it (which also sets the own port's
  // automatic choice).
  virtual void setTryUpnp(bool /*tried*/) {}
  virtual void tpnp_Click(bool checked) { setTryUpnp(checked); }

  // Which seat each source holds: the direct host's clients once it started the game, on
  // the game server every player number from the host's lobby.
  SourceSeats& sourceSeats() { return sourceSeats_; }

  void placePanel(YambPanel panel, QWidget* parent, const QRect& rect);
  void showPanel(YambPanel panel, bool shown);
  bool panelShown(YambPanel panel) const;

 protected:
  // A command a peer sent, found in a part from `source`: its fields read and checked, then
  // the Yamb side's steps run. A command that does not read whole is ignored.
  void RunYambCommand(int source, const FoundCommand& command);
  // A connection to another program is open (the host's clients, a client's host).
  virtual bool LinkedToPeers() const { return CountConnectedPlayers() > 1; }
  // What stands before a line from that source in the chat ("[address] ").
  virtual QString ChatPrefix(int /*source*/) const { return {}; }
  virtual bool CroatianTexts() const { return false; }
  // The game-server client's greeting once the lobby is complete: pack sound 14.
  virtual void PlayGreeting();
  // The name under which the direct host lists and greets the client at `source` that
  // introduced itself so.
  virtual QString NewcomerName(int /*source*/, const QString& name) { return name; }

  YambNetSide& side() const { return side_; }
  // Rolls and writes belong to a game here: neither the lobby nor the waiting panel is shown.
  bool ThrowsTaken() const { return !panelShown(YambPanel::Network) && !panelShown(YambPanel::Waiting); }
  YambConnection& connectionState() { return connection_; }
  // Game server: the name each player joined with.
  SourceNames& joinedNames() { return joinedNames_; }
  // The transport: to the peers in direct play, into the game server's queue.
  virtual void sendToPeers(const QString& /*text*/) {}
  virtual void sendToGameServer(const QString& text) {
    if (serverHooks_.queue) serverHooks_.queue(text);
  }
  // One client socket (1 to 4): a chat line to it, and the direct host's socket closed.
  virtual void sendChatToClient(int /*index*/, const QString& /*text*/) {}
  virtual void closeClientSocket(int /*index*/) {}
  // The window's language, for the panels of a transport.
  virtual void LanguageChosen(bool /*croatian*/) {}
  // The widget of a panel at its first placement; nullptr for an empty stand-in.
  virtual QWidget* makePanel(YambPanel /*panel*/, QWidget* /*parent*/) { return nullptr; }
  QWidget* panelWidget(YambPanel panel) const;

  // The steps of each Yamb command once its fields are read. RunYambCommand reads them
  // through the catalogue; a transport that reads them its own way (the tests' fake network,
  // which hands any value on) comes here with what it read.
  void NewGameArrived();
  void ThrowArrived(const YambThrowRead& read);
  void LobbyEntryArrived(const YambLobbyRead& read);
  void OptionsArrived(const YambOptionsMessage& options);

 private:
  // The steps of each Yamb command, given what follows its tag.
  void TakeNewGame(int source, const QString& fields);
  void TakeThrow(int source, const QString& fields);
  void TakeLobbyEntry(int source, const QString& fields);
  void TakeOptions(int source, const QString& fields);
  void TakeCount(int source, const QString& fields);
  void TakeIntroduction(int source, const QString& fields);

  YambNetSide& side_;
  YambConnection connection_;
  NetPanels panels_;
  void ShowChat();

  QStringList chatLines_;
  bool croatian_ = false;
  QString playerName_;
  GameServerHooks serverHooks_;
  SourceSeats sourceSeats_;
  SourceNames joinedNames_;
  int lobbyEntries_ = 0;  // received since the last complete delivery of five
  bool greeted_ = false;  // the game-server client's "* Play." since its last disconnect
};

// The port for a Yamb window: the installed network's, or one without a network.
using YambNetPortFactory = PortFactory<YambNetPort, YambNetSide>::Make;
inline std::unique_ptr<YambNetPort> CreateYambNetPort(YambNetSide& side) {
  return PortFactory<YambNetPort, YambNetSide>::Create(side);
}
// An empty factory brings back the port without a network.
inline void SetYambNetPortFactory(YambNetPortFactory factory) {
  PortFactory<YambNetPort, YambNetSide>::Install(std::move(factory));
}

}  // namespace net
