// What a Yamb program takes from a source before it acts on a part or, on the direct host,
// relays it: a roll or write read whole and only for the seat the source holds, an
// introduction only once, and a chat line only under its sender's own name (on the game
// server, the name its player joined with). The direct host passes on only a client's roll
// or write that its own table takes, and drops a client that sends three it cannot in one
// game (an honest one's roll may cross the host's New game, and is refused).
#include "net/peer_framing.h"
#include "net/yamb_commands.h"
#include "net/yamb_net_side.h"
#include "net/yamb_socket_port.h"

namespace net {
namespace {

constexpr int kRefusedMovesBeforeDrop = 3;

}  // namespace

// Without `fromClient` the part came from a player on the game server.
bool YambSocketPort::AdmitPart(int index, QString& part, const PartOrigin& origin, bool fromClient) {
  // Nothing more of a client dropped while its batch was read.
  if (fromClient && !ClientConnected(index)) return false;
  if (!IsCommandPart(part)) {
    if (!fromClient) return joinedNames().putUnderName(part, index, playerName());
    const QString name = ClientName(index);
    if (!name.isEmpty()) part = UnderSenderName(part, name);
    return true;
  }
  for (const FoundCommand& found : FindPeerCommands(YambCommands(), part, origin)) {
    if (qstrcmp(found.tag, kYambThrowTag) == 0) {
      const std::optional<YambThrowRead> read = ReadYambThrow(found.fields, side().PlayerCount());
      if (!read || !sourceSeats().holds(index, read->message.playerIndex)) return false;
      const bool fits = part.startsWith(kYambThrowTag) && read->whole && ThrowsTaken() &&
                        side().peerThrowFits(read->message, read->write);
      if (fromClient && !fits) return RefuseMove(index);
    } else if (qstrcmp(found.tag, kYambIntroduceTag) == 0 &&
               (fromClient ? ClientIntroduced(index) : joinedNames().joined(index))) {
      return false;
    }
  }
  return true;
}

bool YambSocketPort::RefuseMove(int index) {
  if (++refusedMoves_[std::size_t(index)] >= kRefusedMovesBeforeDrop) ClientLeft(index);
  return false;
}

// Without a lobby a client has no name of the host's knowing.
QString YambSocketPort::ClientName(int) { return {}; }

}  // namespace net
