#pragma once
// The game server on a TCP port: it reads one HTTP request per connection (GET with the form
// in its query, or POST with it as the body), answers it and closes. It bounds what a client
// can hold: connections from one address, the time to send a request head and a whole request,
// and, at the total cap, it cuts the oldest connection still without a request for a new one.
#include "tools/game_server/game_server_core.h"
#include "tools/game_server/tcp_listener.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <list>

class QTcpSocket;

namespace game_server {

class GameServerHttp : public QObject {
 public:
  explicit GameServerHttp(ServerLimits limits = {}, GameServerCore::Clock clock = {});
  ~GameServerHttp() override;
  bool Listen(const QHostAddress& address, quint16 port);
  QHostAddress address() const { return listener_.address(); }
  quint16 port() const { return listener_.port(); }
  int connectionCount() const { return static_cast<int>(connections_.size()); }

  ServerFaults faults;
  bool logRequests = false;
  QList<QByteArray> requestLog;  // each whole request as it came, when logRequests is set

  GameServerCore& core() { return core_; }

 private:
  struct Connection {
    QTcpSocket* socket = nullptr;
    QHostAddress from;
    qint64 openedAt = 0;  // on uptime_
    QByteArray received;
    bool headDone = false;
    bool whole = false;  // the whole request has come
  };
  using Connections = std::list<Connection>;

  void Accept(int descriptor, const QHostAddress& from);
  bool CutOldestWithoutRequest();
  void Read(Connections::iterator connection);
  void Serve(Connection& connection, const QByteArray& method, const QByteArray& target, const QByteArray& body);
  void Answer(Connection& connection, int status, const QByteArray& body, bool withBody = true);
  Connections::iterator Close(Connections::iterator connection);
  void Sweep();

  ServerLimits limits_;
  GameServerCore core_;
  TcpListener listener_;
  Connections connections_;  // oldest first
  QHash<QHostAddress, int> perAddress_;
  QElapsedTimer uptime_;
  QTimer sweep_;  // runs only while a connection is open
};

// "ADDRESS:PORT" into its parts; false when it is no IPv4 address with a port.
bool ParseListenAddress(const QString& text, QHostAddress& address, quint16& port);

}  // namespace game_server
