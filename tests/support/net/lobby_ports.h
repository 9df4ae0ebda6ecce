#pragma once
// Direct-play programs for the lobby tests: a port whose lobby notes the boxes it would show
// over the window (the approval's refusal) instead of showing them, the card and Yamb
// programs built on it, starting them as host or client, and a program that connects and
// speaks only when told.
#include "net/card_direct_port.h"
#include "net/lobby_rules.h"
#include "net/yamb_direct_port.h"
#include "support/net/scripted_yamb_table.h"
#include "support/recording_net_sides.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

namespace net_test {

template <class Port>
class LobbyPort final : public Port {
 public:
  using Port::Port;
  QStringList shown;

 protected:
  void ShowGameMsg(const QString& text) override { shown.append(text); }
};

using CardLobbyPort = LobbyPort<net::CardDirectPort>;
using YambLobbyPort = LobbyPort<net::YambDirectPort>;

struct CardLobbyProgram {
  CardLobbyProgram() { side.playerMode = 2; }
  RecordingCardSide side;
  CardLobbyPort port{side};
};

struct YambLobbyProgram {
  YambLobbyProgram() {
    table.port = &port;
    port.ShowDirectNetPanel();
  }
  ScriptedYambTable table;
  YambLobbyPort port{table};
};

template <class Port>
void StartHost(Port& port) {
  port.panel().setHost(true);
  port.panel().setAutoPort(true);
  port.panel().setName("Host");
  port.Start();
}

// False when the panel's fields only beeped.
template <class Port>
[[nodiscard]] bool StartClient(Port& port, std::int32_t hostPort, const QString& name) {
  port.panel().setHost(false);
  port.panel().setClientFields("127.0.0.1", QString::number(hostPort));
  port.panel().setName(name);
  return port.Start();
}

inline bool AllNamed(const net::LobbyHosts& lobby, int size) {
  return lobby.size() == size && !net::LobbyEntryWithoutName(lobby);
}

// A program that connects and speaks only when told: a player whose name has not arrived.
// It keeps everything it was sent, also after the host has closed the connection.
struct SilentLobbyClient {
  explicit SilentLobbyClient(std::int32_t port) {
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { heard += QString::fromUtf8(socket.readAll()); });
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  }
  void say(const QString& text) { socket.write(text.toUtf8()); }
  bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
  QTcpSocket socket;
  QString heard;
};

}  // namespace net_test
