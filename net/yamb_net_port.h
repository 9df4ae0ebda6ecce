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
#include "net/peer_framing.h"
#include "net/peer_texts.h"
#include "net/port_factory.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class QWidget;

namespace net {

class YambNetSide;

// The chat input box's text before anything is typed: English, Croatian.
inline constexpr const char* kChatInputHint[2] = {"Text here to send.", "Ovdje tekst za slati."};

// How the network reaches the Yamb window; set by the transport.
struct YambConnection {
  int netMode = 0;                 // 0 local or direct play, 2 game server
  bool IsHost = false;             // "This computer is the server" (player 1 on the game server)
  bool AllJoined = false;          // game server: every player has joined
  int ConnectedClients = 0;        // direct play, on the host: its connected client sockets
  ConnectionStatus status;         // the status line: the host's count, "n connected"
};

enum class YambPanel {
  Network,  // the direct-network panel
  Chat,     // the chat box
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
  void setStatus(const ConnectionStatus& status) { connection_.status = status; }

  // The chat box: the text and a blank line after it.
  virtual void AddChatLine(const QString& text);
  const QStringList& chatLines() const { return chatLines_; }
  // The chat input box. Its text before anything is typed is kChatInputHint in the window's
  // language; a transport with a real box overrides both.
  virtual QString chatInput() const { return chatInput_; }
  virtual void setChatInput(const QString& text) { chatInput_ = text; }
  // Shows the direct-network panel while "Network play" is checked, sizing the window to it.
  virtual void ShowDirectNetPanel();
  virtual void ShowLobbyTexts() {}
  // A player in the lobby: its seat and its type letter with its name.
  virtual void AddLobbyPlayer(int /*seat*/, const QString& /*entry*/) {}
  // The name in the chat box (Chater) as typed; it travels cleaned (CleanPeerName).
  void setPlayerName(const QString& name) { playerName_ = CleanPeerName(name); }
  const QString& playerName() const { return playerName_; }
  // The window closes: quit lines, leaving the game server, the sockets closed.
  virtual void QuitNetworkOnUnload() {}
  // The window's game-server play: set by the window; the state follows its session.
  void attachGameServer(GameServerHooks hooks) { serverHooks_ = std::move(hooks); }
  void setGameServerState(bool onServer, bool allJoined, bool host);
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
  // The direct host tells its clients how many are connected.
  virtual void BroadcastConnectedCount() {}
  virtual void RemovePortMappingNat() {}
  virtual void CleanOldPortMappings() {}

  void placePanel(YambPanel panel, QWidget* parent, const QRect& rect);
  void showPanel(YambPanel panel, bool shown);
  bool panelShown(YambPanel panel) const;

 protected:
  YambNetSide& side() const { return side_; }
  YambConnection& connectionState() { return connection_; }
  // The transport: to the peers in direct play, into the game server's queue.
  virtual void sendToPeers(const QString& /*text*/) {}
  virtual void sendToGameServer(const QString& text) {
    if (serverHooks_.queue) serverHooks_.queue(text);
  }

 private:
  YambNetSide& side_;
  YambConnection connection_;
  NetPanels panels_;
  QStringList chatLines_;
  QString chatInput_ = QString::fromUtf8(kChatInputHint[0]);
  QString playerName_;
  GameServerHooks serverHooks_;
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
