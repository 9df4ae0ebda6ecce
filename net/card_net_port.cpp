/*
 * Turns chat input and game commands into texts for the current transport and keeps the state of
 * the chat window. ServerMode picks the path: direct play (0) ends in sendOnPeerSocket or
 * sendOnSocket, which a derived port overrides, and the game-server modes go through
 * QueueServerMessage. Typed text enters at cmdSend_Click, leaves through nawi or SendToPeer2P, and
 * is shown locally through AddChatLine behind "[] ". The chat setters change chat_ first and then
 * call chatWindowChanged, which passes the whole state to the presenter, if attachChatWindow has
 * made one.
 */
#include "net/card_net_port.h"

#include "net/card_chat_window.h"
#include "net/card_net_side.h"
#include "net/card_net_texts.h"
#include "net/chat_texts.h"
#include "shell/media/pack_sounds.h"

#include <algorithm>

namespace net {

CardNetPort::CardNetPort(CardNetSide& side) : side_(side) {}
CardNetPort::~CardNetPort() = default;

void CardNetPort::attachChatWindow(QWidget* gameWindow) {
  chatPresenter_ = std::make_unique<CardChatPresenter>(*this, gameWindow);
  // Lines, status and geometry may have been set before the presenter existed; this shows them at
  // once.
  chatWindowChanged();
  if (side_.Loaded()) side_.jezicic(chat_.croatian ? 0 : 1);
}

QWidget* CardNetPort::chatWindowWidget() const { return chatPresenter_ ? chatPresenter_->window() : nullptr; }

void CardNetPort::chatWindowChanged() {
  if (chatPresenter_) chatPresenter_->show(chat_);
}

void CardNetPort::SendToPeer2P(const QString& text) {
  if (side_.NoGameRunning() && !PassesWhileNoGame2P(text)) return;
  // In mode 2, or in direct play without a connected peer socket, the text is dropped silently.
  if (connection_.ServerMode == 1) {
    QueueServerMessage(text);
  } else if (connection_.ServerMode == 0 && connection_.PeerSocketConnected) {
    sendOnPeerSocket(text);
  }
}

void CardNetPort::BroadcastMessage(const QString& text) {
  const QString framed = FramedForCardBroadcast(text);
  // One queued text serves all the other players. Looping here as for the sockets would queue it
  // three times, since SendToSocket4P ignores the index on a game server.
  if (connection_.ServerMode != 0) {
    QueueServerMessage(framed);
    return;
  }
  for (int index = 1; index <= 3; ++index) {
    if (connection_.ClientConnected[index]) SendToSocket4P(index, framed);
  }
}

void CardNetPort::SendToSocket4P(int index, const QString& text) {
  if (connection_.ServerMode != 0) {
    QueueServerMessage(text);
  } else if (index >= 1 && index <= 3 && connection_.ClientConnected[index]) {
    sendOnSocket(index, text);
  }
}

void CardNetPort::QueueServerMessage(const QString& text) {
  if (!connection_.JoinedGameServer || connection_.ServerMode == 0) return;
  // An installed hook takes the place of queueOnServer and receives the text as it is;
  // ForServerQueue is applied only on the path without a hook.
  if (serverHooks_.queue) return serverHooks_.queue(text);
  queueOnServer(ForServerQueue(text));
}

void CardNetPort::setGameServerState(int serverMode, bool joined, bool host) {
  connection_.ServerMode = serverMode;
  // Mode 0 forces the joined flag to false whatever the caller passes, while IsHost keeps its
  // value there, because direct play uses it too.
  connection_.JoinedGameServer = serverMode != 0 && joined;
  if (serverMode != 0) connection_.IsHost = host;
}

void CardNetPort::AnnounceLine(const QString& text) {
  AddChatLine("[] " + text);
  BroadcastMessage(text);
}

void CardNetPort::nawi(const QString& text) {
  const CardConnection& c = connection_;
  const bool othersPresent = c.JoinedGameServer && c.GameServerGameStarted;
  const QString line = playerName_ + ":" + text;
  if (c.ServerMode == 1) {
    // The two-player game server carries no name: the peer shows "<<" as the sender.
    if (!othersPresent) return;
    // With the text "hello" and no computer playing, ":hello" is shown locally and "<< :hello|" is
    // sent. The closing "|" belongs to the message and is never put in the own chat.
    const QString marked = (side_.ComputerInsteadOfYou() ? "(C):" : ":") + text;
    QueueServerMessage("<< " + marked + "|");
    AddChatLine("[] " + marked);
  } else if (c.ServerMode == 2) {
    if (!othersPresent) return;
    QueueServerMessage(line + "|");
    AddChatLine("[] " + line);
  } else if (side_.PlayerMode() == 2) {
    // The count includes this player, so 1 means nobody is there to read the line.
    if (CountConnectedPlayers() <= 1) return;
    AddChatLine("[] " + line);
    for (int index = 1; index <= 3; ++index) SendToSocket4P(index, line + "|");
  } else if (c.PeerSocketConnected) {
    SendToPeer2P(line + "|");
    AddChatLine("[] " + line);
  }
}

bool CardNetPort::cmdSend_Click(const QString& typed) {
  QString text = CleanChatInput(typed);
  const bool placeholder = IsChatPlaceholder(text);
  // The placeholder beeps like an empty text but returns true, so the box is emptied; a truly
  // empty text returns false.
  if (placeholder) text.clear();
  if (text.isEmpty()) {
    shell::BeepIfSound();
    return placeholder;
  }
  const CardConnection& c = connection_;
  const bool othersPresent = c.JoinedGameServer && c.GameServerGameStarted;
  // This comes before the othersPresent test, so a player can also leave while still waiting for
  // the others. The line is shown only in the own chat.
  if (c.ServerMode == 2 && IsChatQuit(text)) {
    AddChatLine("[] " + playerName_ + ":" + text);
    setOthersPresent(false);
    cgs2(8);
    return false;
  }
  if (c.ServerMode == 2) {
    if (!othersPresent) return false;
    nawi(text);
    return true;
  }
  if (side_.PlayerMode() == 2) {
    if (c.ServerMode != 0 || CountConnectedPlayers() <= 1) return false;
    nawi(text);
    // nawi has already sent the text, so the clients get it before their sockets close. The test
    // looks at the end of the text only, and is case-sensitive.
    if (c.IsHost && text.endsWith(u"quit")) {
      for (int index = 1; index <= 3; ++index) closeClientSocket(index);
      BroadcastConnectedCount();
    }
    return true;
  }
  const QString marker = side_.ComputerInsteadOfYou() ? QStringLiteral("(C)") : QString();
  if (c.ServerMode == 1) {
    if (!othersPresent) return false;
    SendToPeer2P("<< " + marker + ":" + text + "|");
    AddChatLine("[] " + marker + ":" + text);
    return true;
  }
  if (!c.PeerSocketConnected) return false;
  // With the name "Player", the computer playing and the text "hi", the peer gets "Player(C):hi|".
  const QString line = playerName_ + marker + ":" + text;
  SendToPeer2P(line + "|");
  AddChatLine("[] " + line);
  return true;
}

void CardNetPort::striso_Click(int index) {
  if (index >= 0 && index < kSignalCount) nawi("* " + SignalName(index));
}

int CardNetPort::CountConnectedPlayers() const {
  if (connection_.ServerMode == 2 && connection_.JoinedGameServer) return 4;
  const auto& clients = connection_.ClientConnected;
  // Element 0 is the listening socket and is skipped; the leading 1 is this player. With clients 1
  // and 3 connected the result is 3.
  return 1 + static_cast<int>(std::count(clients.begin() + 1, clients.end(), true));
}

bool CardNetPort::AllPlayersConnected() const {
  return (side_.PlayerMode() == 2 && chat_.status.kind == ConnectionStatus::Kind::AllConnected) ||
         (connection_.ServerMode == 2 && connection_.JoinedGameServer);
}

bool CardNetPort::NoPlayersConnected() const {
  if (side_.PlayerMode() != 2) return true;
  if (connection_.ServerMode == 2) return false;
  const ConnectionStatus& status = chat_.status;
  if (status.kind == ConnectionStatus::Kind::AllConnected) return false;
  // A Connected status with a count of 1 covers only this player, so it still means that no one is
  // connected.
  return !(status.kind == ConnectionStatus::Kind::Connected && status.count >= 2 && status.count <= 4);
}

bool CardNetPort::Connected2P() const { return connection_.ServerMode == 1 || connection_.PeerSocketConnected; }

void CardNetPort::AddChatLine(const QString& text) {
  const bool onServer = connection_.ServerMode == 1 || connection_.ServerMode == 2;
  // After the server's second notice that the game is over, nothing more is shown.
  if (onServer && serverHooks_.notices && serverHooks_.notices() > 1) return;
  QString line = ExchangeSuitNames(text, side_.FrenchSuits(), chat_.croatian);
  // The cut follows the suit exchange, which can change the length of the line.
  if (onServer) line.truncate(kServerChatLineLength);
  AppendChatLine(chat_.lines, PlainChatText(line));
  // The list of lines is capped, so its size stops growing; this counter must rise once for each
  // appended line for a view to find the new ones.
  ++chat_.added;
  chatWindowChanged();
}

void CardNetPort::showChatWindow() {
  chat_.visible = true;
  chatWindowChanged();
}

void CardNetPort::hideChatWindow() {
  chat_.visible = false;
  chatWindowChanged();
}

void CardNetPort::moveChatWindow(const QRect& geometry) {
  chat_.geometry = geometry;
  chatWindowChanged();
}

void CardNetPort::setChatStatus(const ConnectionStatus& status) {
  chat_.status = status;
  chat_.statusSet = true;
  chatWindowChanged();
}

void CardNetPort::setTressetteSignals(TressetteSignals shown) {
  chat_.signalPictures = shown;
  chatWindowChanged();
}

void CardNetPort::setChatLanguage(bool croatian) {
  chat_.croatian = croatian;
  chatWindowChanged();
}

void CardNetPort::setLanguage(bool croatian) {
  setChatLanguage(croatian);
  for (const CardPanel panel : {CardPanel::Connect, CardPanel::Seating})
    ApplyCardNetTexts(panels_.widget(static_cast<int>(panel)), croatian);
  // This comes last, so that captions set by the transport win over the common panel texts.
  languageChanged(croatian);
}

void CardNetPort::placePanel(CardPanel panel, QWidget* parent, const QRect& rect) {
  panels_.place(static_cast<int>(panel), panel == CardPanel::Connect ? "Frame3" : "Frame10", parent, rect,
                [this, panel](QWidget* owner) {
                  QWidget* made = makePanel(panel, owner);
                  return made ? made : new QWidget(owner);
                });
  // A panel first placed after a language change was not reached by setLanguage, so it gets the
  // current language here.
  ApplyCardNetTexts(panels_.widget(static_cast<int>(panel)), chat_.croatian);
}

QWidget* CardNetPort::panelWidget(CardPanel panel) const { return panels_.widget(static_cast<int>(panel)); }

void CardNetPort::showPanel(CardPanel panel, bool shown) { panels_.show(static_cast<int>(panel), shown); }

bool CardNetPort::panelShown(CardPanel panel) const { return panels_.shown(static_cast<int>(panel)); }

}  // namespace net
