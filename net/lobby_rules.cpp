/*
 * Holds the lobby rules as functions over a LobbyHosts list, with no state of their own. An
 * entry's text carries its meaning: what stands before the first blank identifies the connection
 * or player, and what follows is the name. Introductions write that text, and the menu, seating
 * and approval functions read it back. Direct play tells entries apart by handle, while the game
 * server uses the digit that begins the text. An approval returns nothing when its checks fail,
 * and otherwise the seats together with the messages to send.
 */
#include "net/lobby_rules.h"

#include "net/peer_framing.h"

#include <QStringList>

namespace net {
namespace {

constexpr int kCardSeats = 4;
constexpr int kYambSeats = 5;
constexpr int kNoLobbyIndex = 9;  // a Yamb position without a player, as the receivers expect
constexpr char kCardSeatTag[] = ":sys08038";
constexpr char kYambEntryTag[] = ":sys16358";

// Number fields in the approval messages follow one another without separators, so each has to
// fill one place; seats, player indexes, player counts and kNoLobbyIndex are all below 10.
QString Digit(int value) { return QString::number(value); }

// The name an entry speaks under: its name (Yamb's without the type letter), or the entry
// itself (its address) before the introduction.
QString SpokenName(const QString& entry, LobbyGame game) {
  // For "1 xAna" the card game gives "xAna" and Yamb gives "Ana".
  const QString name = LobbyEntryName(entry);
  if (name.isEmpty()) return entry;
  return game == LobbyGame::Yamb ? name.mid(1) : name;
}

QString FirstPart(const QString& entry) {
  const qsizetype blank = entry.indexOf(u' ');
  return blank < 0 ? entry : entry.left(blank);
}

// A position outside the list reads as an empty text, which lets a Yamb lobby with fewer than five
// entries be treated as five seats.
QString EntryAt(const LobbyHosts& lobby, int position) {
  return position >= 0 && position < lobby.size() ? lobby.entries()[std::size_t(position)].text : QString();
}

std::vector<QString> EntriesBySeat(const LobbyHosts& lobby, int seats) {
  std::vector<QString> entries;
  for (int seat = 0; seat < seats; ++seat) entries.push_back(EntryAt(lobby, seat));
  return entries;
}

// On the game server every entry must begin with a player number of this game, so that the
// approval never names a player that is not there.
bool NumberedEntries(const LobbyHosts& lobby, int players) {
  // An empty list passes this loop; both approvals compare the list's size before they call it.
  for (const LobbyHost& entry : lobby.entries()) {
    if (LobbyPlayerNumber(entry.text, players) == 0) return false;
  }
  return true;
}

}  // namespace

int LobbySeats(LobbyGame game) { return game == LobbyGame::Card ? kCardSeats : kYambSeats; }

QString LobbyEntryName(const QString& entry) {
  // Just the first blank separates, so a name may contain blanks itself: "1 Ana Maria" gives "Ana
  // Maria".
  const qsizetype blank = entry.indexOf(u' ');
  return blank < 0 ? QString() : entry.mid(blank + 1);
}

QString LobbySenderName(const LobbyHosts& lobby, std::int32_t handle, LobbyGame game) {
  const int position = lobby.find(handle);
  return position < 0 ? QString() : SpokenName(lobby.entries()[std::size_t(position)].text, game);
}

QString DistinctLobbyName(const LobbyHosts& lobby, std::int32_t handle, const QString& name,
                          const QString& hostName, LobbyGame game) {
  QStringList taken{hostName};
  for (const LobbyHost& entry : lobby.entries()) {
    // The newcomer's own entry is left out, so introducing itself again does not clash with the
    // name it already has.
    if (entry.handle != handle) taken.append(SpokenName(entry.text, game));
  }
  QString distinct = name;
  // With the host "Ana" and another entry named "ana (2)", a newcomer "ANA" is tried as "ANA",
  // then "ANA (2)", and ends as "ANA (3)". The numbers are always added to the original name, not
  // to the previous attempt.
  for (int number = 2; taken.contains(distinct, Qt::CaseInsensitive); ++number) {
    distinct = NumberedPeerName(name, number);
  }
  return distinct;
}

QString GreetedName(const QString& line, const QString& typed) {
  // Both languages are tried, whichever one this program shows.
  for (const QString greeting : {QStringLiteral(":* connected"), QStringLiteral(":* spojen")}) {
    if (!line.endsWith(greeting)) continue;
    const QString name = line.chopped(greeting.size());
    // The host's numbers run from 2 and stop at the first free one: five entries at the most.
    for (int number = 1; number <= kYambSeats + 1; ++number) {
      // Number 1 stands for the name as typed. For typed "Ana", the line "Ana (2):* connected"
      // leaves "Ana (2)", which matches at number 2; a greeting of somebody else matches no number
      // and the result stays empty. Unlike the host's choice of a free name, this comparison
      // respects case.
      if (name == (number == 1 ? typed : NumberedPeerName(typed, number))) return name;
    }
  }
  return {};
}

bool LobbyEntryIntroduced(const LobbyHosts& lobby, std::int32_t handle) {
  const int position = lobby.find(handle);
  return position >= 0 && !LobbyEntryName(lobby.entries()[std::size_t(position)].text).isEmpty();
}

bool LobbyEntryWithoutName(const LobbyHosts& lobby) {
  // An entry with an empty text counts as unnamed, but an empty list does not.
  for (const LobbyHost& entry : lobby.entries()) {
    if (!entry.text.contains(u' ')) return true;
  }
  return false;
}

// A second introduction replaces the name rather than adding another behind it.
void NameLobbyEntry(LobbyHosts& lobby, std::int32_t handle, const QString& name) {
  const int position = lobby.find(handle);
  if (position < 0) return;
  // Just the first part of the old text is kept: "a Ana" renamed to "Bo" becomes "a Bo".
  lobby.setText(position, FirstPart(lobby.entries()[std::size_t(position)].text) + u' ' + name);
}

// A player that introduces itself again keeps its one entry, with the name it gave last.
void AddServerLobbyPlayer(LobbyHosts& lobby, int index, const QString& text, const QString& ownText) {
  // The own entry is added when the list is still empty, so it takes the first seat. Entries here
  // have handle -1, because on the game server they are told apart by their number.
  if (lobby.size() == 0) lobby.add("1 " + ownText, -1);
  // The blank belongs to the prefix, so that "1 " cannot match an entry beginning with "12". Index
  // 1 gives "2 ": an entry "2 Bo" is overwritten in place and keeps its seat and selection, and
  // without one a new entry goes to the end.
  const QString number = Digit(index + 1) + u' ';
  for (int position = 0; position < lobby.size(); ++position) {
    if (!lobby.entries()[std::size_t(position)].text.startsWith(number)) continue;
    lobby.setText(position, number + text);
    return;
  }
  lobby.add(number + text, -1);
}

int LobbyPlayerNumber(const QString& entry, int players) {
  if (entry.isEmpty()) return 0;
  // One character is read, so "3 Ana" gives 3 among four players and "5 Ana" gives 0. Callers
  // subtract 1, which turns the 0 into -1 for "no player".
  const int number = entry[0].digitValue();
  return number >= 1 && number <= players ? number : 0;
}

LobbyMenuState LobbyMenuFor(const LobbyHosts& lobby, LobbyGame game, int clients, std::optional<std::int32_t> ownHandle) {
  LobbyMenuState menu;
  // There is one flag for each seat of the game, all off, and they stay off when nothing is
  // selected.
  menu.setAs.assign(std::size_t(LobbySeats(game)), false);
  for (const LobbyHost& entry : lobby.entries()) {
    if (!entry.selected) continue;
    if (ownHandle && entry.handle != *ownHandle) menu.disconnect = true;
    // The bound includes `clients` because the host takes a seat too: with two clients, seats 0, 1
    // and 2 are offered.
    for (int seat = 0; seat <= clients && seat < LobbySeats(game); ++seat) menu.setAs[std::size_t(seat)] = true;
  }
  return menu;
}

bool SetLobbySeat(LobbyHosts& lobby, int seat) {
  const auto& entries = lobby.entries();
  for (int position = 0; position < lobby.size(); ++position) {
    if (!entries[std::size_t(position)].selected) continue;
    // The seat must already hold an entry, so a player cannot be moved past the end of the list.
    if (seat < 0 || seat >= lobby.size() || seat == position) return false;
    // The selection stays at its position: with A, B, C and position 2 selected, seat 0 gives C,
    // B, A, and position 2, now A, is still selected.
    lobby.exchange(position, seat);
    return true;
  }
  return false;
}

void SeatSources(const LobbyHosts& lobby, bool direct, int players,
                 const std::function<int(std::int32_t handle)>& elementOfHandle, SourceSeats& seats) {
  seats.clear();
  const auto& entries = lobby.entries();
  for (int position = 0; position < int(entries.size()); ++position) {
    const LobbyHost& entry = entries[std::size_t(position)];
    const int source = direct ? elementOfHandle(entry.handle) : LobbyPlayerNumber(entry.text, players) - 1;
    // In direct play element 0 is left out along with negative results. On the game server source
    // 0 is player number 1 and does count: "3 Ana" at position 0 seats source 2 at 0.
    if (source >= 0 && (!direct || source > 0)) seats.set(source, position);
  }
}

std::optional<LobbySeating> ApproveCardSeating(const LobbyHosts& lobby, int game, bool direct, int connected,
                                               std::int32_t listener) {
  if (LobbyEntryWithoutName(lobby) || lobby.size() != kCardSeats) return std::nullopt;
  // Direct play compares the count of connections, the game server the digits that begin the
  // entries. The latter also makes the player index below 0 to 3, so it can be used on
  // seating.entries without another check.
  if (direct ? connected != kCardSeats : !NumberedEntries(lobby, kCardSeats)) return std::nullopt;
  LobbySeating seating;
  seating.entries = EntriesBySeat(lobby, kCardSeats);
  seating.players = kCardSeats;
  const QString g = Digit(game);
  const auto& entries = lobby.entries();
  for (int position = 0; position < kCardSeats; ++position) {
    const LobbyHost& entry = entries[std::size_t(position)];
    if (direct) {
      // An entry beginning with "server" gets no messages, and it gives the own seat if its handle
      // is the listener's.
      if (entry.text.startsWith(u"server")) {
        if (entry.handle == listener) seating.ownSeat = position;
        continue;
      }
      // A client learns its own seat and every seat's entry.
      for (int seat = 0; seat < kCardSeats; ++seat) {
        // After the tag come the game, the client's own seat, the seat described and that seat's
        // text. In game 2 the client at position 1 gets "213" and the text of seat 3 as its last
        // message.
        seating.messages.push_back({entry.handle, kCardSeatTag + g + Digit(position) + Digit(seat) +
                                                      seating.entries[std::size_t(seat)] + u'|'});
      }
    } else {
      const int player = LobbyPlayerNumber(entry.text, kCardSeats) - 1;
      if (player == 0) seating.ownSeat = position;
      // One message goes out per position. The text is taken at the index the digit before it
      // names, not at this position: with "2 Bo" at 0 and "1 Ana" at 1, the message for position 0
      // carries player index 1 and "1 Ana".
      seating.messages.push_back({-1, kCardSeatTag + g + Digit(position) + Digit(player) +
                                          seating.entries[std::size_t(player)] + u'|'});
    }
  }
  return seating;
}

std::optional<LobbySeating> ApproveYambSeating(const LobbyHosts& lobby, bool direct, int players,
                                               std::int32_t ownHandle) {
  if (LobbyEntryWithoutName(lobby) || players < 1 || players > kYambSeats) return std::nullopt;
  if (!direct && (lobby.size() != players || !NumberedEntries(lobby, players))) return std::nullopt;
  LobbySeating seating;
  seating.entries = EntriesBySeat(lobby, kYambSeats);
  seating.players = players;
  const QString n = Digit(players);
  const auto& entries = lobby.entries();
  if (direct) {
    for (int position = 0; position < lobby.size() && position < kYambSeats; ++position) {
      const LobbyHost& entry = entries[std::size_t(position)];
      if (entry.text.isEmpty()) continue;
      if (entry.handle == ownHandle) {
        seating.ownSeat = position;
        continue;
      }
      // Each client gets all five seats, the unoccupied ones with an empty text.
      for (int index = 0; index < kYambSeats; ++index) {
        seating.messages.push_back({entry.handle, kYambEntryTag + Digit(position) + Digit(index) + n +
                                                      seating.entries[std::size_t(index)] + u'|'});
      }
    }
    return seating;
  }
  // All five positions are sent even with fewer players. With two players, position 2 has no
  // entry, so its player is -1 and the message ends in "292|": position 2, kNoLobbyIndex, two
  // players, no text.
  for (int position = 0; position < kYambSeats; ++position) {
    const int player = LobbyPlayerNumber(EntryAt(lobby, position), players) - 1;
    if (player == 0) seating.ownSeat = position;
    const QString text = player >= 0 ? seating.entries[std::size_t(player)] : QString();
    seating.messages.push_back({-1, kYambEntryTag + Digit(position) + Digit(player >= 0 ? player : kNoLobbyIndex) +
                                        n + text + u'|'});
  }
  return seating;
}

QString WaitForAllPlayersText(bool croatian) {
  return croatian ? QStringLiteral("Pričekajte sve ostale igrače.") : QStringLiteral("Wait for all players to join.");
}

QString YouAreDisconnectedLine(const QString& hostName, bool croatian) {
  // The closing '|' is part of this line; DisconnectedLine returns its text without one.
  return hostName + (croatian ? QStringLiteral(":* Odspojeni ste|") : QStringLiteral(":* You are disconnected|"));
}

QString DisconnectedLine(const QString& hostName, const QString& entry, bool croatian) {
  return hostName + QStringLiteral(":* ") + entry + (croatian ? QStringLiteral(" odspojen") : QStringLiteral(" disconnected"));
}

QString PlayingTogetherLine(const QString& hostName, const std::vector<QString>& entries, bool croatian) {
  const auto name = [&](std::size_t seat) { return seat < entries.size() ? LobbyEntryName(entries[seat]) : QString(); };
  const QString joined = croatian ? QStringLiteral(" i ") : QStringLiteral(" and ");
  const QString versus = croatian ? QStringLiteral(" igraju zajedno protiv ") : QStringLiteral(" are playing together vs ");
  // Seats 0 and 2 play against 1 and 3. Entries "1 Ana", "2 Bo", "3 Cy", "4 Di" read "Ana and Cy
  // are playing together vs Bo and Di"; a missing entry leaves its name empty.
  return hostName + QStringLiteral(":* ") + name(0) + joined + name(2) + versus + name(1) + joined + name(3);
}

QString SetAsCaption(LobbyGame game, int seat, bool croatian) {
  static const char* const kEnglish[] = {"Set as first", "Set as second", "Set as third", "Set as fourth", "Set as fifth"};
  static const char* const kCroatian[] = {"Postavi kao prvog", "Postavi kao drugog", "Postavi kao trećeg",
                                          "Postavi kao četvrtog", "Postavi kao petog"};
  // This check also keeps the index inside the two five-entry tables below.
  if (seat < 0 || seat >= LobbySeats(game)) return {};
  QString caption = QString::fromUtf8(croatian ? kCroatian[seat] : kEnglish[seat]);
  // The card game's last seat names the player.
  if (game == LobbyGame::Card && seat == kCardSeats - 1) caption += croatian ? QStringLiteral(" igrača") : QStringLiteral(" player");
  return caption;
}

QString DisconnectCaption(bool croatian) { return croatian ? QStringLiteral("Odspoji") : QStringLiteral("Disconnect"); }

QString LobbyHintText(bool croatian) {
  return croatian ? QStringLiteral("Lijevom tipkom miša odaberite igrača, a desnom mu odredite redoslijed. "
                                   "Čekate ostale igrače.")
                  : QStringLiteral("Select player with left mouse button and choose his/her order by right mouse "
                                   "button. You are waiting for other players.");
}

}  // namespace net
