/*
 * Runs the event loop for the socket tests and turns socket signals into data a test can compare.
 * WaitUntil drives everything else: signals are handled while it processes events, and they fill
 * the logs, the collected bytes and the list of accepted sockets that its conditions look at.
 * ConnectedPair builds on Listener and returns with the client connected and its log emptied. The
 * handlers capture references or this, so logs, buffers and listeners must stay where they are
 * while their sockets can still emit.
 */
#include "socket_test_support.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

namespace net_test {

bool WaitUntil(const std::function<bool()>& done, int deadlineMs) {
  const QDeadlineTimer deadline(deadlineMs);
  // Wakes the loop now and then, so a wait for an event that never comes still ends: a coarse
  // single shot at the deadline may fire a little early and leave the loop asleep for good.
  QTimer wake;
  // Deadlines above 50 ms wake the loop every 50 ms, shorter ones at their own length, and 0
  // becomes 1.
  wake.start(std::clamp(deadlineMs, 1, 50));
  while (!done()) {
    // Checked after done(), so a condition met in the last round still counts, and one that holds
    // on entry succeeds without running the loop.
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void Collect(net::CSocketMaster& socket, QByteArray& into) {
  QObject::connect(&socket, &net::CSocketMaster::DataArrival, [&socket, &into](std::int32_t) {
    QByteArray chunk;
    socket.GetData(chunk);
    into += chunk;
  });
}

quint16 ClosedPort() {
  QTcpServer probe;
  EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  // The number is read while the probe still listens; its destructor then frees the port.
  return probe.serverPort();
}

EventLog::EventLog(net::CSocketMaster& socket) {
  using net::CSocketMaster;
  QObject::connect(&socket, &CSocketMaster::ConnectEvent, [this] { lines << "Connect"; });
  QObject::connect(&socket, &CSocketMaster::CloseSckEvent, [this] { lines << "CloseSck"; });
  QObject::connect(&socket, &CSocketMaster::ConnectionRequest,
                   [this](std::int32_t id) { lines << QStringLiteral("ConnectionRequest %1").arg(id); });
  QObject::connect(&socket, &CSocketMaster::DataArrival,
                   [this](std::int32_t total) { lines << QStringLiteral("DataArrival %1").arg(total); });
  QObject::connect(&socket, &CSocketMaster::Error,
                   [this](std::int16_t number, QString& description, std::int32_t, const QString& source,
                          const QString&, std::int32_t, bool&) {
                     lines << QStringLiteral("Error %1 %2 %3").arg(number).arg(description, source);
                   });
  QObject::connect(&socket, &CSocketMaster::SendComplete, [this] { lines << "SendComplete"; });
  QObject::connect(&socket, &CSocketMaster::SendProgress, [this](std::int32_t sent, std::int32_t left) {
    lines << QStringLiteral("SendProgress %1 %2").arg(sent).arg(left);
  });
  QObject::connect(&socket, &CSocketMaster::StateChanged, [this](std::int32_t state) { states.push_back(state); });
}

Listener::Listener() {
  // Connected before Listen, so no request can come in without a handler.
  QObject::connect(&socket, &net::CSocketMaster::ConnectionRequest, [this](std::int32_t requestID) {
    // Held by pointer, so the sockets handed out by WaitForPeer stay valid when the vector grows.
    accepted.push_back(std::make_unique<net::CSocketMaster>());
    EXPECT_TRUE(accepted.back()->Accept(requestID).ok());
  });
  EXPECT_TRUE(socket.Listen().ok());
}

net::CSocketMaster* Listener::WaitForPeer() {
  // Only connections accepted after this point count, so call it before the event loop has had a
  // chance to accept the one you want.
  const std::size_t before = accepted.size();
  if (!WaitUntil([&] { return accepted.size() > before; })) return nullptr;
  return accepted.back().get();
}

ConnectedPair::ConnectedPair() {
  EXPECT_TRUE(client.Connect("127.0.0.1", listener.port()).ok());
  peer = listener.WaitForPeer();
  // The listener can accept before the client has noticed, so the client's own state is waited for
  // too.
  EXPECT_TRUE(WaitUntil([&] { return client.state() == 7; }));
  clientLog.lines.clear();  // the tests look at what follows the connection
}

}  // namespace net_test
