/*
 * Runs one request at a time and reports its end through a single callback. Send opens the socket
 * or the web fetch; in the socket modes the bytes gather in Read, and success, failure,
 * disconnection and deadline all meet in Finish, which frees the link and then calls the answer.
 * Close ends an exchange without an answer.
 */
#include "net/game_server_link.h"

#include "net/game_server_request.h"
#include "net/loopback_guard.h"
#include "net/net_config.h"
#include "net/web_fetch.h"
#include "net/wire_text.h"

#include <QTcpSocket>
#include <QTimer>

namespace net {

ServerLink::ServerLink(int channel, QObject* parent) : QObject(parent), channel_(channel) {
  deadline_ = new QTimer(this);
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, [this] { Finish(false); });
}

ServerLink::~ServerLink() { Close(); }

void ServerLink::Close() {
  answer_ = nullptr;
  deadline_->stop();
  if (socket_) {
    // Disconnecting first keeps abort() from signalling back into Finish, and deleteLater is
    // needed because Close can run inside one of the socket's own signals.
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
  }
  busy_ = false;
}

void ServerLink::Send(const ServerEndpoint& endpoint, const QString& query, Answer answer) {
  Close();
  busy_ = true;
  answer_ = std::move(answer);
  received_.clear();
  if (endpoint.modeLetter == u'H') {
    GetFromWeb(static_cast<std::int16_t>(channel_), ServerRequestUrl(endpoint, query), this,
               [this](const QString& body) {
                 received_ = ToWireBytes(body);
                 Finish(body.endsWith(u'|'));
               });
    return;
  }
  socket_ = new QTcpSocket(this);
  const QByteArray request = ServerRequestBytes(endpoint, query);
  connect(socket_, &QTcpSocket::connected, this, [this, request] { socket_->write(request); });
  connect(socket_, &QTcpSocket::readyRead, this, &ServerLink::Read);
  connect(socket_, &QTcpSocket::disconnected, this, [this] { Finish(received_.endsWith('|')); });
  connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // The server's close after its reply also comes as an error on some platforms.
    Finish(error == QAbstractSocket::RemoteHostClosedError && received_.endsWith('|'));
  });
  if (!PassesLoopbackGuard(endpoint.host, QStringLiteral("ConnectToServer"))) {
    // The refusal is put off to the event loop so that the answer does not run while the caller is
    // still inside Send.
    QTimer::singleShot(0, this, [this] { Finish(false); });
    return;
  }
  // The timer is stopped in Close, not on connecting, so the deadline covers the reply as well.
  deadline_->start(CurrentNetConfig().ScaledMs(kServerConnectDeadlineMs));
  socket_->connectToHost(endpoint.host, static_cast<quint16>(endpoint.port));
}

void ServerLink::Read() {
  received_ += socket_->readAll();
  if (received_.size() > CurrentNetConfig().replyBufferCap) return Finish(false);
  const QByteArray lower = received_.toLower();
  if (lower.contains("http/") && !lower.contains("200 ok")) return Finish(false);
  if (received_.endsWith('|')) Finish(true);
}

void ServerLink::Finish(bool ok) {
  if (!busy_) return;
  ServerReply reply{ok, FromWireBytes(received_), {}};
  if (socket_) reply.peerAddress = socket_->peerAddress().toString();
  // The answer is moved out because Close clears it, and called last so that it may start the next
  // Send on this link.
  Answer answer = std::move(answer_);
  Close();
  if (answer) answer(reply);
}

}  // namespace net
