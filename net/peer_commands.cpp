/*
 * Finds the commands in a part by looking for each catalogue tag as plain text. A part is first
 * checked against the whole catalogue for commands its sender may not give, and one such command
 * empties the result. Otherwise the tags the receiver tests are collected in catalogue order,
 * whatever their order in the part. Nothing is kept between calls.
 */
#include "net/peer_commands.h"

#include <algorithm>

namespace net {
namespace {

constexpr PeerCommandTag kHostStops{nullptr};

// No tag may be the beginning of another, since the search is by substring: a tag ":sys80" would
// also be found in ":sys800".
constexpr PeerCommandTag kCard2P[] = {
    {":sys44120", Sender::Host},
    {":sysGOR2D2"},
    {":sysAKZ561"},
    {":sysKR67", Sender::Host},
    {":sysKGMZ89"},
    {":sysw98OKPRC"},
    {":sys80140"},
    {":sys80239"},
    {":sys800"},
    {":sys6372"},
    {":sys78012"},
    kHostStops,
    {":sys4402", Sender::Host},
    {":sysM0109", Sender::Host},
    {":sys3621", Sender::Host},
    {":sys3623", Sender::Host},
    {":sys3624", Sender::Host},
    {":sys3627", Sender::Host},
};

// Both tags with a free text stand above the marker, so the host's shortened list still knows
// where to stop searching.
constexpr PeerCommandTag kCard4P[] = {
    {":sys08790", Sender::Anyone, true},
    {":sys07898", Sender::Host},
    {":sys044120", Sender::Host},
    {":sys0GOR2D2", Sender::HostWithGameBelow9},
    {":sysKR67", Sender::Host},
    {":sys0AKZ561"},
    {":sys0w98OKPRC"},
    {":sys09991"},
    {":sys0KGMZ89"},
    {":sys080140"},
    {":sys080239"},
    {":sys0800"},
    {":sys078012"},
    {":sys08039", Sender::Host},
    {":sys08038", Sender::Host, true},
    kHostStops,
    {":sys04402", Sender::Host},
    {":sys0M0109", Sender::Host},
    {":sys03621", Sender::Host},
    {":sys03623", Sender::Host},
    {":sys03624", Sender::Host},
};

// The tags the receiver tests: a host stops at the marker.
std::span<const PeerCommandTag> Tested(std::span<const PeerCommandTag> catalogue, bool receiverIsHost) {
  if (!receiverIsHost) return catalogue;
  const auto stop = std::find_if(catalogue.begin(), catalogue.end(), [](const auto& c) { return !c.tag; });
  return catalogue.first(static_cast<std::size_t>(stop - catalogue.begin()));
}

// The part up to the first tag that carries a free text, and that tag's place; the whole
// part when none does.
qsizetype SearchedLength(std::span<const PeerCommandTag> catalogue, const QString& part) {
  // The smallest position wins, whatever the catalogue order, because everything behind the
  // earliest text tag belongs to its text.
  qsizetype end = part.size();
  for (const PeerCommandTag& c : catalogue) {
    if (!c.tag || !c.textField) continue;
    const qsizetype at = part.indexOf(QLatin1StringView(c.tag));
    if (at >= 0) end = std::min(end, at);
  }
  return end;
}

// For the game-dependent tag the first field character decides: "3" makes it the host's, "9" lets
// a client give it. An empty or non-digit field counts as the host's, so an unreadable one is
// refused from a client.
bool OnlyFromHost(const PeerCommandTag& c, const QString& fields) {
  if (c.sender != Sender::HostWithGameBelow9) return c.sender == Sender::Host;
  const QChar game = fields.isEmpty() ? QChar(u'0') : fields.front();
  return !(game.isDigit() && game.digitValue() >= 9);
}

// Every command the part holds, whoever may give it.
std::vector<FoundCommand> AllCommands(std::span<const PeerCommandTag> catalogue, const QString& part,
                                      std::vector<const PeerCommandTag*>* entries) {
  std::vector<FoundCommand> found;
  if (!part.startsWith(":sys")) return found;
  const qsizetype searched = SearchedLength(catalogue, part);
  for (const PeerCommandTag& c : catalogue) {
    if (!c.tag) continue;
    const QLatin1StringView tag(c.tag);
    const qsizetype at = part.indexOf(tag);
    // A tag must end within the searched length, except the text tag that sets that length. In
    // ":sys08790Ana:sys0800" the length is 0, so only ":sys08790" is found, with the fields
    // "Ana:sys0800".
    const bool inSearched = at >= 0 && (at + tag.size() <= searched || (c.textField && at == searched));
    if (!inSearched) continue;
    // The fields run to the end of the part, so they include later commands. Only a tag's first
    // occurrence counts; entries grows in step with found, which lets ForgedHostCommand pair them
    // by index.
    found.push_back({c.tag, part.mid(at + tag.size())});
    if (entries) entries->push_back(&c);
  }
  return found;
}

}  // namespace

std::span<const PeerCommandTag> CardCommands2P() { return kCard2P; }
std::span<const PeerCommandTag> CardCommands4P() { return kCard4P; }

std::span<const FieldLayout> LayoutsOf(std::span<const PeerCommandTag> catalogue, const char* tag) {
  for (const PeerCommandTag& c : catalogue) {
    if (c.tag && tag && qstrcmp(c.tag, tag) == 0) return c.layouts;
  }
  return {};
}

// Takes the full catalogue, not the host's shortened one, so a host also refuses a client's copy
// of the tags below the marker.
bool ForgedHostCommand(std::span<const PeerCommandTag> catalogue, const QString& part, const PartOrigin& origin) {
  if (origin.fromHost) return false;
  std::vector<const PeerCommandTag*> entries;
  const std::vector<FoundCommand> found = AllCommands(catalogue, part, &entries);
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (OnlyFromHost(*entries[i], found[i].fields)) return true;
  }
  return false;
}

std::vector<FoundCommand> FindPeerCommands(std::span<const PeerCommandTag> catalogue, const QString& part,
                                           const PartOrigin& origin) {
  if (ForgedHostCommand(catalogue, part, origin)) return {};
  return AllCommands(Tested(catalogue, origin.receiverIsHost), part, nullptr);
}

}  // namespace net
