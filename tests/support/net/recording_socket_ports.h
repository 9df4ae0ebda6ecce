#pragma once
// The card and Yamb windows' ports over real sockets, with recording stand-ins for the
// windows: each port notes every command its dispatcher hands on ("Run4P(2) :sys08790 Ana"),
// and the seats wire themselves up on 127.0.0.1 as direct play will (the host listens on
// element 0 and accepts each request on its next free element).
#include "net/card_socket_port.h"
#include "net/yamb_socket_port.h"
#include "support/recording_net_sides.h"

#include <QStringList>

namespace net_test {

class RecordingCardSocketPort final : public net::CardSocketPort {
 public:
  using CardSocketPort::CardSocketPort;
  QStringList commands;

 protected:
  void RunPeerCommand2P(const net::FoundCommand& command) override;
  void RunPeerCommand4P(int source, const net::FoundCommand& command) override;
};

class RecordingYambSocketPort final : public net::YambSocketPort {
 public:
  using YambSocketPort::YambSocketPort;
  QStringList commands;
  QStringList calls;  // LeaveGameServer, cgs2(n), BroadcastConnectedCount

  void LeaveGameServer() override { calls.append("LeaveGameServer"); }
  void cgs2(int index) override { calls.append("cgs2(" + QString::number(index) + ")"); }
  void BroadcastConnectedCount() override { calls.append("BroadcastConnectedCount"); }

 protected:
  void RunPeerCommand(int source, const net::FoundCommand& command) override;
};

struct CardSeat {
  RecordingCardSide side;
  RecordingCardSocketPort port{side};
};

struct YambSeat {
  RecordingYambSide side;
  RecordingYambSocketPort port{side};
};

// Listens on 127.0.0.1 on element 0 of a host's array and accepts each request on the next
// element from 1 to `lastClient` that holds no connection.
void ListenOnLoopback(net::SocketArray& host, int lastClient);
// Connects element 1 of a client's array to the host; true once both ends are connected.
bool ConnectOnLoopback(net::SocketArray& host, int hostElement, net::SocketArray& client);

}  // namespace net_test
