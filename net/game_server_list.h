#pragma once
// The game server's list file, which tells a program where the game server of its game
// runs, and the shape every server reply shares: records ended by "|", each holding the
// game's tag, then entries ended by "@" and a line feed.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace net {

// The three games that meet on the game server.
enum class ServerGame { Card2P, Card4P, Yamb };

struct ServerGameTraits {
  const char* tag;          // the record tag of the list file and of every reply
  int connectionMode;       // the window's connection mode while on the game server
  bool upperCaseMode;       // whether the entry's mode letter is upper-cased
  const char* boxTitle;     // the title of the name and GameID boxes
  int players;              // 0: the "Number of players" menu decides
};
const ServerGameTraits& TraitsOf(ServerGame game);

// Where a game server answers, as its list entry names it.
struct ServerEndpoint {
  QString host;               // empty while the server is unknown
  std::int32_t port = 80;
  bool rememberAddress = false;  // the first connection replaces the host by its address
  QString scheme;             // "http://" or "https://", used only by mode "H"
  QString path;
  QChar modeLetter;           // 'H' web fetch, 'P' POST on a socket, any other GET
  QString httpVersion;        // behind " HTTP/"
};

// The entries of the records that carry the game's tag, up to the first record that lacks it
// (in exact case where it is found); `complete` is false when the text does not end with "|"
// or such a record stopped the reading.
struct ReplyEntries {
  bool complete = false;
  QStringList entries;
};
ReplyEntries SplitReply(const QString& text, const QString& tag);

enum class ListVerdict {
  TryAgain,   // fetch the list again at the next tick
  Found,      // the endpoint is known
  GiveUp,     // disconnect and show the message
};

struct ListReading {
  ListVerdict verdict = ListVerdict::TryAgain;
  ServerEndpoint endpoint;
  QString message;  // shown when the verdict is GiveUp
};

// What the reader needs besides the text: the tries so far (raised by each fetch and entry),
// this year, and whether the list came from a loopback or private host (a LAN list, which
// may name LAN servers).
struct ListContext {
  ServerGame game = ServerGame::Card2P;
  int tries = 0;
  int year = 0;
  bool fromLan = false;
  bool croatian = false;
};

inline constexpr int kListTriesLimit = 10;

// Reads a fetched list file (empty after a failed fetch). Raises ctx.tries as it reads.
ListReading ReadServerList(const QString& body, ListContext& ctx);

// Whether a host may serve the list or a game over plain http: a loopback or private
// address, or "localhost".
bool IsLanHost(const QString& host);
// Whether a list may name this server: a host name or a public address, or, for a LAN list,
// also a LAN address.
bool ServerHostAllowed(const QString& host, bool fromLan);

// The list file's address from the setting: https, or http for a LAN host; the path is
// always the list's own. Empty when the setting names neither.
QString ServerListUrl(const QString& setting);
inline constexpr char kServerListPath[] = "/GS/QD_GameServer_105.txt";

}  // namespace net
