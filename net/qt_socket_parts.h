#pragma once
// What the socket layer needs from Qt Network beyond its plain calls: Qt's errors as the
// layer's error codes, sockets let go of safely (even from inside one of their own signals),
// and taking in at once what the system already holds for a connection.
#include <QAbstractSocket>

#include <cstdint>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace net {

// The socket error code of a Qt socket error; 0 (an unknown error) for one without a code.
std::int32_t SocketErrorCode(QAbstractSocket::SocketError error);

// A Qt socket of the layer: no proxy ever stands between the layer and its target.
void PrepareQtSocket(QAbstractSocket* socket);
// A connection just made: the system's send buffer the configuration asks for, if any.
void SizeSendBuffer(QAbstractSocket* socket);

// Lets go of a socket: nothing it does reaches its old owner any more. A connected TCP socket
// first sends what it still holds, for at most lingerMs, and is then aborted; any other socket
// is closed at once. It is deleted once its own signals have returned.
void ReleaseQtSocket(QAbstractSocket* socket, QObject* owner, int lingerMs);
void ReleaseQtServer(QTcpServer* server, QObject* owner);

// Has the socket read, before this returns, what the system already holds for it (its
// readyRead and disconnected signals run from inside), while keepGoing() holds. Never waits.
void TakeArrivedBytes(QTcpSocket* socket, const std::function<bool()>& keepGoing);

}  // namespace net
