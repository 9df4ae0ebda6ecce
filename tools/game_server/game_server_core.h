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

// The bounds of a server that faces strangers.
struct ServerLimits {
  int maxRequestBytes = 8 * 1024;
  int maxMessageBytes = 200;
  int maxGames = 250;
  int maxPlayers = 499;             // across every game; one more is refused
  int maxMessagesPerPlayer = 20000;
  std::int64_t offlineAfterMs = 30000;   // a player who stops polling this long has quit
  std::int64_t idleExpiryMs = 10 * 60000;  // a game nobody touches this long is forgotten
  int connectionIdleMs = 10000;     // a connection that sends no whole request this long
  int maxConnections = 256;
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
  // One request: its path and its form (the query or the POST body, still encoded).
  Answer Handle(const QByteArray& path, const QByteArray& form, const ServerFaults& faults = {});

  int gameCount() const { return static_cast<int>(games_.size()); }
  int playerCount() const;

 private:
  struct Player;
  struct Game;
  Answer Join(const ServedGame& served, const std::map<QByteArray, QByteArray>& form, QList<QByteArray>& entries);
  void Poll(Game& game, const std::map<QByteArray, QByteArray>& form, const ServerFaults& faults,
            QList<QByteArray>& entries);
  void Post(Game& game, const std::map<QByteArray, QByteArray>& form, const ServerFaults& faults,
            QList<QByteArray>& entries);
  Game* FindCaller(const ServedGame& served, const QByteArray& gameCode, int number);
  void Expire();
  QByteArray NewToken(int length) const;

  ServerLimits limits_;
  Clock clock_;
  std::vector<std::unique_ptr<Game>> games_;
};

// Percent-decoded form fields; "+" is a blank.
std::map<QByteArray, QByteArray> ReadForm(const QByteArray& form);

}  // namespace game_server
