#pragma once
// The lobby's rules, shared by the four-player card game and Yamb: naming the entries as the
// players introduce themselves, which items of the popup menu a selection allows, moving a
// player to a seat, and the host's approval, which checks that everybody is there and yields
// the seat of this program, the entries by seat and the messages that tell the others.
// The two games differ in their seat count, their messages and some texts only.
#include "net/lobby_hosts.h"
#include "net/source_seats.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace net {

enum class LobbyGame { Card, Yamb };

// The seats of the game's lobby: four card players, up to five Yamb players.
int LobbySeats(LobbyGame game);

// What follows an entry's first blank: the name (Yamb: the type letter and the name); empty
// before the introduction.
QString LobbyEntryName(const QString& entry);
// The name under which the connection with that handle speaks: its entry's name (Yamb's
// without the type letter), or its address while it has not introduced itself; empty when
// no entry has the handle. And whether that entry has its name.
QString LobbySenderName(const LobbyHosts& lobby, std::int32_t handle, LobbyGame game);
bool LobbyEntryIntroduced(const LobbyHosts& lobby, std::int32_t handle);
// The name the newcomer on the connection with that handle is listed and heard under: its
// own, unless the host's name or another entry's already reads so (case aside); then the
// first of "name (2)", "name (3)", ... that none does. Nobody speaks under another's name.
QString DistinctLobbyName(const LobbyHosts& lobby, std::int32_t handle, const QString& name,
                          const QString& hostName, LobbyGame game);
// The name a direct host lists a newcomer under that introduced itself as `typed`, read from
// the host's greeting of it ("name:* connected", "name:* spojen"); empty when the line greets
// no newcomer of that name.
QString GreetedName(const QString& line, const QString& typed);
// True when some entry has no name yet.
bool LobbyEntryWithoutName(const LobbyHosts& lobby);
// Direct play: the entry of that connection becomes its first part, a blank and the name;
// without such an entry nothing changes.
void NameLobbyEntry(LobbyHosts& lobby, std::int32_t handle, const QString& name);
// Game server: the own entry ("1 " and the own text) first, then the player at `index`
// (its number index + 1, a blank and its text), which replaces an entry of that number.
void AddServerLobbyPlayer(LobbyHosts& lobby, int index, const QString& text, const QString& ownText);
// The player number that begins an entry on the game server, 1 to `players`; 0 when the
// entry begins with no such number.
int LobbyPlayerNumber(const QString& entry, int players);

// The approved lobby's seats by source: in direct play each client's socket element (found
// by its entry's handle; the host's own entry is no source), on the game server each player
// number minus 1. Whatever was seated before is forgotten.
void SeatSources(const LobbyHosts& lobby, bool direct, int players,
                 const std::function<int(std::int32_t handle)>& elementOfHandle, SourceSeats& seats);

// The popup menu's items for the selection: "Set as ..." for the seats up to the number of
// clients, "Disconnect" only in direct play and never for the host's own entry.
struct LobbyMenuState {
  std::vector<bool> setAs;
  bool disconnect = false;
};
// `ownHandle` is the host's own handle in direct play, nothing on the game server.
LobbyMenuState LobbyMenuFor(const LobbyHosts& lobby, LobbyGame game, int clients, std::optional<std::int32_t> ownHandle);
// The first selected entry changes places with the entry at the seat, its handle with it;
// false when nothing moved.
bool SetLobbySeat(LobbyHosts& lobby, int seat);

// One message of the approval: to the client with that handle, or (handle -1) to the game
// server.
struct LobbyMessage {
  std::int32_t handle = -1;
  QString text;
};
struct LobbySeating {
  int ownSeat = -1;
  std::vector<QString> entries;  // by seat, one for each seat of the game
  int players = 0;
  std::vector<LobbyMessage> messages;
};

// The card host's approval of the order: nothing while an entry has no name or fewer or more
// than four players are there (direct play: `connected`; game server: the entries, each of
// which must begin with its player number). `listener` is the host's own handle.
std::optional<LobbySeating> ApproveCardSeating(const LobbyHosts& lobby, int game, bool direct, int connected,
                                               std::int32_t listener);
// The Yamb host's start: nothing while an entry has no name, or on the game server unless
// the list holds `players` entries, each beginning with its player number. In direct play
// `players` is the count of connected programs; `ownHandle` the host's own handle.
std::optional<LobbySeating> ApproveYambSeating(const LobbyHosts& lobby, bool direct, int players,
                                               std::int32_t ownHandle);

// The lines and captions of the lobby.
QString WaitForAllPlayersText(bool croatian);
QString YouAreDisconnectedLine(const QString& hostName, bool croatian);
QString DisconnectedLine(const QString& hostName, const QString& entry, bool croatian);
QString PlayingTogetherLine(const QString& hostName, const std::vector<QString>& entries, bool croatian);
QString SetAsCaption(LobbyGame game, int seat, bool croatian);
QString DisconnectCaption(bool croatian);
QString LobbyHintText(bool croatian);

}  // namespace net
