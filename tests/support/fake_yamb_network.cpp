#include "support/fake_yamb_network.h"

#include "net/peer_commands.h"
#include "net/peer_framing.h"
#include "net/yamb_commands.h"
#include "net/yamb_net_side.h"
#include "support/fake_net_fields.h"

namespace net_test {
namespace {

// ":sys1KC4920" and then: throw, kind (0 roll, 1 write), player index, face and held flag
// of six dice, then a roll's announced cell (three digits) or a write's cell (two digits),
// sign and magnitude (three digits).
net::YambThrowMessage ReadThrow(const QString& f, bool write) {
  net::YambThrowMessage m;
  m.throwNumber = FieldAt(f, 0, 1);
  m.playerIndex = FieldAt(f, 2, 1);
  for (int die = 0; die < 6; ++die) {
    m.faces[die] = FieldAt(f, 3 + 2 * die, 1);
    m.held[die] = FieldAt(f, 4 + 2 * die, 1);
  }
  if (!write) {
    m.announcedCell = FieldAt(f, 15, 3);
    return m;
  }
  m.cell = FieldAt(f, 15, 2);
  const int magnitude = FieldAt(f, 18, 3);
  const QChar sign = f.size() > 17 ? f[17] : QChar();
  if (magnitude != net::kUnreadable && (sign == u'+' || sign == u'-')) m.value = sign == u'-' ? -magnitude : magnitude;
  return m;
}

net::YambOptionsMessage ReadOptions(const QString& f) {
  net::YambOptionsMessage m;
  m.firstDiceFlag = FieldAt(f, 0, 1);
  m.firstThrowFlag = FieldAt(f, 1, 1);
  for (int k = 0; k < 4; ++k) m.columns[k] = FieldAt(f, 2 + k, 1);
  for (int r = 0; r < 14; ++r) m.rows[r] = FieldAt(f, 6 + r, 1);
  return m;
}

}  // namespace

FakeYambPort::FakeYambPort(FakeYambNetwork& network, int seat, net::YambNetSide& side)
    : YambNetPort(side), network_(&network), seat_(seat) {}

FakeYambPort::~FakeYambPort() {
  if (network_) network_->leave(seat_);
}

void FakeYambPort::QuitNetworkOnUnload() {
  calls_.append("QuitNetworkOnUnload");
  connectionState() = {};
  if (network_) network_->leave(seat_);
  network_ = nullptr;
}

void FakeYambPort::sendToPeers(const QString& text) { sendToOthers("direct", text); }

void FakeYambPort::sendToGameServer(const QString& text) { sendToOthers("server", text); }

// The host's socket i leads to seat i; a client's one socket to the host, which relays a
// chat line to the others as it shows it, so here it reaches them all.
void FakeYambPort::sendChatToClient(int index, const QString& text) {
  if (!network_) return;
  if (seat_ != 0) {
    if (index == 1) sendToOthers("direct", text);
  } else if (index < network_->players()) {
    network_->wire().send(seat_, index, "direct", text);
  }
}

void FakeYambPort::sendToOthers(const QString& route, const QString& text) {
  if (!network_) return;
  for (int other = 0; other < network_->players(); ++other) {
    if (other != seat_) network_->wire().send(seat_, other, route, text);
  }
}

// A part is searched for commands as the network layer searches it: every tag of the
// catalogue in a part that begins with ":sys", none in a lobby entry's text, and a client's
// copy of what only the host may say left alone.
void FakeYambPort::receive(int from, const QString& part) {
  if (!net::IsCommandPart(part)) return AddChatLine(part);
  for (const net::FoundCommand& command : net::FindPeerCommands(net::YambCommands(), part, {seat_ == 0, from == 0})) {
    dispatch(command.tag, command.fields);
  }
}

// The values go, read but unchecked, to the port's own steps, so that what the window sees
// of a command is the network layer's.
void FakeYambPort::dispatch(const char* tag, const QString& f) {
  const auto is = [tag](const char* other) { return qstrcmp(tag, other) == 0; };
  if (is(net::kYambNewGameTag)) {
    NewGameArrived();
  } else if (is(net::kYambThrowTag)) {
    const bool write = FieldAt(f, 1, 1) == 1;
    ThrowArrived({write, ReadThrow(f, write)});
  } else if (is(net::kYambLobbyTag)) {
    LobbyEntryArrived({FieldAt(f, 0, 1), FieldAt(f, 1, 1), FieldAt(f, 2, 1), f.mid(3)});
  } else if (is(net::kYambOptionsTag)) {
    OptionsArrived(ReadOptions(f));
  }
}

FakeYambNetwork::~FakeYambNetwork() {
  if (installed_) net::SetYambNetPortFactory({});
}

std::unique_ptr<net::YambNetPort> FakeYambNetwork::join(net::YambNetSide& side) {
  const int seat = nextSeat();
  if (seat < 0) return std::make_unique<net::YambNetPort>(side);
  auto port = std::make_unique<FakeYambPort>(*this, seat, side);
  net::YambConnection& c = port->connectionForTest();
  c.IsHost = seat == 0;
  if (route_ == Route::GameServer) {
    c.netMode = 2;
    c.AllJoined = true;
    c.ServerPlayer = seat + 1;
  } else if (players() > 1) {
    c.ConnectedClients = seat == 0 ? players() - 1 : 1;
    c.status = {net::ConnectionStatus::Kind::Connected, players()};
  }
  this->seat(port.get());
  return port;
}

void FakeYambNetwork::install() {
  installed_ = true;
  net::SetYambNetPortFactory([this](net::YambNetSide& side) { return join(side); });
}

}  // namespace net_test
