/*
 * Gives each seat of an in-process card game a port whose sends become texts on the shared fake
 * wire and whose connection flags stand in for sockets. An arriving part goes to chat or to a
 * dispatcher chosen by the number of players. Closing a connection changes the other seats' flags
 * directly, with no text on the wire. Port and network may be destroyed in either order, since
 * each tells the other.
 */
#include "support/fake_card_network.h"

#include "net/card_net_side.h"

namespace net_test {

FakeCardPort::FakeCardPort(FakeCardNetwork& network, int seat, net::CardNetSide& side)
    : CardNetPort(side), network_(&network), seat_(seat) {}

FakeCardPort::~FakeCardPort() {
  // Null once the network has gone first and detached its ports; otherwise leaving removes the
  // receiver and raw pointer that would dangle.
  if (network_) network_->leave(seat_);
}

void FakeCardPort::cgs2(int index) {
  calls_.append(QString("cgs2(%1)").arg(index));
  if (index != 8) return;
  // Tested before closeSockets, which sets ServerMode to 0 and would hide that a server was in
  // use.
  if (connection().ServerMode != 0) LeaveGameServer();
  closeSockets();
  setChatStatus({});
  side().leftGameServer();
}

void FakeCardPort::DropClient(int index) {
  calls_.append(QString("DropClient(%1)").arg(index));
  if (index >= 1 && index <= 3) connectionState().ClientConnected[index] = false;
}

void FakeCardPort::BroadcastConnectedCount() {
  calls_.append("BroadcastConnectedCount");
  setChatStatus({net::ConnectionStatus::Kind::Connected, CountConnectedPlayers()});
}

void FakeCardPort::AddLobbyPlayer(int seat, const QString& name) {
  calls_.append(QString("AddLobbyPlayer(%1,%2)").arg(seat).arg(name));
  if (seat >= 0 && seat <= 3) connectionState().SeatNames[seat] = name;
}

bool FakeCardPort::closeTwoPlayerConnection() {
  calls_.append("closeTwoPlayerConnection");
  auto& c = connectionState();
  // Read before the flags are cleared below. ServerMode 1 is what join sets for two players on the
  // server; the four-player value 2 is left for closeSockets to reset.
  const bool existed = c.PeerSocketConnected || c.ServerMode == 1;
  if (c.PeerSocketConnected && network_) {
    for (int other = 0; other < network_->players(); ++other) {
      if (other != seat_ && network_->port(other)) network_->port(other)->connectionForTest().PeerSocketConnected = false;
    }
  }
  c.PeerSocketConnected = false;
  if (c.ServerMode == 1) c.ServerMode = 0;
  return existed;
}

void FakeCardPort::closeFourPlayerSockets() {
  calls_.append("closeFourPlayerSockets");
  for (int index = 1; index <= 3; ++index) {
    if (!connection().ClientConnected[index]) continue;
    connectionState().ClientConnected[index] = false;
    // Seat 2 closing socket 1 reaches seat 0, whose peerClosed(2) clears its slot 2. peerClosed
    // closes nothing in return, so the two ends cannot call each other in a loop.
    if (FakeCardPort* other = network_ ? network_->port(seatOfSocket(index)) : nullptr) other->peerClosed(seat_);
  }
}

void FakeCardPort::closeSockets() {
  calls_.append("closeSockets");
  closeTwoPlayerConnection();
  closeFourPlayerSockets();
  auto& c = connectionState();
  c.ServerMode = 0;
  c.JoinedGameServer = false;
  c.GameServerGameStarted = false;
}

void FakeCardPort::peerClosed(int seat) {
  const int index = socketOfSeat(seat);
  if (index >= 1) connectionState().ClientConnected[index] = false;
}

void FakeCardPort::sendOnPeerSocket(const QString& text) {
  if (!network_) return;
  for (int other = 0; other < network_->players(); ++other) {
    if (other != seat_) network_->wire().send(seat_, other, "Winsock", text);
  }
}

void FakeCardPort::sendOnSocket(int index, const QString& text) {
  if (network_) network_->wire().send(seat_, seatOfSocket(index), QString("Winsock1(%1)").arg(index), text);
}

// The game server relays each queued message to the game's other players, ended again.
void FakeCardPort::queueOnServer(const net::ServerQueueText& text) {
  if (!network_) return;
  for (int other = 0; other < network_->players(); ++other) {
    // The record keeps the encoded text while the receiver gets the plain one; without the added
    // bar the wire would hold it back as an unfinished part.
    if (other != seat_) network_->wire().send(seat_, other, "server", text.encoded, text.plain + "|");
  }
}

// Skips the port's own seat: on seat 1, sockets 1, 2 and 3 lead to seats 0, 2 and 3.
int FakeCardPort::seatOfSocket(int index) const { return index - 1 < seat_ ? index - 1 : index; }

// Inverse of seatOfSocket, meant for seats other than the port's own: on seat 1, seat 0 gives
// socket 1 and seat 3 gives socket 3.
int FakeCardPort::socketOfSeat(int seat) const { return seat < seat_ ? seat + 1 : seat; }

void FakeCardPort::receive(int from, const QString& part) {
  if (!part.startsWith(":sys")) {
    chatLine(from, part);
  } else if (network_ && network_->players() == 4) {
    dispatch4P(part);
  } else {
    dispatch2P(part);
  }
}

// A chat line is shown as it came; a quit line also ends that peer's connection. The
// two-player quit line is exactly "quit", so a name that begins with it ends nothing.
void FakeCardPort::chatLine(int from, const QString& part) {
  const bool fourPlayers = network_ && network_->players() == 4;
  if (fourPlayers && part.endsWith(":quit")) {
    peerClosed(from);
  } else if (!fourPlayers && part == "quit") {
    connectionState().PeerSocketConnected = false;
  }
  AddChatLine(part);
}

FakeCardNetwork::~FakeCardNetwork() {
  // The installed factory captures this network's address, so it must not outlive it.
  if (installed_) net::SetCardNetPortFactory({});
}

std::unique_ptr<net::CardNetPort> FakeCardNetwork::join(net::CardNetSide& side) {
  const int seat = nextSeat();
  if (seat < 0) return std::make_unique<net::CardNetPort>(side);
  auto port = std::make_unique<FakeCardPort>(*this, seat, side);
  net::CardConnection& c = port->connectionForTest();
  c.HasConnected = true;
  c.IsHost = seat == 0;
  const bool server = route_ == Route::GameServer;
  c.ServerMode = server ? (players() == 4 ? 2 : 1) : 0;
  c.JoinedGameServer = server;
  c.GameServerGameStarted = server;
  if (players() == 4) {
    for (int k = 0; k < 4; ++k) c.SeatNames[k] = QString("seat%1 Player %2").arg(k).arg(k + 1);
    if (!server) c.ClientConnected = {false, true, true, true};
    port->setChatStatus({net::ConnectionStatus::Kind::AllConnected, 4});
  } else {
    c.PeerSocketConnected = !server;
  }
  // Stores a raw pointer while the caller owns the port, so the connection is filled in first and
  // the destructor must call leave.
  this->seat(port.get());
  return port;
}

void FakeCardNetwork::install() {
  installed_ = true;
  net::SetCardNetPortFactory([this](net::CardNetSide& side) { return join(side); });
}

}  // namespace net_test
