#pragma once
// One exchange with the game server on one channel: in the socket modes a connection with a
// deadline, the request, and the reply up to its closing "|"; in mode "H" a web fetch. Every
// request is a new connection, closed by the server after its reply.
#include "net/game_server_list.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTcpSocket;
class QTimer;

namespace net {

struct ServerReply {
  bool ok = false;       // a whole reply came: a 200 answer ending with "|"
  QString text;          // what came, on the wire's code page
  QString peerAddress;   // the server's numeric address, in the socket modes
};

// The longest a connection to the game server may take, before the timing scale.
inline constexpr int kServerConnectDeadlineMs = 10000;

class ServerLink : public QObject {
 public:
  using Answer = std::function<void(const ServerReply&)>;
  explicit ServerLink(int channel, QObject* parent = nullptr);
  ~ServerLink() override;

  // Sends the request; `answer` runs once, from the event loop: with the reply, or not ok on
  // a refused address, a failed or late connection, a status other than 200, a reply past the
  // cap, or a close before the closing "|". A send while busy drops the earlier exchange.
  void Send(const ServerEndpoint& endpoint, const QString& query, Answer answer);
  void Close();
  bool busy() const { return busy_; }

 private:
  void Finish(bool ok);
  void Read();

  int channel_;
  bool busy_ = false;
  QTcpSocket* socket_ = nullptr;
  QTimer* deadline_ = nullptr;
  QByteArray received_;
  Answer answer_;
};

}  // namespace net
