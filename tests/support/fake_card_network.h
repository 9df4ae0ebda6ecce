#pragma once
// A fake network for the card window: two or four card windows (or stand-ins) in one
// process, over the fake wire, with nothing sent over any network. Each seat's port keeps
// the senders' rules of net::CardNetPort; its dispatcher turns the commands as the windows
// write them into the windows' entry points, and the port's eight step gates chain the steps.
// Seat 0 is the host. The fake checks no range and protects no window: a fixture may also
// put raw texts on the wire (sendAs) or call an entry point with any value.
//
//   net_test::FakeCardNetwork net(2);
//   net.install();                       // the next two card windows made get seats 0 and 1
//   ... open the windows, press Continue on both ...
//   net.flush();                         // every text delivered, and the answers to them
//   EXPECT_EQ(net.wire().textsFrom(1), (QStringList{":sysGOR2D2#0!4|", ...}));
#include "net/card_net_port.h"
#include "support/fake_net_seats.h"

#include <QStringList>

#include <memory>

namespace net_test {

class FakeCardNetwork;

class FakeCardPort final : public net::CardNetPort {
 public:
  FakeCardPort(FakeCardNetwork& network, int seat, net::CardNetSide& side);
  ~FakeCardPort() override;

  int seat() const { return seat_; }
  // The connection as the fake set it up; a fixture may change it.
  net::CardConnection& connectionForTest() { return connectionState(); }
  // The window's entry points, as the network's port calls them.
  net::CardNetSide& sideForTest() const { return side(); }
  // The network routines that were called, in order ("LeaveGameServer", "DropClient(2)" ...).
  const QStringList& networkCalls() const { return calls_; }
  // One part through the dispatcher, as if it had arrived from that seat.
  void receive(int from, const QString& part);

  void cgs2(int index) override;
  void LeaveGameServer() override { calls_.append("LeaveGameServer"); }
  void DropClient(int index) override;
  void BroadcastConnectedCount() override;
  void AddLobbyPlayer(int seat, const QString& name) override;
  void RemovePortMappingNat() override { calls_.append("RemovePortMappingNat"); }
  void CleanOldPortMappings() override { calls_.append("CleanOldPortMappings"); }
  void openSockets() override { calls_.append("openSockets"); }
  bool closeTwoPlayerConnection() override;
  void closeFourPlayerSockets() override;
  void closeSockets() override;

  void detach() { network_ = nullptr; }

 protected:
  void sendOnPeerSocket(const QString& text) override;
  void sendOnSocket(int index, const QString& text) override;
  void queueOnServer(const net::ServerQueueText& text) override;

 private:
  void dispatch2P(const QString& part);
  void dispatch4P(const QString& part);
  void chatLine(int from, const QString& part);
  // Socket i (1 to 3) leads to the i-th other seat.
  int seatOfSocket(int index) const;
  int socketOfSeat(int seat) const;
  void peerClosed(int seat);

  FakeCardNetwork* network_;
  int seat_;
  QStringList calls_;
};

class FakeCardNetwork : public FakeSeats<FakeCardPort> {
 public:
  enum class Route { Direct, GameServer };

  explicit FakeCardNetwork(int players, Route route = Route::Direct) : FakeSeats(players), route_(route) {}
  ~FakeCardNetwork();

  // The next seat's port for that side, connected as the route connects.
  std::unique_ptr<net::CardNetPort> join(net::CardNetSide& side);
  // Until this network goes, net::CreateCardNetPort joins each new card window to it.
  void install();
  Route route() const { return route_; }

 private:
  Route route_;
  bool installed_ = false;
};

}  // namespace net_test
