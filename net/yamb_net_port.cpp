#include "net/yamb_net_port.h"

#include "net/yamb_net_side.h"


namespace net {

YambNetPort::YambNetPort(YambNetSide& side) : side_(side) {}
YambNetPort::~YambNetPort() = default;

void YambNetPort::BroadcastMessage(const QString& text) {
  const QString framed = connection_.IsHost ? FramedForYambHost(text) : text;
  if (connection_.netMode == 2) {
    sendToGameServer(framed);
  } else {
    sendToPeers(framed);
  }
}

void YambNetPort::SendWriteMessage(int cell) {
  if (!side_.NetworkPlayChecked() && connection_.netMode != 2) return;
  BroadcastMessage(YambWriteMessage(side_.currentThrow(), cell, side_.writtenValue(cell)));
}

int YambNetPort::CountConnectedPlayers() const {
  if (connection_.netMode == 2) return connection_.AllJoined ? 5 : 1;
  return 1 + connection_.ConnectedClients;
}

int YambNetPort::kolikospojen() const {
  if (connection_.netMode == 2) return connection_.AllJoined ? 5 : 1;
  const ConnectionStatus& status = connection_.status;
  const bool counted = status.kind == ConnectionStatus::Kind::Connected && status.count >= 2 && status.count <= 5;
  return counted ? status.count : 1;
}

void YambNetPort::setGameServerState(bool onServer, bool allJoined, bool host) {
  connection_.netMode = onServer ? 2 : 0;
  connection_.AllJoined = onServer && allJoined;
  if (onServer) connection_.IsHost = host;
  if (!onServer) {
    connection_.ServerPlayer = 0;
    greeted_ = false;
  }
}

void YambNetPort::AddChatLine(const QString& text) { chatLines_.append(text); }

void YambNetPort::ShowDirectNetPanel() {
  const bool shown = side_.NetworkPlayChecked();
  panels_.show(static_cast<int>(YambPanel::Network), shown);
  side_.SizeWindowForNetPanel(shown);
}

void YambNetPort::placePanel(YambPanel panel, QWidget* parent, const QRect& rect) {
  panels_.place(static_cast<int>(panel), panel == YambPanel::Network ? "netPanel" : "chatBox", parent, rect);
}

void YambNetPort::showPanel(YambPanel panel, bool shown) { panels_.show(static_cast<int>(panel), shown); }

bool YambNetPort::panelShown(YambPanel panel) const { return panels_.shown(static_cast<int>(panel)); }

}  // namespace net
