#pragma once
// A small HTTP server on 127.0.0.1 for the web fetch and the game-server client: each path
// answers as its route says, every request is noted, and a path may stay silent for good.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <map>

class QTcpSocket;

namespace net_test {

struct WebRoute {
  int status = 200;
  QByteArray body;
  QString location;     // sent as the Location header when not empty
  bool silent = false;  // reads the request and never answers
};

class FakeWebServer : public QObject {
 public:
  FakeWebServer();

  quint16 port() const { return server_.serverPort(); }
  // "http://127.0.0.1:<port>" + path.
  QString Url(const QString& path) const;
  void Route(const QString& path, WebRoute route) { routes_[path] = std::move(route); }

  QStringList requests;      // the request line of each request, in order
  QList<QByteArray> heads;   // each request's head, as it came

 private:
  void Serve(QTcpSocket* client);

  QTcpServer server_;
  std::map<QString, WebRoute> routes_;
};

}  // namespace net_test
