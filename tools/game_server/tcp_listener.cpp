/*
 * Listens on a TCP port with plain system calls and hands each accepted descriptor, with its
 * peer's address, to a callback. Listen opens the socket and sets a notifier on it; whenever the
 * event loop finds clients waiting, AcceptBatch takes a limited number of them. If the system runs
 * out of descriptors or memory, accepting pauses and a timer turns the notifier on again.
 */
#include "tools/game_server/tcp_listener.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace game_server {
namespace {

// After this many the loop gets its turn, so a rush of newcomers does not hold up the open
// connections; the notifier fires again for those still waiting.
constexpr int kBatch = 32;
constexpr int kResumeAfterMs = 100;

// Fills `out` and returns the length that bind needs. An address that is not IPv6 is written as
// IPv4.
socklen_t ToSockaddr(const QHostAddress& address, quint16 port, sockaddr_storage& out) {
  std::memset(&out, 0, sizeof out);
  if (address.protocol() == QAbstractSocket::IPv6Protocol) {
    auto& in6 = reinterpret_cast<sockaddr_in6&>(out);
    in6.sin6_family = AF_INET6;
    in6.sin6_port = htons(port);
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(&in6.sin6_addr, bytes.c, sizeof bytes.c);
    return sizeof in6;
  }
  auto& in4 = reinterpret_cast<sockaddr_in&>(out);
  in4.sin_family = AF_INET;
  in4.sin_port = htons(port);
  in4.sin_addr.s_addr = htonl(address.toIPv4Address());
  return sizeof in4;
}

}  // namespace

TcpListener::TcpListener(Accepted accepted) : accepted_(std::move(accepted)) {
  resume_.setSingleShot(true);
  resume_.setInterval(kResumeAfterMs);
  connect(&resume_, &QTimer::timeout, this, [this] { notifier_->setEnabled(true); });
}

TcpListener::~TcpListener() {
  // The notifier goes before the descriptor it watches is closed.
  notifier_.reset();
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool TcpListener::Listen(const QHostAddress& address, quint16 port, int backlog) {
  // A listener binds once: after a success further calls are refused.
  if (descriptor_ >= 0 || address.isNull()) return false;
  sockaddr_storage where;
  const socklen_t length = ToSockaddr(address, port, where);
  // Non-blocking, so that accepting from an empty queue returns at once and does not stop the
  // event loop.
  descriptor_ = ::socket(where.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor_ < 0) return false;
  const int on = 1;
  ::setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // getsockname overwrites `where` with the bound address, which is how port 0 becomes the real
  // port read below.
  socklen_t bound = sizeof where;
  if (::bind(descriptor_, reinterpret_cast<sockaddr*>(&where), length) != 0 || ::listen(descriptor_, backlog) != 0 ||
      ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&where), &bound) != 0) {
    ::close(descriptor_);
    // Back to -1, so that Listen can be tried again and the destructor does not close the
    // descriptor twice.
    descriptor_ = -1;
    return false;
  }
  QHostAddress actual;
  actual.setAddress(reinterpret_cast<const sockaddr*>(&where));
  address_ = actual;
  port_ = where.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6&>(where).sin6_port)
                                      : ntohs(reinterpret_cast<sockaddr_in&>(where).sin_port);
  notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { AcceptBatch(); });
  return true;
}

void TcpListener::AcceptBatch() {
  for (int taken = 0; taken < kBatch; ++taken) {
    sockaddr_storage from;
    socklen_t length = sizeof from;
    const int client =
        ::accept4(descriptor_, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Usually this only means that the queue is empty, which ends the batch.
    if (client < 0) {
      // Out of descriptors the waiting connection stays and the notifier would fire on and on.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        notifier_->setEnabled(false);
        resume_.start();
      }
      return;
    }
    QHostAddress address;
    address.setAddress(reinterpret_cast<const sockaddr*>(&from));
    // From here the descriptor belongs to the callback, which has to close it or pass it on.
    accepted_(client, address);
  }
}

}  // namespace game_server
