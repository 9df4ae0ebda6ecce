#include "net/card_net_port.h"

#include "net/card_net_side.h"

#include <algorithm>

namespace net {

CardNetPort::CardNetPort(CardNetSide& side) : side_(side) {}
CardNetPort::~CardNetPort() = default;

void CardNetPort::SendToPeer2P(const QString& text) {
  if (side_.NoGameRunning() && !PassesWhileNoGame2P(text)) return;
  if (connection_.ServerMode == 1) {
    QueueServerMessage(text);
  } else if (connection_.ServerMode == 0 && connection_.PeerSocketConnected) {
    sendOnPeerSocket(text);
  }
}

void CardNetPort::BroadcastMessage(const QString& text) {
  const QString framed = FramedForCardBroadcast(text);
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
  if (serverHooks_.queue) return serverHooks_.queue(text);
  queueOnServer(ForServerQueue(text));
}

void CardNetPort::setGameServerState(int serverMode, bool joined, bool host) {
  connection_.ServerMode = serverMode;
  connection_.JoinedGameServer = serverMode != 0 && joined;
  if (serverMode != 0) connection_.IsHost = host;
}

void CardNetPort::AnnounceLine(const QString& text) {
  AddChatLine("[] " + text);
  BroadcastMessage(text);
}

void CardNetPort::nawi(const QString& text) {
  const QString line = playerName_ + ":" + text;
  if (side_.PlayerMode() == 2) {
    BroadcastMessage(line);
  } else {
    SendToPeer2P(line + "|");
  }
  AddChatLine(line);
}

int CardNetPort::CountConnectedPlayers() const {
  if (connection_.ServerMode == 2 && connection_.JoinedGameServer) return 4;
  const auto& clients = connection_.ClientConnected;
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
  return !(status.kind == ConnectionStatus::Kind::Connected && status.count >= 2 && status.count <= 4);
}

bool CardNetPort::Connected2P() const { return connection_.ServerMode == 1 || connection_.PeerSocketConnected; }

void CardNetPort::AddChatLine(const QString& text) {
  chat_.lines.append(text);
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

void CardNetPort::placePanel(CardPanel panel, QWidget* parent, const QRect& rect) {
  panels_.place(static_cast<int>(panel), panel == CardPanel::Connect ? "Frame3" : "Frame10", parent, rect);
}

void CardNetPort::showPanel(CardPanel panel, bool shown) { panels_.show(static_cast<int>(panel), shown); }

bool CardNetPort::panelShown(CardPanel panel) const { return panels_.shown(static_cast<int>(panel)); }

}  // namespace net
