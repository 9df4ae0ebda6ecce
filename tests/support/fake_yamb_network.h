#pragma once
// A fake network for the Yamb window: one to five Yamb windows (or stand-ins) in one
// process, over the fake wire, with nothing sent over any network. Each seat's port keeps
// the senders' rules of net::YambNetPort; its dispatcher reads the roll, write, new-game,
// options and lobby messages as the windows write them and runs the port's own steps for
// them (the lobby's count of five, the panels, the window's entry points), so that a window
// meets each command as on the network layer. Seat 0 is the host. The fake checks no
// range and protects no window: a fixture may also put raw texts on the wire (sendAs) or
// call an entry point with any value.
#include "net/yamb_net_port.h"
#include "support/fake_net_seats.h"

#include <QStringList>

#include <memory>

namespace net_test {

class FakeYambNetwork;

class FakeYambPort final : public net::YambNetPort {
 public:
  FakeYambPort(FakeYambNetwork& network, int seat, net::YambNetSide& side);
  ~FakeYambPort() override;

  int seat() const { return seat_; }
  net::YambConnection& connectionForTest() { return connectionState(); }
  // The network routines that were called, in order.
  const QStringList& networkCalls() const { return calls_; }
  // One part through the dispatcher, as if it had arrived from that seat.
  void receive(int from, const QString& part);

  void ShowLobbyTexts() override { calls_.append("ShowLobbyTexts"); }
  void QuitNetworkOnUnload() override;
  void RemovePortMappingNat() override { calls_.append("RemovePortMappingNat"); }
  void CleanOldPortMappings() override { calls_.append("CleanOldPortMappings"); }
  void detach() { network_ = nullptr; }

 protected:
  void sendToPeers(const QString& text) override;
  void sendToGameServer(const QString& text) override;
  void sendChatToClient(int index, const QString& text) override;

 private:
  void sendToOthers(const QString& route, const QString& text);
  void dispatch(const char* tag, const QString& fields);

  FakeYambNetwork* network_;
  int seat_;
  QStringList calls_;
};

class FakeYambNetwork : public FakeSeats<FakeYambPort> {
 public:
  enum class Route { Direct, GameServer };

  explicit FakeYambNetwork(int players, Route route = Route::Direct) : FakeSeats(players), route_(route) {}
  ~FakeYambNetwork();

  // The next seat's port for that side, connected as the route connects.
  std::unique_ptr<net::YambNetPort> join(net::YambNetSide& side);
  // Until this network goes, net::CreateYambNetPort joins each new Yamb window to it.
  void install();

 private:
  Route route_;
  bool installed_ = false;
};

}  // namespace net_test
