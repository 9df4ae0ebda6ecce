#pragma once
// The command tags of the three dispatchers, in the order a part is tested for them, with
// what the dispatch must know before it runs one: which commands only the host may give,
// which carry a free text (a name, a lobby entry) that must not be searched for further tags,
// and where the host stops testing (the rest of a catalogue is what only the host sends).
//
// A tag is sought only in a part that begins with ":sys"; one part may carry several
// commands (the host's combined options on the game server), each run in catalogue order.
#include "net/command_fields.h"

#include <QString>

#include <span>
#include <vector>

namespace net {

enum class Sender {
  Anyone,
  Host,                // only the host's own command is acted on
  HostWithGameBelow9,  // the host's when its first digit (a game) is below 9; a client sends 9
};

struct PeerCommandTag {
  const char* tag;  // nullptr: the host stops here, only a client tests the tags below
  Sender sender = Sender::Anyone;
  bool textField = false;  // the rest of the part is a name or an entry
  std::span<const FieldLayout> layouts = {};  // how its fields are read, where a table gives them
};

// The card game with two players, with four players, and Yamb.
std::span<const PeerCommandTag> CardCommands2P();
std::span<const PeerCommandTag> CardCommands4P();
std::span<const PeerCommandTag> YambCommands();

struct FoundCommand {
  const char* tag;
  QString fields;  // what follows the tag in the part
  friend bool operator==(const FoundCommand& a, const FoundCommand& b) {
    return QLatin1StringView(a.tag) == QLatin1StringView(b.tag) && a.fields == b.fields;
  }
};

// The layouts of a tag in a catalogue; none for a tag it does not hold.
std::span<const FieldLayout> LayoutsOf(std::span<const PeerCommandTag> catalogue, const char* tag);

// Where a part came from, as the dispatch of the receiving program sees it.
struct PartOrigin {
  bool receiverIsHost = false;
  bool fromHost = false;  // the host's own text: on a client, its link to the host
};

// True when a part holds a command that only the host may give and the part did not come
// from it. Such a part is neither acted on nor relayed.
bool ForgedHostCommand(std::span<const PeerCommandTag> catalogue, const QString& part, const PartOrigin& origin);

// The commands a part carries, in catalogue order; none for a chat line.
std::vector<FoundCommand> FindPeerCommands(std::span<const PeerCommandTag> catalogue, const QString& part,
                                           const PartOrigin& origin);

}  // namespace net
