// What a four-player card program takes from a source before it acts on a part or, on the
// direct host, relays it: every command read whole against its row, a seat's command only
// from the source that holds that seat, a card only when that seat's hand may play it, an
// introduction only once, one copy of a report from each seat, and a chat line only under
// its sender's own name (on the game server, the name its player joined with).
#include "net/card_command_table.h"
#include "net/card_net_side.h"
#include "net/card_socket_port.h"
#include "net/peer_framing.h"

namespace net {
namespace {

constexpr int kSeats = 4;  // on the game server the sources are the players 1 to 4, less one

// A report that each other seat sends once is counted by seat: from the direct host's
// clients and from every player on the game server. The seat list comes whole from the host
// alone. On the game server each player's messages come on a channel of their own, so the
// next card of one seat may come before another seat's report of the last: there the thrown
// card is counted by copy.
bool CountedBySeat(const CardCommandRow& row, bool fromClient) {
  if (row.copies <= 1 || row.command == CardCommand::SeatList) return false;
  return fromClient || row.command != CardCommand::ThrownCard;
}

}  // namespace

// Without `fromClient` the part came from a player on the game server.
bool CardSocketPort::AdmitPart4P(int index, QString& part, const PartOrigin& origin, bool fromClient) {
  if (!IsCommandPart(part)) {
    if (!fromClient) return joinedNames().putUnderName(part, index, playerName());
    const QString name = ClientName(index);
    if (!name.isEmpty()) part = UnderSenderName(part, name);
    return true;
  }
  for (const FoundCommand& found : FindPeerCommands(CardCommands4P(), part, origin)) {
    const CardCommandRow* row = FindCardCommandRow(CardCommandRows4P(), found.tag);
    if (!row) continue;
    const std::optional<ParsedCardCommand> parsed = ParseCardCommand(*row, found.fields);
    if (!parsed) return false;
    const bool introduced = fromClient ? ClientIntroduced(index) : joinedNames().joined(index);
    if (row->command == CardCommand::Introduction && introduced) return false;
    if (CountedBySeat(*row, fromClient) && CopyAlreadyCounted(index, row->command)) return false;
    if (!SeatMayAct(index, *parsed)) return false;
  }
  return true;
}

bool CardSocketPort::SeatMayAct(int source, const ParsedCardCommand& parsed) const {
  switch (parsed.row->command) {
    case CardCommand::Trump: return sourceSeats_.holds(source, parsed.values[1]);
    case CardCommand::ThrownCard:
      // Every seat reports the card it shows; only the seat whose turn it is throws one, and
      // a card its hand may not play is refused as its player's own click would be.
      return parsed.values[0] == kNoCard ||
             (sourceSeats_.holds(source, side().SeatToThrow4P()) && !side().BreaksDuty4P(parsed.values[0]));
    case CardCommand::CutNoSplit:
    case CardCommand::CutTopCard:
    case CardCommand::CutSplit: return sourceSeats_.holds(source, side().CuttingSeat4P());
    default: return true;
  }
}

// Without a lobby a client has no name of the host's knowing.
QString CardSocketPort::ClientName(int) { return {}; }

// Each other seat sends one copy of a report, so a second from one source before the report
// is in would count for a seat that has not spoken. A count back at 0 has forgotten its copies.
bool CardSocketPort::CopyAlreadyCounted(int source, CardCommand command) {
  const int* copies = CopyCounter(command, stepFlags().peer);
  unsigned& counted = copySources_[std::size_t(command)];
  if (!copies || *copies == 0) counted = 0;
  return (counted >> source) & 1u;
}

void CardSocketPort::NoteCopyFrom(int source, CardCommand command) {
  const CardConnection& c = connection();
  const bool fromClient = c.ServerMode == 0 && c.IsHost && source >= kCardFirstClient && source <= kCardLastClient;
  const bool fromPlayer = c.ServerMode == 2 && source >= 0 && source < kSeats;
  if (fromClient || fromPlayer) copySources_[std::size_t(command)] |= 1u << source;
}

}  // namespace net
