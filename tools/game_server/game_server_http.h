#pragma once
// The game server on a TCP port: it reads one HTTP request per connection (GET with the form
// in its query, or POST with it as the body), answers it and closes.
#include "tools/game_server/game_server_core.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace game_server {

class GameServerHttp : public QObject {
 public:
  explicit GameServerHttp(ServerLimits limits = {}, GameServerCore::Clock clock = {});
  ~GameServerHttp() override;
  bool Listen(const QHostAddress& address, quint16 port);
  QHostAddress address() const { return server_.serverAddress(); }
  quint16 port() const { return server_.serverPort(); }

  ServerFaults faults;
  bool logRequests = false;
  QList<QByteArray> requestLog;  // each whole request as it came, when logRequests is set

  GameServerCore& core() { return core_; }

 private:
  void Read(QTcpSocket* client);
  void Answer(QTcpSocket* client, int status, const QByteArray& body);

  ServerLimits limits_;
  GameServerCore core_;
  QTcpServer server_;
  int connections_ = 0;
};

// "ADDRESS:PORT" into its parts; false when it is no IPv4 address with a port.
bool ParseListenAddress(const QString& text, QHostAddress& address, quint16& port);

}  // namespace game_server
