#pragma once
// The Yamb commands: their catalogue (tags in the order a part is tested, the host-only marks
// and the layout of every field with its range) and the readers that turn a command's fields
// into the values of the Yamb side's entry points. A reader gives nothing for a command that
// does not fit its layout whole; such a command is ignored.
#include "net/peer_commands.h"
#include "net/yamb_net_side.h"

#include <QString>

#include <optional>

namespace net {

inline constexpr char kYambNewGameTag[] = ":sys114120";
inline constexpr char kYambLobbyTag[] = ":sys16358";
inline constexpr char kYambOptionsTag[] = ":sys1SP70";
inline constexpr char kYambCountTag[] = ":sys14398";
inline constexpr char kYambIntroduceTag[] = ":sys13428";

// The index the game-server host sends for a lobby position without a player: the entry
// counts towards the five, and nothing is stored.
inline constexpr int kNoLobbyEntry = 9;

struct YambThrowRead {
  bool write = false;
  YambThrowMessage message;
  bool whole = false;  // nothing follows the roll's or the write's fields
};
struct YambLobbyRead {
  int seat = 0;
  int index = 0;  // 0 to 4, or kNoLobbyEntry
  int count = 1;
  QString entry;  // cleaned: "<number> <type letter><name>", or empty
};

// The player count bounds the player's index.
std::optional<YambThrowRead> ReadYambThrow(const QString& fields, int playerCount);
std::optional<YambLobbyRead> ReadYambLobbyEntry(const QString& fields);
std::optional<YambOptionsMessage> ReadYambOptions(const QString& fields);
std::optional<int> ReadYambCount(const QString& fields);
// The introduction's type letter and name, cleaned: "H" or "C" and the name.
QString ReadYambIntroduction(const QString& fields);

// A lobby entry made safe: the number's digits, a blank, the type letter ("C", anything else
// "H") and the name cleaned as a peer's name. Empty stays empty.
QString CleanLobbyEntry(const QString& entry);
// The type letter and a peer's cleaned name.
QString CleanTypedName(const QString& typedName);

}  // namespace net
