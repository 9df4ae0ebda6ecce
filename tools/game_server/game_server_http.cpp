/*
 * Runs one HTTP exchange per connection on Qt's event loop. The listener hands each new descriptor
 * to Accept, which admits it or closes it; from then on the socket's signals drive Read and Close,
 * while a timer runs Sweep to cut the late ones. Read gathers bytes until a request is whole,
 * Serve turns it into a call on the core, and Answer writes the reply and starts the disconnect
 * that ends in Close. The connection list and the count per address change together, in Accept and
 * Close, and the list stays in order of arrival because both the eviction and the sweep rely on
 * it.
 */
#include "tools/game_server/game_server_http.h"

#include "tools/game_server/request_head.h"

#include <QDateTime>
#include <QTcpSocket>

#include <algorithm>
#include <unistd.h>

namespace game_server {
namespace {

constexpr int kListenBacklog = 1024;

QByteArray Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    default: return "Internal Server Error";
  }
}

// An empty clock means the caller gave none, so the core then runs on milliseconds since the
// epoch.
GameServerCore::Clock OrWallClock(GameServerCore::Clock clock) {
  if (clock) return clock;
  return [] { return QDateTime::currentMSecsSinceEpoch(); };
}

}  // namespace

GameServerHttp::GameServerHttp(ServerLimits limits, GameServerCore::Clock clock)
    : limits_(limits),
      core_(limits, OrWallClock(std::move(clock))),
      listener_([this](int descriptor, const QHostAddress& from) { Accept(descriptor, from); }) {
  // Connection ages are measured on this elapsed timer, not on the core's clock, so a clock passed
  // in by the caller has no effect on the timeouts.
  uptime_.start();
  // A quarter of the shorter timeout, kept within 10 to 250 ms: with the defaults 3000 / 4 = 750
  // becomes 250, so a late connection outlives its deadline by about a quarter of a second at most
  // while the loop keeps up.
  sweep_.setInterval(std::clamp(std::min(limits_.headTimeoutMs, limits_.requestTimeoutMs) / 4, 10, 250));
  connect(&sweep_, &QTimer::timeout, this, [this] { Sweep(); });
}

// The connections go first, while what they report to is still there.
GameServerHttp::~GameServerHttp() {
  for (Connection& connection : connections_) {
    // Deleting an open socket can emit disconnected, which would call Close and erase from the
    // list this loop is walking.
    connection.socket->disconnect(this);
    delete connection.socket;
  }
}

bool GameServerHttp::Listen(const QHostAddress& address, quint16 port) {
  return listener_.Listen(address, port, kListenBacklog);
}

// At the cap only a newcomer from an address that holds few connections makes room: one that
// holds many would only push out its own, at the cost of a socket made and undone each time.
void GameServerHttp::Accept(int descriptor, const QHostAddress& from) {
  const int fromThere = perAddress_.value(from);
  // The eviction stands last in the condition because it closes a connection: it must run only
  // when the newcomer is otherwise admissible. With the defaults an address holding 16 or more (64
  // / 4) is refused at the total cap; the floor of 1 lets an address with none in even when the
  // limit per address is below 4.
  const bool room = fromThere < limits_.maxConnectionsPerAddress &&
                    (connectionCount() < limits_.maxConnections ||
                     (fromThere < std::max(1, limits_.maxConnectionsPerAddress / 4) && CutOldestWithoutRequest()));
  auto* socket = room ? new QTcpSocket(this) : nullptr;
  // The listener leaves the descriptor to this method, so it is closed here whenever no socket has
  // taken it over.
  if (!socket || !socket->setSocketDescriptor(descriptor)) {
    delete socket;
    ::close(descriptor);
    return;
  }
  ++perAddress_[from];
  // The signal handlers below keep this iterator, which works because a std::list iterator stays
  // valid until its own element is erased. Appending keeps the list oldest first.
  const auto connection = connections_.insert(connections_.end(), {socket, from, uptime_.elapsed(), {}, false, false});
  connect(socket, &QTcpSocket::readyRead, this, [this, connection] { Read(connection); });
  connect(socket, &QTcpSocket::disconnected, this, [this, connection] { Close(connection); });
  if (!sweep_.isActive()) sweep_.start();
}

// A client that only holds connections open gives way to one that sends a request.
bool GameServerHttp::CutOldestWithoutRequest() {
  // Answer also marks a connection whole, so one whose refusal is still being sent is not picked
  // here.
  const auto oldest = std::find_if(connections_.begin(), connections_.end(),
                                   [](const Connection& connection) { return !connection.whole; });
  if (oldest == connections_.end()) return false;
  Close(oldest);
  return true;
}

GameServerHttp::Connections::iterator GameServerHttp::Close(Connections::iterator connection) {
  QTcpSocket* socket = connection->socket;
  // Our handlers are detached before abort, which can emit disconnected and would enter Close
  // again with the same iterator. The socket is deleted later because Close may be running inside
  // one of its own signals.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
  const auto count = perAddress_.find(connection->from);
  // An address leaves the table with its last connection, so the table does not grow with every
  // address ever seen.
  if (count != perAddress_.end() && --*count <= 0) perAddress_.erase(count);
  const auto next = connections_.erase(connection);
  if (connections_.empty()) sweep_.stop();
  return next;
}

// Connections lie oldest first, so only those older than the head's deadline need a look.
void GameServerHttp::Sweep() {
  const qint64 now = uptime_.elapsed();
  for (auto connection = connections_.begin();
       connection != connections_.end() && now - connection->openedAt >= limits_.headTimeoutMs;) {
    // With the defaults, a connection without a complete head goes at 3000 ms and one with it at
    // 10000 ms, even if its answer is still being sent.
    const bool late = !connection->headDone || now - connection->openedAt >= limits_.requestTimeoutMs;
    connection = late ? Close(connection) : std::next(connection);
  }
}

void GameServerHttp::Read(Connections::iterator connection) {
  // The buffer is emptied even when the bytes are then dropped, so a finished connection does not
  // pile up input.
  const QByteArray data = connection->socket->readAll();
  if (connection->whole) return;  // what follows the request is not read
  connection->received += data;
  // The head is parsed again from the first byte on each arrival; no parser state is kept between
  // calls.
  const RequestHead head = ReadRequestHead(connection->received, limits_.maxRequestBytes);
  switch (head.state) {
    case RequestHead::State::Incomplete: return;
    case RequestHead::State::Bad: return Answer(*connection, 400, "Bad request\n");
    case RequestHead::State::BadMethod: return Answer(*connection, 405, "Method not allowed\n");
    case RequestHead::State::TooLarge: return Answer(*connection, 413, "Request too large\n");
    case RequestHead::State::Complete: break;
  }
  connection->headDone = true;
  const bool post = head.method == "POST";
  const QByteArray body = connection->received.mid(head.headBytes);
  // Only a POST waits for its body; the next readyRead comes back here with more bytes.
  if (post && body.size() < head.contentLength) return;
  connection->whole = true;
  if (logRequests) requestLog << connection->received;
  // The connection is already marked whole, so it is not evicted for a newcomer and stays until
  // the client leaves or Sweep cuts it at the request timeout.
  if (faults.stall) return;
  if (faults.answer500) return Answer(*connection, 500, "Server error\n");
  Serve(*connection, head.method, head.target, post ? body.left(head.contentLength) : QByteArray());
}

void GameServerHttp::Serve(Connection& connection, const QByteArray& method, const QByteArray& target,
                           const QByteArray& body) {
  const qsizetype question = target.indexOf('?');
  const QByteArray path = question < 0 ? target : target.left(question);
  if (path == kListPath) {
    // The socket's local end is the address this client connected to, which is of use when the
    // server listens on every interface.
    const QByteArray hostAndPort = connection.socket->localAddress().toString().toLatin1() + ":" +
                                   QByteArray::number(connection.socket->localPort());
    return Answer(connection, 200, core_.ListFile(hostAndPort), method != "HEAD");
  }
  // A game request changes the games, so it never comes without its answer.
  if (method == "HEAD") return Answer(connection, 405, "Method not allowed\n");
  // A POST is read from its body alone; a query in its target is ignored.
  const QByteArray form = method == "POST" ? body : (question < 0 ? QByteArray() : target.mid(question + 1));
  const game_server::Answer answer = core_.Handle(path, form, faults, connection.from.toString().toLatin1());
  Answer(connection, answer.status, answer.body);
}

// The last thing done with a connection's state: the socket may report itself closed here.
void GameServerHttp::Answer(Connection& connection, int status, const QByteArray& body, bool withBody) {
  connection.whole = true;
  QByteArray head = "HTTP/1.0 " + QByteArray::number(status) + " " + Reason(status) + "\r\n";
  if (status == 405) head += "Allow: GET, POST\r\n";
  // The length is that of the full body even when a HEAD reply leaves the body out.
  head += "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
          "\r\nConnection: close\r\n\r\n";
  QTcpSocket* socket = connection.socket;
  socket->write(withBody ? head + body : head);
  // Bytes still waiting are sent before the socket closes; its disconnected signal then leads to
  // Close.
  socket->disconnectFromHost();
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
