// What a four-player card program takes from a source before it acts on a part or, on the
// direct host, relays it: every command read whole against its row, a seat's command only
// from the source that holds that seat, a card only when that seat's hand may play it, an
// introduction only once, and a chat line only under its sender's own name (on the game
// server, the name its player joined with).
#include "net/card_command_table.h"
#include "net/card_net_side.h"
#include "net/card_socket_port.h"
#include "net/peer_framing.h"

namespace net {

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
    if (row->command == CardCommand::Introduction && (fromClient ? ClientIntroduced(index) : joinedNames().joined(index))) {
      return false;
    }
    if (fromClient && row->copies > 1 && CopyAlreadyCounted(index, row->command)) return false;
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

// Each other seat sends one copy of a report, so a client's second before the report is in
// would count for a seat that has not spoken. A count back at 0 has forgotten its copies.
bool CardSocketPort::CopyAlreadyCounted(int source, CardCommand command) {
  const int* copies = CopyCounter(command, stepFlags().peer);
  unsigned& counted = copySources_[std::size_t(command)];
  if (!copies || *copies == 0) counted = 0;
  return (counted >> source) & 1u;
}

void CardSocketPort::NoteCopyFrom(int source, CardCommand command) {
  const bool fromClient = connection().ServerMode == 0 && connection().IsHost && source >= kCardFirstClient &&
                          source <= kCardLastClient;
  if (fromClient) copySources_[std::size_t(command)] |= 1u << source;
}

}  // namespace net
