/*
 * Translates Qt socket errors, sets up sockets, and retires sockets and servers their owners no
 * longer want. Retiring cuts the signals to the owner first, then moves the object under a shared
 * parent, and only then closes it. Deletion is left to the event loop or to the end of the
 * application object.
 */
#include "net/qt_socket_parts.h"

#include "net/net_config.h"
#include "net/socket_errors.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <poll.h>

#include <array>
#include <utility>

namespace net {

namespace {

// The length is written out, so an added pair needs a higher count or the table does not compile.
constexpr std::array<std::pair<QAbstractSocket::SocketError, std::int32_t>, 13> kQtErrorCodes{{
    {QAbstractSocket::ConnectionRefusedError, 10061},
    {QAbstractSocket::RemoteHostClosedError, 10054},
    {QAbstractSocket::HostNotFoundError, 11001},
    {QAbstractSocket::SocketAccessError, 10013},
    {QAbstractSocket::SocketResourceError, 10055},
    {QAbstractSocket::SocketTimeoutError, 10060},
    {QAbstractSocket::DatagramTooLargeError, 10040},
    {QAbstractSocket::NetworkError, 10051},
    {QAbstractSocket::AddressInUseError, 10048},
    {QAbstractSocket::SocketAddressNotAvailableError, 10049},
    {QAbstractSocket::UnsupportedSocketOperationError, 10045},
    {QAbstractSocket::UnfinishedSocketOperationError, 10036},
    {QAbstractSocket::TemporaryError, 10035},
}};

// Sockets on their way out live here until they are deleted, so that none outlives the
// application object even when no event loop runs again.
QObject* Graveyard() {
  // The application object deletes its children, which empties this pointer; a later application
  // object then gets a new parent for its sockets.
  static QPointer<QObject> graveyard;
  if (!graveyard) {
    graveyard = new QObject(QCoreApplication::instance());
    graveyard->setObjectName(QStringLiteral("released sockets"));
  }
  return graveyard;
}

}  // namespace

std::int32_t SocketErrorCode(QAbstractSocket::SocketError error) {
  for (const auto& [qtError, code] : kQtErrorCodes) {
    if (qtError == error) return code;
  }
  return 0;
}

void PrepareQtSocket(QAbstractSocket* socket) { socket->setProxy(QNetworkProxy::NoProxy); }

void SizeSendBuffer(QAbstractSocket* socket) {
  if (const std::int32_t bytes = CurrentNetConfig().systemSendBuffer; bytes > 0) {
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, bytes);
  }
}

void ReleaseQtSocket(QAbstractSocket* socket, QObject* owner, int lingerMs) {
  if (!socket) return;
  // Comes before any closing, because abort and disconnectFromHost can emit signals at once. Only
  // connections whose receiver is owner are cut.
  QObject::disconnect(socket, nullptr, owner, nullptr);
  socket->setParent(Graveyard());
  if (socket->socketType() == QAbstractSocket::TcpSocket && socket->state() == QAbstractSocket::ConnectedState) {
    // A graceful close, as the system's own close is: what is still queued goes out first.
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    // With the socket as its context, the timer is dropped if the socket is deleted before
    // lingerMs has passed.
    QTimer::singleShot(lingerMs, socket, [socket] {
      socket->abort();
      socket->deleteLater();
    });
    socket->disconnectFromHost();
    // With nothing left to send the socket may already be closed here; a second deleteLater does
    // no harm.
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
    return;
  }
  socket->abort();
  socket->deleteLater();
}

void ReleaseQtServer(QTcpServer* server, QObject* owner) {
  if (!server) return;
  QObject::disconnect(server, nullptr, owner, nullptr);
  // Sockets that are still children of the server are deleted with it.
  server->setParent(Graveyard());
  server->close();
  server->deleteLater();
}

void TakeArrivedBytes(QTcpSocket* socket, const std::function<bool()>& keepGoing) {
  // Each round can run handlers that release the socket, so keepGoing is asked first and a false
  // answer keeps the socket from being touched.
  while (keepGoing() && socket->state() == QAbstractSocket::ConnectedState) {
    pollfd ready{static_cast<int>(socket->socketDescriptor()), POLLIN, 0};
    // The zero timeout makes poll return at once; no data and a failed call both end the loop.
    if (ready.fd < 0 || ::poll(&ready, 1, 0) <= 0) return;
    // Readable now, so this reads (or meets the peer's close) and does not wait.
    if (!socket->waitForReadyRead(0)) return;
  }
}

}  // namespace net
