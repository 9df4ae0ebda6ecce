#pragma once
// The pack's game server, without its sockets: it pairs the players of a game, keeps each
// player's posted messages in sequence and hands them to the others' polls. Every answer is
// the reply envelope the games read: the game's tag, entries ended by "@" and a line feed,
// and "|".
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace game_server {

// The bounds of a server that faces strangers. Each is a flag of the game_server program.
struct ServerLimits {
  // The sockets.
  int maxConnections = 1024;          // open at once; at the cap one without a request makes room
  int maxConnectionsPerAddress = 64;  // open at once from one address
  int headTimeoutMs = 3000;           // a connection whose request head has not come by then is cut
  int requestTimeoutMs = 10000;       // a connection still open this long after it came is cut
  int maxRequestBytes = 8 * 1024;
  // The games.
  int maxGames = 250;
  int maxPlayers = 499;           // seats taken across every game; one more is refused
  int maxPlayersPerAddress = 16;  // seats taken by the players of one address
  // Once three quarters of the seats or of the games are taken (the server is busy), an address
  // that holds this many seats gets no more, nor another game while a quarter of its waiting
  // games (one at least) wait, so that the last quarter stays for everybody else.
  int busyPlayersPerAddress = 4;
  int maxWaitingGamesPerAddress = 8;  // games made from one address with a seat still empty
  int offlineAfterMs = 30000;         // a player who stops polling this long has quit
  int releaseAfterMs = 60000;         // a seat silent this long is given back, and a game of such seats
  // A full game whose first player has not posted this long after its last seat was taken is
  // given back. A game still waiting for players stays while it is polled and the server is not
  // busy; while it is busy, the waiting game whose last seat was taken longest ago goes if that
  // was longer ago than this, then the next such, one at a time until the server is not busy.
  int waitAfterMs = 300000;
  // The messages.
  int maxMessageBytes = 200;
  int maxMessagesPerPlayer = 20000;
  int maxStoredBytes = 64 * 1024 * 1024;  // every message kept, counted with its bookkeeping
};

// What the tests' fixture can make the server do wrong.
struct ServerFaults {
  bool answer500 = false;
  bool dropAcknowledgements = false;
  bool stall = false;            // read the request, never answer
  bool withoutFinalBar = false;  // the reply lacks its closing "|"
  int regpon = 0;                // when not 0, every reply carries ":sysregpon" with it
  QByteArray notice15;           // when not empty, every poll answers ":sys15Por" with it
};

// The games' paths under the server, with their record tags.
struct ServedGame {
  const char* tag;
  const char* path;
  int players;  // 0: the request names the count
};
const std::vector<ServedGame>& ServedGames();
inline constexpr char kListPath[] = "/GS/QD_GameServer_105.txt";

struct Answer {
  int status = 200;
  QByteArray body;
};

class GameServerCore {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds
  GameServerCore(ServerLimits limits, Clock clock);
  ~GameServerCore();

  // The list file naming this server at the address and port a client reached it by.
  QByteArray ListFile(const QByteArray& hostAndPort) const;
  // One request: its path, its form (the query or the POST body, still encoded) and the
  // address it came from.
  Answer Handle(const QByteArray& path, const QByteArray& form, const ServerFaults& faults = {},
                const QByteArray& from = {});

  int gameCount() const { return static_cast<int>(games_.size()); }
  int playerCount() const;  // the seats not yet given back
  std::int64_t storedBytes() const { return storedBytes_; }

 private:
  struct Player;
  struct Game;
  Answer Join(const ServedGame& served, const std::map<QByteArray, QByteArray>& form, const QByteArray& from,
              QList<QByteArray>& entries);
  void Poll(Game& game, const std::map<QByteArray, QByteArray>& form, const ServerFaults& faults,
            QList<QByteArray>& entries);
  void Post(Game& game, const std::map<QByteArray, QByteArray>& form, const ServerFaults& faults,
            QList<QByteArray>& entries);
  Game* FindPublicGame(const ServedGame& served, int players, const QByteArray& from, std::int64_t now);
  Game* FindCaller(const ServedGame& served, const QByteArray& gameCode, int number);
  void Expire();
  bool Over(const Game& game, std::int64_t now) const;
  const Game* StalestWaitingGame(std::int64_t now) const;
  void Remove(const Game& game);
  bool ServerBusy() const;
  void GiveBack(Game& game, Player& player);
  bool Live(const Player& player, std::int64_t now) const;
  bool Online(const Game& game, std::int64_t now) const;
  bool HasRoom(const Game& game, std::int64_t now) const;
  int SeatsTakenFrom(const QByteArray& from, std::int64_t now) const;
  int WaitingGamesFrom(const QByteArray& from, std::int64_t now) const;
  void DropReadMessages(Game& game, Player& poster);
  QByteArray NewToken(int length) const;

  ServerLimits limits_;
  Clock clock_;
  std::vector<std::unique_ptr<Game>> games_;
  std::int64_t storedBytes_ = 0;
};

// Percent-decoded form fields; "+" is a blank.
std::map<QByteArray, QByteArray> ReadForm(const QByteArray& form);

}  // namespace game_server
