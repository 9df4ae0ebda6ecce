/*
 * Sends the window's game messages and chat, and keeps the chat box and the panels in step with
 * the connection. Nearly every choice hangs on connection_: netMode 2 uses the game server's queue
 * and AllJoined, other modes use the peers and the count of clients. The peer senders do nothing
 * in this class and are overridden by a transport. Status, language and chat lines are stored
 * first and shown if a ChatView exists, so a box placed later can be filled from them.
 */
#include "net/yamb_net_port.h"

#include "net/chat_texts.h"
#include "net/chat_view.h"
#include "net/yamb_net_side.h"
#include "shell/media/pack_sounds.h"

#include <QWidget>

namespace net {

YambNetPort::YambNetPort(YambNetSide& side) : side_(side) {}
YambNetPort::~YambNetPort() = default;

void YambNetPort::BroadcastMessage(const QString& text) {
  // Only the host's texts are framed; a client's go out as they are.
  const QString framed = connection_.IsHost ? FramedForYambHost(text) : text;
  if (connection_.netMode == 2) {
    sendToGameServer(framed);
  } else {
    sendToPeers(framed);
  }
}

// On the game server the write goes out even with "Network play" unchecked. The value is read from
// the window here, so the cell must be written before this call.
void YambNetPort::SendWriteMessage(int cell) {
  if (!side_.NetworkPlayChecked() && connection_.netMode != 2) return;
  BroadcastMessage(YambWriteMessage(side_.currentThrow(), cell, side_.writtenValue(cell)));
}

int YambNetPort::CountConnectedPlayers() const {
  if (connection_.netMode == 2) return connection_.AllJoined ? 5 : 1;
  // A client has only the connection to its host, so it counts 2 however many play; kolikospojen
  // gives it the number the host announced.
  return 1 + connection_.ConnectedClients;
}

int YambNetPort::kolikospojen() const {
  if (connection_.netMode == 2) return connection_.AllJoined ? 5 : 1;
  const ConnectionStatus& status = connection_.status;
  // A count outside 2 to 5 is not believed: 3 gives 3, while 0 or 7 gives 1.
  const bool counted = status.kind == ConnectionStatus::Kind::Connected && status.count >= 2 && status.count <= 5;
  return counted ? status.count : 1;
}

void YambNetPort::setGameServerState(bool onServer, bool allJoined, bool host) {
  connection_.netMode = onServer ? 2 : 0;
  connection_.AllJoined = onServer && allJoined;
  // Leaving the server keeps the last role, because only a call with onServer set writes it.
  if (onServer) connection_.IsHost = host;
  if (!onServer) {
    connection_.ServerPlayer = 0;
    // The next game on the server greets again.
    greeted_ = false;
  }
}

void YambNetPort::setStatus(const ConnectionStatus& status) {
  connection_.status = status;
  if (ChatView* view = chatView()) view->setStatusText(ConnectionStatusText(status, croatian_));
}

void YambNetPort::AddChatLine(const QString& text) {
  // After the server's second notice that the game is over, nothing more is shown.
  if (connection_.netMode == 2 && serverHooks_.notices && serverHooks_.notices() > 1) return;
  const QString line = PlainChatText(text);
  AppendChatLine(chatLines_, line);
  if (ChatView* view = chatView()) view->appendLine(line);
}

// The own chat shows the line without the closing "|", which belongs only to the text that is
// sent.
void YambNetPort::SendChatText(const QString& text) {
  const QString line = playerName_ + ":" + text;
  if (connection_.netMode == 2) {
    if (!connection_.AllJoined) return;
    sendToGameServer(line + "|");
    AddChatLine("[] " + line);
    return;
  }
  if (!side_.NetworkPlayChecked() || CountConnectedPlayers() <= 1) return;
  AddChatLine("[] " + line);
  for (int index = 1; index <= 4; ++index) sendChatToClient(index, line + "|");
}

bool YambNetPort::cmdSend_Click(const QString& typed) {
  QString text = CleanChatInput(typed);
  const bool placeholder = IsChatPlaceholder(text);
  if (placeholder) text.clear();
  if (text.isEmpty()) {
    shell::BeepIfSound();
    // True for the placeholder, so the box is emptied of it; an empty text leaves nothing to
    // clear.
    return placeholder;
  }
  if (connection_.netMode == 2) {
    if (IsChatQuit(text)) {
      AddChatLine("[] " + playerName_ + ":" + text);
      // Cleared before the disconnection, so that SendChatText already refuses further lines.
      connection_.AllJoined = false;
      cgs2(4);
      return false;
    }
    // False keeps the typed text in the box for when the others have joined.
    if (!connection_.AllJoined) return false;
    SendChatText(text);
    return true;
  }
  if (!side_.NetworkPlayChecked() || CountConnectedPlayers() <= 1) return false;
  // The host's last line must go out before the loop below closes the sockets it travels on.
  SendChatText(text);
  if (connection_.IsHost && text.endsWith(u"quit")) {
    for (int index = 1; index <= 4; ++index) closeClientSocket(index);
    BroadcastConnectedCount();
  }
  return true;
}

void YambNetPort::setChatLanguage(bool croatian) {
  croatian_ = croatian;
  if (ChatView* view = chatView()) {
    view->setLanguage(croatian);
    view->setStatusText(ConnectionStatusText(connection_.status, croatian));
  }
  // Called even without a chat box, since a transport's own panels need the language too.
  LanguageChosen(croatian);
}

ChatView* YambNetPort::chatView() const { return qobject_cast<ChatView*>(panels_.widget(static_cast<int>(YambPanel::Chat))); }

void YambNetPort::ShowDirectNetPanel() {
  const bool shown = side_.NetworkPlayChecked();
  showPanel(YambPanel::Network, shown);
  side_.SizeWindowForNetPanel(shown);
}

void YambNetPort::placePanel(YambPanel panel, QWidget* parent, const QRect& rect) {
  if (panel != YambPanel::Chat) {
    return panels_.place(static_cast<int>(panel), panel == YambPanel::Network ? "Picture5" : "Picture8", parent, rect,
                         [this, panel](QWidget* owner) {
                           QWidget* made = makePanel(panel, owner);
                           return made ? made : new QWidget(owner);
                         });
  }
  // Read before place, which creates the box at its first call: only a new box needs the stored
  // lines, and a later placement leaves its contents alone.
  const bool made = chatView() != nullptr;
  panels_.place(static_cast<int>(panel), "chatBox", parent, rect, [this](QWidget* owner) {
    auto* view = new ChatView(ChatView::Shape::Wide, owner);
    // The view is its own context object, so the connection ends with it and the captured pointer
    // is not used afterwards.
    QObject::connect(view, &ChatView::sendClicked, view, [this, view] {
      if (cmdSend_Click(view->inputText())) view->clearInput();
    });
    return view;
  });
  if (!made) ShowChat();
}

// A box made after lines came shows them all, in the current language.
void YambNetPort::ShowChat() {
  ChatView* view = chatView();
  if (!view) return;
  view->setLines(chatLines_);
  setChatLanguage(croatian_);
}

// The chat box shows below the table with the network panel beside it, and stays through the
// network game, whose players talk while they play.
void YambNetPort::showPanel(YambPanel panel, bool shown) {
  panels_.show(static_cast<int>(panel), shown);
  const bool networkGame = side_.NetworkPlayChecked() || connection_.netMode == 2;
  // Only a change of the network panel touches the chat. Hiding that panel at the start of a
  // network game leaves the chat shown; outside one, both go.
  if (panel == YambPanel::Network) panels_.show(static_cast<int>(YambPanel::Chat), shown || networkGame);
}

bool YambNetPort::panelShown(YambPanel panel) const { return panels_.shown(static_cast<int>(panel)); }

QWidget* YambNetPort::panelWidget(YambPanel panel) const { return panels_.widget(static_cast<int>(panel)); }

}  // namespace net
