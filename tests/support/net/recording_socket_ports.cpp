/*
 * Turns dispatched peer commands into lines of text and joins two socket arrays over loopback. The
 * host must be listening before a client connects, because the client reads the port from the
 * host's element 0.
 */
#include "support/net/recording_socket_ports.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace net_test {
namespace {

QString Noted(const QString& kind, const net::FoundCommand& command) {
  return kind + " " + command.tag + " " + command.fields;
}

}  // namespace

void RecordingCardSocketPort::RunPeerCommand2P(const net::FoundCommand& command) { commands.append(Noted("Run2P", command)); }

void RecordingCardSocketPort::RunPeerCommand4P(int source, const net::FoundCommand& command) {
  commands.append(Noted("Run4P(" + QString::number(source) + ")", command));
}

void RecordingYambSocketPort::RunPeerCommand(int source, const net::FoundCommand& command) {
  commands.append(Noted("Run(" + QString::number(source) + ")", command));
}

void ListenOnLoopback(net::SocketArray& host, int lastClient) {
  QObject::connect(&host, &net::SocketArray::ConnectionRequest, &host, [&host, lastClient](std::int32_t, std::int32_t id) {
    for (int index = 1; index <= lastClient; ++index) {
      // State 7 is a live connection and is left alone; it is read only from a loaded element.
      // With element 1 connected and lastClient 3, the next request goes to element 2. When all
      // are connected, the request is not accepted.
      if (host.IsLoaded(index) && host[index].state() == 7) continue;
      host[index].CloseSck();
      host[index].Accept(id);
      return;
    }
  });
  host[0].Listen();
}

bool ConnectOnLoopback(net::SocketArray& host, int hostElement, net::SocketArray& client) {
  client[1].Connect("127.0.0.1", host[0].LocalPort());
  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired()) {
    // Both ends are checked because the client can be connected before the host has accepted. The
    // hostElement given must be the one the host will pick, or this ends in false after 10
    // seconds.
    if (client[1].state() == 7 && host.IsLoaded(hostElement) && host[hostElement].state() == 7) return true;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return false;
}

}  // namespace net_test
