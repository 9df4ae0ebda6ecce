#include "tools/game_server/game_server_http.h"

#include <QDateTime>
#include <QTcpSocket>
#include <QTimer>

namespace game_server {
namespace {

QByteArray Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    default: return "Internal Server Error";
  }
}

GameServerCore::Clock OrWallClock(GameServerCore::Clock clock) {
  if (clock) return clock;
  return [] { return QDateTime::currentMSecsSinceEpoch(); };
}

}  // namespace

GameServerHttp::GameServerHttp(ServerLimits limits, GameServerCore::Clock clock)
    : limits_(limits), core_(limits, OrWallClock(std::move(clock))) {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
      if (connections_ >= limits_.maxConnections) {
        client->abort();
        client->deleteLater();
        continue;
      }
      ++connections_;
      client->setParent(this);
      connect(client, &QTcpSocket::readyRead, this, [this, client] { Read(client); });
      connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
      connect(client, &QObject::destroyed, this, [this] { --connections_; });
      // A connection that never finishes its request is let go.
      QTimer::singleShot(limits_.connectionIdleMs, client, [client] { client->abort(); client->deleteLater(); });
    }
  });
}

// The connections go first, while the count they lower is still there.
GameServerHttp::~GameServerHttp() { qDeleteAll(findChildren<QTcpSocket*>()); }

bool GameServerHttp::Listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }

void GameServerHttp::Read(QTcpSocket* client) {
  if (client->property("done").toBool()) {
    client->readAll();
    return;
  }
  QByteArray pending = client->property("pending").toByteArray() + client->readAll();
  if (pending.size() > limits_.maxRequestBytes) return Answer(client, 413, "Request too large\n");
  const qsizetype headEnd = pending.indexOf("\r\n\r\n");
  if (headEnd < 0) {
    client->setProperty("pending", pending);
    return;
  }
  const QByteArray head = pending.left(headEnd);
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
  if (requestLine.size() != 3) return Answer(client, 400, "Bad request\n");
  qsizetype length = 0;
  for (const QByteArray& line : lines.mid(1)) {
    if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
  }
  const QByteArray body = pending.mid(headEnd + 4);
  const bool post = requestLine[0] == "POST";
  if (length < 0 || headEnd + 4 + length > limits_.maxRequestBytes) return Answer(client, 413, "Request too large\n");
  if (post && body.size() < length) {
    client->setProperty("pending", pending);
    return;
  }
  client->setProperty("done", true);
  if (logRequests) requestLog << pending;
  if (faults.stall) return;
  if (faults.answer500) return Answer(client, 500, "Server error\n");
  const QByteArray target = requestLine[1];
  const qsizetype question = target.indexOf('?');
  const QByteArray path = question < 0 ? target : target.left(question);
  if (path == kListPath) {
    const QByteArray hostAndPort = client->localAddress().toString().toLatin1() + ":" +
                                   QByteArray::number(client->localPort());
    return Answer(client, 200, core_.ListFile(hostAndPort));
  }
  const QByteArray form = post ? body.left(length) : (question < 0 ? QByteArray() : target.mid(question + 1));
  const game_server::Answer answer = core_.Handle(path, form, faults);
  Answer(client, answer.status, answer.body);
}

void GameServerHttp::Answer(QTcpSocket* client, int status, const QByteArray& body) {
  client->setProperty("done", true);
  client->write("HTTP/1.0 " + QByteArray::number(status) + " " + Reason(status) + "\r\n" +
                "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body);
  client->disconnectFromHost();
}

bool ParseListenAddress(const QString& text, QHostAddress& address, quint16& port) {
  const qsizetype colon = text.lastIndexOf(u':');
  if (colon <= 0) return false;
  bool ok = false;
  const uint number = text.mid(colon + 1).toUInt(&ok);
  if (!ok || number > 65535) return false;
  QHostAddress parsed;
  if (!parsed.setAddress(text.left(colon)) || parsed.protocol() != QAbstractSocket::IPv4Protocol) return false;
  address = parsed;
  port = static_cast<quint16>(number);
  return true;
}

}  // namespace game_server
