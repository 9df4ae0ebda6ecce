/*
 * Plays a short-lived client with blocking socket calls, so it needs no event loop.
 */
#include "support/net/vanishing_peer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net_test {

void SayAndVanish(std::int32_t port, const QByteArray& text, bool reset) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in host{};
  host.sin_family = AF_INET;
  host.sin_port = htons(static_cast<std::uint16_t>(port));
  host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&host), sizeof host) == 0;
  // MSG_NOSIGNAL turns a broken connection into a failed send instead of a signal that ends the
  // test program.
  const bool sent = connected && ::send(fd, text.constData(), std::size_t(text.size()), MSG_NOSIGNAL) == text.size();
  if (reset) {
    // Lingering for zero seconds makes close send RST.
    const linger abortive{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  }
  ::close(fd);
  // Checked after the close, so a failure leaves no open socket.
  EXPECT_TRUE(sent);
}

}  // namespace net_test
