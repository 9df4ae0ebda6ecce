#pragma once
// The card window's one way to the network: every sender, the connection state, the step
// gates, the lobby and chat routines, the sockets' lifetime and the chat window frmSatelit.
// The window touches no socket, no status label and no widget of the network play; it
// reads the connection as numbers and kinds.
//
// The senders' rules live here, once for every transport; a transport (the network layer,
// or the tests' fake) moves the texts and fills in the connection. This base class is the
// port of a window with no network: it sends nothing and counts only its own player, and
// since no peer ever reports, no step gate opens.
#include "net/card_step_flags.h"
#include "net/connection_status.h"
#include "net/game_server_hooks.h"
#include "net/net_panels.h"
#include "net/peer_framing.h"
#include "net/peer_texts.h"
#include "net/port_factory.h"
#include "net/source_names.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>

class QWidget;

namespace net {

class CardNetSide;
class CardChatPresenter;

// How the network reaches the card window; set by the transport.
struct CardConnection {
  int ServerMode = 0;                     // 0 direct play or none, 1 game server with two, 2 with four
  bool HasConnected = false;              // a connection of this window has been made
  bool PeerSocketConnected = false;       // the two-player socket is connected
  std::array<bool, 4> ClientConnected{};  // the four-player client sockets 1 to 3 (0 listens)
  bool IsHost = false;                    // "This computer is the server" (player 1 on the game server)
  bool JoinedGameServer = false;          // the game server has paired this side with its players
  bool GameServerGameStarted = false;     // game server: the other players are present
  std::array<QString, 4> SeatNames;       // four-player seat entries: an address, a blank, the name
  int PlayerNumber = 0;                   // on the game server, this program's player number (1 to 4)
};

// Which of the chat window's Tressette signal pictures show: none, the English three
// (striso 0 to 2) or the Croatian three (3 to 5).
enum class TressetteSignals { None, English, Croatian };

struct CardChatWindow {
  bool visible = false;
  QRect geometry;  // in the main window's pixels
  ConnectionStatus status;
  bool statusSet = false;  // until then the status label keeps its caption, "Some text"
  TressetteSignals signalPictures = TressetteSignals::None;
  bool croatian = false;
  QStringList lines;  // the chat text box: its last kChatLineCap lines
  int added = 0;      // lines ever added, so that a view appends only the new ones
};

// The panels of the start screen that the network play fills.
enum class CardPanel {
  Connect,  // Frame3 with Label10: how to connect
  Seating,  // Frame10: the four-player host's seating list
};

class CardNetPort {
 public:
  explicit CardNetPort(CardNetSide& side);
  virtual ~CardNetPort();
  CardNetPort(const CardNetPort&) = delete;
  CardNetPort& operator=(const CardNetPort&) = delete;

  // Sending. No sender yields to input, so a peer's command never runs in the middle of a
  // send; a failed send is ignored.
  // A two-player message (ending with "|"): on the two-player socket, or into the game
  // server's queue; between games only the new-game command of the game commands passes.
  void SendToPeer2P(const QString& text);
  // A four-player message to every other program: on each connected client socket, or to
  // the game server; a text that is no four-player command or deck gets its "|".
  void BroadcastMessage(const QString& text);
  // One client socket (1 to 3), or the game server's queue on the four-player game server.
  void SendToSocket4P(int index, const QString& text);
  // Only once joined to a game on the game server: the text, cut to 200 characters and
  // without its "|", URL-encoded into the queue.
  void QueueServerMessage(const QString& text);
  // "[] " and the text in the own chat, and the text to the other programs.
  void AnnounceLine(const QString& text);
  // The text as this player's chat line, to the others and in the own chat behind "[] ",
  // by the current transport; nothing while no other player is there to read it.
  void nawi(const QString& text);
  // Send under the chat's input box with what it holds: true when the box is to be emptied.
  // An empty text (or the placeholder) only beeps; "quit" on the four-player game server
  // leaves it, and a four-player host's text ending in "quit" closes its clients.
  bool cmdSend_Click(const QString& typed);
  // A signal picture of the chat window (0 to 5): "* " and its name as a chat line.
  void striso_Click(int index);
  // The name as typed; it travels cleaned (CleanPeerName).
  void setPlayerName(const QString& name) { playerName_ = CleanPeerName(name); }
  const QString& playerName() const { return playerName_; }

  // Connection state.
  const CardConnection& connection() const { return connection_; }
  // 1 and the connected client sockets; 4 once joined on the four-player game server.
  int CountConnectedPlayers() const;
  // The four-player mode with every seat taken and approved, or joined on the four-player
  // game server. The four-player Continue needs it.
  bool AllPlayersConnected() const;
  // Outside the four-player mode always; in it, while the status shows no one connected.
  // Not on the four-player game server.
  bool NoPlayersConnected() const;
  // The two-player connection: the two-player game server's, or the socket connected.
  bool Connected2P() const;
  // The window is closing: the game-server client posts and polls no more.
  void setGameServerStopFlags() { gameServerStopping_ = true; }
  bool gameServerStopping() const { return gameServerStopping_; }

  // The step gates. The window sets its local flag and calls the gate; each gate runs its
  // step once every flag it needs is set, clearing its flags first, and otherwise does nothing.
  CardStepFlags& stepFlags() { return stepFlags_; }
  virtual void StepGateDeal2P();
  virtual void StepGateDeal4P();
  virtual void StepGateCut2P();
  virtual void StepGateCut4P();
  virtual void StepGateApplyCut2P();
  virtual void StepGateApplyCut4P();
  virtual void StepGateFirstTrick2P();
  virtual void StepGateFirstTrick4P();

  // New game: the repeat filters forget the last commands, so that the next game's first
  // commands are not taken for repeats.
  virtual void ForgetRepeats() {}

  // The window's game-server play: set by the window; the state follows its session.
  void attachGameServer(GameServerHooks hooks) { serverHooks_ = std::move(hooks); }
  void setGameServerState(int serverMode, bool joined, bool host);
  // A new join: the names the players of the last game joined with are forgotten.
  void setServerPlayerNumber(int number) {
    connection_.PlayerNumber = number;
    joinedNames_.clear();
  }
  // Game server: the other players have come ("* Play"), or gone.
  void setOthersPresent(bool present) { connection_.GameServerGameStarted = present; }
  // A message relayed by the game server from the player at `source` (the host is 0).
  virtual void DeliverServerMessage(int /*source*/, const QString& /*message*/) {}

  // Connections and lobby. The "Game Server" menu's item 8 leaves the game server.
  virtual void cgs2(int index) {
    if (serverHooks_.click) serverHooks_.click(index);
  }
  // A line in the chat window's text box.
  virtual void AddChatLine(const QString& text);
  virtual void LeaveGameServer() {
    if (serverHooks_.leave) serverHooks_.leave();
  }
  virtual void DropClient(int /*index*/) {}
  virtual void BroadcastConnectedCount() {}
  virtual void AddLobbyPlayer(int /*seat*/, const QString& /*name*/) {}
  virtual void RemovePortMappingNat() {}
  virtual void CleanOldPortMappings() {}
  // "Try UPnP port mapping": its mark, and a click on it (which also sets the own port's
  // automatic choice).
  virtual void setTryUpnp(bool /*tried*/) {}
  virtual void tpnp_Click(bool checked) { setTryUpnp(checked); }

  // The sockets' lifetime: made at load; at Start the connections of the other modes
  // close; closing closes every socket, the game server's and UPnP's with them.
  virtual void openSockets() {}
  // True when a two-player connection existed.
  virtual bool closeTwoPlayerConnection() { return false; }
  virtual void closeFourPlayerSockets() {}
  virtual void closeSockets() {}

  // The chat window frmSatelit, beside the card window.
  const CardChatWindow& chatWindow() const { return chat_; }
  void showChatWindow();
  void hideChatWindow();
  void moveChatWindow(const QRect& geometry);
  void setChatStatus(const ConnectionStatus& status);
  void setTressetteSignals(TressetteSignals shown);
  void setChatLanguage(bool croatian);
  // The card window's language: the chat window's texts, the network texts of the panels
  // (card_net_texts.h), and whatever the transport shows.
  void setLanguage(bool croatian);
  virtual void refreshChat() {}
  // The card window beside which the chat window shows; it is made at once, hidden, and
  // becomes a child of the window's parent (the main window) when that is known. Made while
  // the card window is loaded, it asks the window for its language (jezicic).
  void attachChatWindow(QWidget* gameWindow);
  // The chat window's widget, once attached (tests and screenshots look at it).
  QWidget* chatWindowWidget() const;

  // The start screen's network panels.
  void placePanel(CardPanel panel, QWidget* parent, const QRect& rect);
  void showPanel(CardPanel panel, bool shown);
  bool panelShown(CardPanel panel) const;
  // The window's own choices for direct play (its host check box and the typed name), given
  // to the connection panel as it shows, so that the panel starts from them.
  virtual void offerDirectSetup(bool /*host*/, const QString& /*name*/) {}

 protected:
  CardNetSide& side() const { return side_; }
  CardConnection& connectionState() { return connection_; }
  CardChatWindow& chatState() { return chat_; }
  // Game server: the name each player joined with.
  SourceNames& joinedNames() { return joinedNames_; }
  // The transport: the two-player socket, a four-player client socket (1 to 3), the game
  // server's send queue.
  virtual void sendOnPeerSocket(const QString& /*text*/) {}
  virtual void sendOnSocket(int /*index*/, const QString& /*text*/) {}
  virtual void queueOnServer(const ServerQueueText& /*text*/) {}
  // A four-player host's client socket (1 to 3) closed.
  virtual void closeClientSocket(int /*index*/) {}
  // The chat window's state changed: the attached chat window shows it.
  virtual void chatWindowChanged();
  // The widget of a panel at its first placement; nullptr for an empty stand-in.
  virtual QWidget* makePanel(CardPanel /*panel*/, QWidget* /*parent*/) { return nullptr; }
  QWidget* panelWidget(CardPanel panel) const;
  // The language changed: a transport re-captions the widgets it shows beyond the panels.
  virtual void languageChanged(bool /*croatian*/) {}

 private:
  CardNetSide& side_;
  CardConnection connection_;
  CardStepFlags stepFlags_;
  CardChatWindow chat_;
  NetPanels panels_;
  QString playerName_;
  GameServerHooks serverHooks_;
  SourceNames joinedNames_;
  bool gameServerStopping_ = false;
  std::unique_ptr<CardChatPresenter> chatPresenter_;
};

// The port for a card window: the installed network's, or one without a network.
using CardNetPortFactory = PortFactory<CardNetPort, CardNetSide>::Make;
inline std::unique_ptr<CardNetPort> CreateCardNetPort(CardNetSide& side) {
  return PortFactory<CardNetPort, CardNetSide>::Create(side);
}
// An empty factory brings back the port without a network.
inline void SetCardNetPortFactory(CardNetPortFactory factory) {
  PortFactory<CardNetPort, CardNetSide>::Install(std::move(factory));
}

}  // namespace net
