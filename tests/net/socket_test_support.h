#pragma once
// What the socket tests share: waiting on events with a generous deadline (never on sleeps),
// a log of a socket's events, and a listening socket on 127.0.0.1 that accepts every request
// on a socket of its own.
#include "net/socket_master.h"
#include "support/loopback_net_config.h"
#include "support/shell_state.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace net_test {

// Every socket test runs on the loopback configuration.
class SocketTest : public ::testing::Test {
 protected:
  shell_test::ScopedNetConfig netConfig;
};

// Runs the event loop until done() holds; false when the deadline passed first.
bool WaitUntil(const std::function<bool()>& done, int deadlineMs = 10000);

// Everything the socket receives from now on, taken out as it arrives and added to `into`.
void Collect(net::CSocketMaster& socket, QByteArray& into);

// A port on 127.0.0.1 that nothing listens on.
quint16 ClosedPort();

// Every event of a socket as a line ("Connect", "DataArrival 8", "Error 10061 Connection
// refused. CSocketMaster.PostSocket", ...) and every state it went through.
class EventLog {
 public:
  explicit EventLog(net::CSocketMaster& socket);
  bool Has(const QString& line) const { return lines.contains(line); }

  QStringList lines;
  std::vector<std::int32_t> states;
};

// Listens on 127.0.0.1 with a port the system chooses and accepts each request on a new
// socket, which the test finds in `accepted`.
class Listener {
 public:
  Listener();
  std::int32_t port() const { return socket.LocalPort(); }
  // Waits for the next accepted connection.
  net::CSocketMaster* WaitForPeer();

  net::CSocketMaster socket;
  std::vector<std::unique_ptr<net::CSocketMaster>> accepted;
};

// A client connected to a Listener, and the client's log from then on.
struct ConnectedPair {
  ConnectedPair();

  Listener listener;
  net::CSocketMaster client;
  EventLog clientLog{client};
  net::CSocketMaster* peer = nullptr;
};

}  // namespace net_test
