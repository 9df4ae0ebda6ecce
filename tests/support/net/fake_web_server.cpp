/*
 * Answers HTTP requests from a table of routes, on a port the system picks. Bytes from a client
 * are gathered until a blank line ends a request's head; the path is then looked up and the reply
 * written on the same connection. Everything runs in signal handlers, so a request is answered
 * only while the event loop of the test runs.
 */
#include "support/net/fake_web_server.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace net_test {

namespace {

QByteArray Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
  }
}

}  // namespace

FakeWebServer::FakeWebServer() {
  EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
      // The socket would otherwise belong to the listening server; now it lives as long as this
      // object, even after the client has left.
      client->setParent(this);
      connect(client, &QTcpSocket::readyRead, this, [this, client] { Serve(client); });
    }
  });
}

QString FakeWebServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void FakeWebServer::Serve(QTcpSocket* client) {
  // Requests may follow one another on a kept connection; a GET has no body.
  QByteArray pending = client->property("pending").toByteArray() + client->readAll();
  // Each turn takes one head and the 4 bytes that end it, so two requests arriving in one read get
  // two replies in order. A head cut short stays in pending for the next read.
  for (qsizetype end; (end = pending.indexOf("\r\n\r\n")) >= 0;) {
    const QByteArray head = pending.left(end);
    pending.remove(0, end + 4);
    heads.append(head);
    const QByteArray requestLine = head.left(head.indexOf("\r\n"));
    requests.append(QString::fromLatin1(requestLine));
    // "GET /a HTTP/1.1" gives "/a"; a line without a blank gives an empty path instead of an index
    // out of range.
    const QString path = QString::fromLatin1(requestLine.split(' ').value(1));

    const auto found = routes_.find(path);
    const WebRoute route = found != routes_.end() ? found->second : WebRoute{404, "no such page", {}, false};
    // The request is already noted by now, and the connection stays open, so the client meets a
    // wait and not an error.
    if (route.silent) continue;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + Reason(route.status) + "\r\n";
    // The connection is not closed after a reply, so this length is what tells the client where
    // the body ends.
    reply += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    if (!route.location.isEmpty()) reply += "Location: " + route.location.toLatin1() + "\r\n";
    reply += "\r\n" + route.body;
    client->write(reply);
  }
  client->setProperty("pending", pending);
}

}  // namespace net_test
