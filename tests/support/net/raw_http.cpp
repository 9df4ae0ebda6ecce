/*
 * Sends every request on a socket of its own and runs the event loop until all have closed or 20
 * seconds have passed. A reply counts as finished when its connection closes, so a server that
 * keeps connections open costs the whole wait.
 */
#include "support/net/raw_http.h"

#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace net_test {

QList<QByteArray> ExchangeAll(quint16 port, const QList<QByteArray>& requests, const SourceOf& source) {
  std::vector<std::unique_ptr<QTcpSocket>> sockets;
  // Sized beforehand because replies arrive in any order, each added to the slot of its request.
  QList<QByteArray> replies(requests.size());
  int closed = 0;
  for (qsizetype i = 0; i < requests.size(); ++i) {
    // Held by pointer so that the references captured below stay valid when the vector grows.
    auto& socket = *sockets.emplace_back(std::make_unique<QTcpSocket>());
    QObject::connect(&socket, &QTcpSocket::connected, [&socket, &requests, i] { socket.write(requests[i]); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&socket, &replies, i] { replies[i] += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&closed] { ++closed; });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&socket, &closed] {
      // An error on a connected socket, such as the server closing it, is followed by
      // disconnected, which does the counting. A failed connect never emits that signal, so it is
      // counted here.
      if (socket.state() != QAbstractSocket::UnconnectedState) return;
      ++closed;
    });
    if (source && !socket.bind(source(i))) ADD_FAILURE() << "no bind to " << source(i).toString().toStdString();
    socket.connectToHost(QHostAddress::LocalHost, port);
  }
  // The replies show what was lost when the wait runs out.
  [[maybe_unused]] const bool all = QTest::qWaitFor([&] { return closed >= requests.size(); }, 20000);
  return replies;
}

QByteArray Exchange(quint16 port, const QByteArray& request, const QHostAddress& from) {
  return ExchangeAll(port, {request}, [from](qsizetype) { return from; }).first();
}

QHostAddress LoopbackAddress(quint32 n) { return QHostAddress((127u << 24) + 1 + n); }

}  // namespace net_test
