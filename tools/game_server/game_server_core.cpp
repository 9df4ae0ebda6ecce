#include "tools/game_server/game_server_core.h"

#include <QRandomGenerator>

#include <algorithm>
#include <deque>

namespace game_server {

// A player's messages stay until every other seat of the game has confirmed them, by asking
// for a later one; the seats nobody has taken yet have confirmed none, a seat given back all.
struct GameServerCore::Player {
  int number = 0;
  QByteArray code;
  QByteArray from;  // the address it joined from
  std::int64_t lastSeen = 0;
  bool givenBack = false;       // silent too long: its seat no longer counts, nor comes back
  int posted = 0;               // the sequence number of its last message
  std::deque<QByteArray> kept;  // its messages posted - kept.size() + 1 to posted
  std::int64_t keptBytes = 0;
  std::vector<int> confirmedBy;  // per seat: how many of its messages that player has
};

// A game starts once every seat is taken and its first player, who leads it, posts after that.
struct GameServerCore::Game {
  const ServedGame* served = nullptr;
  QByteArray id;
  bool isPublic = true;
  int players = 2;
  std::int64_t lastSeated = 0;  // when its last seat was taken
  bool started = false;
  std::vector<Player> seats;
  std::vector<std::int64_t> heardAt;  // per seat: when the first player last asked for its messages
};

namespace {

const QByteArray kEnd = "@\n";
// What a kept message costs beside its text: its buffer's header, the allocator's and the queue's share.
constexpr int kMessageBookkeeping = 64;

QByteArray Envelope(const char* tag, const QList<QByteArray>& entries, bool finalBar) {
  QByteArray out = tag;
  for (const QByteArray& entry : entries) out += entry + kEnd;
  return finalBar ? out + "|" : out;
}

// "a_b_c" as numbers; an empty list when any part is no number.
std::vector<int> Numbers(const QByteArray& text) {
  std::vector<int> out;
  for (const QByteArray& part : text.split('_')) {
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok || value < 0) return {};
    out.push_back(value);
  }
  return out;
}

// A posted message made safe for the envelope and cut to its bound.
QByteArray Cleaned(QByteArray text, int maxBytes) {
  text.replace("|", "").replace("\r", "").replace("\n", "");
  return text.left(maxBytes);
}

QByteArray Field(const std::map<QByteArray, QByteArray>& form, const char* name) {
  const auto it = form.find(name);
  return it == form.end() ? QByteArray() : it->second;
}

// Three quarters or more of the total taken.
bool Busy(int taken, int total) { return 4LL * taken >= 3LL * total; }

}  // namespace

const std::vector<ServedGame>& ServedGames() {
  static const std::vector<ServedGame> kGames = {
      {"CorvaneGS2P", "/GS/corvane2p", 2},
      {"CorvaneGS4P", "/GS/corvane4p", 4},
      {"ZIVOV5U", "/GS/yamb", 0},
  };
  return kGames;
}

std::map<QByteArray, QByteArray> ReadForm(const QByteArray& form) {
  std::map<QByteArray, QByteArray> out;
  for (const QByteArray& pair : form.split('&')) {
    const qsizetype eq = pair.indexOf('=');
    if (eq <= 0) continue;
    QByteArray value = pair.mid(eq + 1);
    value.replace('+', ' ');
    out[pair.left(eq)] = QByteArray::fromPercentEncoding(value);
  }
  return out;
}

GameServerCore::GameServerCore(ServerLimits limits, Clock clock) : limits_(limits), clock_(std::move(clock)) {}
GameServerCore::~GameServerCore() = default;

bool GameServerCore::Live(const Player& player, std::int64_t now) const {
  return !player.givenBack && now - player.lastSeen <= limits_.releaseAfterMs;
}

// Every seat taken is still polled, so a newcomer would not be seated with somebody gone.
bool GameServerCore::Online(const Game& game, std::int64_t now) const {
  return std::all_of(game.seats.begin(), game.seats.end(),
                     [&](const Player& player) { return now - player.lastSeen <= limits_.offlineAfterMs; });
}

bool GameServerCore::HasRoom(const Game& game, std::int64_t now) const {
  return static_cast<int>(game.seats.size()) < game.players && Online(game, now);
}

int GameServerCore::playerCount() const {
  const std::int64_t now = clock_();
  int count = 0;
  for (const auto& game : games_) {
    count += static_cast<int>(std::count_if(game->seats.begin(), game->seats.end(),
                                            [&](const Player& player) { return Live(player, now); }));
  }
  return count;
}

int GameServerCore::SeatsTakenFrom(const QByteArray& from, std::int64_t now) const {
  int count = 0;
  for (const auto& game : games_) {
    count += static_cast<int>(std::count_if(game->seats.begin(), game->seats.end(), [&](const Player& player) {
      return player.from == from && Live(player, now);
    }));
  }
  return count;
}

int GameServerCore::WaitingGamesFrom(const QByteArray& from, std::int64_t now) const {
  return static_cast<int>(std::count_if(games_.begin(), games_.end(), [&](const auto& game) {
    return static_cast<int>(game->seats.size()) < game->players && game->seats.front().from == from &&
           Live(game->seats.front(), now);
  }));
}

// One record, each game's entry behind its tag: a reader takes the record from its own tag on,
// so each game reads its own entry first.
QByteArray GameServerCore::ListFile(const QByteArray& hostAndPort) const {
  QByteArray out;
  for (const ServedGame& served : ServedGames()) {
    out += QByteArray(served.tag) + "Shttp://" + hostAndPort + "$" + served.path + "!P1.0" + kEnd;
  }
  return out + "|";
}

QByteArray GameServerCore::NewToken(int length) const {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray out;
  for (int i = 0; i < length; ++i) out += kAlphabet[QRandomGenerator::system()->bounded(62)];
  return out;
}

// Silent seats are given back first, so that a game of such seats is over. A game still waiting
// for players costs only while the server is busy: then the stalest of those past the waiting
// limit go, one at a time, until it is not.
void GameServerCore::Expire() {
  const std::int64_t now = clock_();
  for (const auto& game : games_) {
    for (Player& player : game->seats) {
      if (!player.givenBack && !Live(player, now)) GiveBack(*game, player);
    }
  }
  std::vector<const Game*> over;
  for (const auto& game : games_) {
    if (Over(*game, now)) over.push_back(game.get());
  }
  for (const Game* game : over) Remove(*game);
  while (ServerBusy()) {
    const Game* stalest = StalestWaitingGame(now);
    if (!stalest) break;
    Remove(*stalest);
  }
}

// None of its seats is polled any more, or it is full and its first player has not started it in time.
bool GameServerCore::Over(const Game& game, std::int64_t now) const {
  const bool polled =
      std::any_of(game.seats.begin(), game.seats.end(), [&](const Player& player) { return Live(player, now); });
  const bool full = static_cast<int>(game.seats.size()) == game.players;
  return !polled || (full && !game.started && now - game.lastSeated > limits_.waitAfterMs);
}

// Of the games still waiting for players past the waiting limit, the one whose last seat was
// taken longest ago; none when there is no such game.
const GameServerCore::Game* GameServerCore::StalestWaitingGame(std::int64_t now) const {
  const Game* stalest = nullptr;
  for (const auto& game : games_) {
    if (static_cast<int>(game->seats.size()) < game->players && now - game->lastSeated > limits_.waitAfterMs &&
        (!stalest || game->lastSeated < stalest->lastSeated)) {
      stalest = game.get();
    }
  }
  return stalest;
}

// A game that goes takes its messages with it.
void GameServerCore::Remove(const Game& game) {
  for (const Player& player : game.seats) storedBytes_ -= player.keptBytes;
  std::erase_if(games_, [&](const auto& kept) { return kept.get() == &game; });
}

bool GameServerCore::ServerBusy() const {
  return Busy(playerCount(), limits_.maxPlayers) || Busy(gameCount(), limits_.maxGames);
}

// A seat given back takes its share of the store with it: its own messages, and those of the
// others that only it had still to read.
void GameServerCore::GiveBack(Game& game, Player& player) {
  player.givenBack = true;
  storedBytes_ -= player.keptBytes;
  player.keptBytes = 0;
  player.kept.clear();
  for (Player& other : game.seats) {
    if (!other.givenBack) DropReadMessages(game, other);
  }
}

Answer GameServerCore::Handle(const QByteArray& path, const QByteArray& form, const ServerFaults& faults,
                              const QByteArray& from) {
  const auto served = std::find_if(ServedGames().begin(), ServedGames().end(),
                                   [&](const ServedGame& g) { return path == g.path; });
  if (served == ServedGames().end()) return {404, "Not found\n"};
  Expire();
  const auto fields = ReadForm(form);
  QList<QByteArray> entries;
  Answer answer;
  if (fields.count("action")) {
    answer = Join(*served, fields, from, entries);
  } else if (fields.count("get_move") || fields.count("put_move")) {
    const bool poll = fields.count("get_move") > 0;
    const std::vector<int> numbers = Numbers(Field(fields, poll ? "get_move" : "put_move"));
    const QByteArray gameCode = Field(fields, "game_code");
    Game* game = numbers.size() == (poll ? 3u : 2u) ? FindCaller(*served, gameCode, numbers[poll ? 1 : 0]) : nullptr;
    if (!game) {
      entries << ":sys15PorThis game is over on the server.";
    } else if (poll) {
      Poll(*game, fields, faults, entries);
    } else {
      Post(*game, fields, faults, entries);
    }
  } else {
    return {400, "Bad request\n"};
  }
  if (faults.regpon != 0) entries << ":sysregpon" + QByteArray::number(faults.regpon);
  answer.body = Envelope(served->tag, entries, !faults.withoutFinalBar);
  return answer;
}

Answer GameServerCore::Join(const ServedGame& served, const std::map<QByteArray, QByteArray>& form,
                            const QByteArray& from, QList<QByteArray>& entries) {
  const QByteArray action = Field(form, "action");
  int players = served.players;
  if (players == 0) {
    players = Field(form, "nump").toInt();
    if (action != "join_with_friend" && (players < 2 || players > 5)) {
      entries << ":sys15PorThe number of players should be from 2 to 5.";
      return {};
    }
  }
  const int seated = playerCount();
  if (seated >= limits_.maxPlayers) {
    entries << ":sys15PorThe game server is full. Try again later.";
    return {};
  }
  const std::int64_t now = clock_();
  const int fromThere = SeatsTakenFrom(from, now);
  const bool holdsMany = fromThere >= limits_.busyPlayersPerAddress;
  if (fromThere >= limits_.maxPlayersPerAddress || (holdsMany && Busy(seated, limits_.maxPlayers))) {
    entries << ":sys15PorToo many players from your address. Try again later.";
    return {};
  }
  Game* game = nullptr;
  if (action == "join_with_friend") {
    const QByteArray id = Field(form, "game_id");
    for (const auto& candidate : games_) {
      if (candidate->served == &served && !candidate->isPublic && candidate->id == id && HasRoom(*candidate, now)) {
        game = candidate.get();
      }
    }
    if (!game) {
      entries << ":sys15PorNo game with this GameID is waiting for players.";
      return {};
    }
  } else if (action == "join_with_stranger" || action == "create_for_friend") {
    const bool isPublic = action == "join_with_stranger";
    if (isPublic) game = FindPublicGame(served, players, from, now);
    if (!game) {
      if (gameCount() >= limits_.maxGames) {
        entries << ":sys15PorThe game server is full. Try again later.";
        return {};
      }
      const bool busy = Busy(gameCount(), limits_.maxGames);
      if (holdsMany && busy) {
        entries << ":sys15PorToo many players from your address. Try again later.";
        return {};
      }
      const int waiting = limits_.maxWaitingGamesPerAddress;
      if (WaitingGamesFrom(from, now) >= (busy ? std::max(1, waiting / 4) : waiting)) {
        entries << ":sys15PorToo many games waiting from your address. Try again later.";
        return {};
      }
      auto made = std::make_unique<Game>();
      made->served = &served;
      made->isPublic = isPublic;
      made->players = players;
      made->heardAt.assign(players, now);
      do {
        made->id = NewToken(7);
      } while (std::any_of(games_.begin(), games_.end(), [&](const auto& g) { return g->id == made->id; }));
      game = made.get();
      games_.push_back(std::move(made));
    }
  } else {
    return {400, {}};
  }
  Player player;
  player.number = static_cast<int>(game->seats.size()) + 1;
  player.code = NewToken(33);
  player.from = from;
  player.lastSeen = now;
  player.confirmedBy.assign(game->players, 0);
  game->seats.push_back(player);
  game->lastSeated = now;
  entries << ":sysgameID" + game->id << ":sysplayer_number" + QByteArray::number(player.number)
          << ":sysgamecode" + player.code;
  return {};
}

// A stranger sits only where the first player has asked for that seat's messages, or made the
// game, within the offline limit: it could not start the game with a player it never hears. A
// game of another address comes before one of the stranger's own.
GameServerCore::Game* GameServerCore::FindPublicGame(const ServedGame& served, int players, const QByteArray& from,
                                                     std::int64_t now) {
  Game* own = nullptr;
  for (const auto& candidate : games_) {
    if (candidate->served != &served || !candidate->isPublic || candidate->players != players ||
        !HasRoom(*candidate, now) || now - candidate->heardAt[candidate->seats.size()] > limits_.offlineAfterMs) {
      continue;
    }
    if (candidate->seats.front().from != from) return candidate.get();
    if (!own) own = candidate.get();
  }
  return own;
}

GameServerCore::Game* GameServerCore::FindCaller(const ServedGame& served, const QByteArray& gameCode, int number) {
  const QByteArray id = gameCode.left(7);
  const QByteArray code = gameCode.mid(8);
  for (const auto& game : games_) {
    if (game->served != &served || game->id != id || number < 1 || number > static_cast<int>(game->seats.size())) {
      continue;
    }
    Player& caller = game->seats[number - 1];
    if (gameCode.size() != 41 || gameCode.at(7) != '_' || caller.code != code || caller.givenBack) return nullptr;
    caller.lastSeen = clock_();
    return game.get();
  }
  return nullptr;
}

void GameServerCore::Poll(Game& game, const std::map<QByteArray, QByteArray>& form, const ServerFaults& faults,
                          QList<QByteArray>& entries) {
  if (!faults.notice15.isEmpty()) {
    entries << ":sys15Por" + faults.notice15;
    return;
  }
  const std::vector<int> numbers = Numbers(Field(form, "get_move"));
  const int polled = numbers[0];
  const int caller = numbers[1];
  const int wanted = numbers[2];
  const std::int64_t now = clock_();
  if (caller == 1 && polled > 1 && polled <= game.players) game.heardAt[polled - 1] = now;
  if (polled < 1 || polled > static_cast<int>(game.seats.size())) return;  // not joined yet
  Player& other = game.seats[polled - 1];
  if (polled != caller && wanted >= 1) {
    int& confirmed = other.confirmedBy[caller - 1];
    confirmed = std::max(confirmed, std::min(wanted - 1, other.posted));
    DropReadMessages(game, other);
  }
  const int first = other.posted - static_cast<int>(other.kept.size()) + 1;
  if (wanted >= first && wanted <= other.posted) {
    entries << ":sys69get" + QByteArray::number(wanted) + ":sysNAR" + other.kept[wanted - first];
  } else if (now - other.lastSeen > limits_.offlineAfterMs) {
    entries << ":sys15Porquit";  // what it left unread went with its seat
  }
}

void GameServerCore::DropReadMessages(Game& game, Player& poster) {
  int everyone = poster.posted;
  for (int seat = 0; seat < game.players; ++seat) {
    const bool givenBack = seat < static_cast<int>(game.seats.size()) && game.seats[seat].givenBack;
    if (seat != poster.number - 1 && !givenBack) everyone = std::min(everyone, poster.confirmedBy[seat]);
  }
  while (!poster.kept.empty() && poster.posted - static_cast<int>(poster.kept.size()) < everyone) {
    const std::int64_t cost = poster.kept.front().size() + kMessageBookkeeping;
    poster.keptBytes -= cost;
    storedBytes_ -= cost;
    poster.kept.pop_front();
  }
}

void GameServerCore::Post(Game& game, const std::map<QByteArray, QByteArray>& form, const ServerFaults& faults,
                          QList<QByteArray>& entries) {
  const std::vector<int> numbers = Numbers(Field(form, "put_move"));
  Player& poster = game.seats[numbers[0] - 1];
  const int sequence = numbers[1];
  if (sequence == poster.posted + 1) {
    QByteArray text = Cleaned(Field(form, "comnd"), limits_.maxMessageBytes);
    const std::int64_t cost = text.size() + kMessageBookkeeping;
    // Each seat the server can hold gets an equal share of the store.
    const std::int64_t share = limits_.maxStoredBytes / std::max(1, limits_.maxPlayers);
    if (poster.posted >= limits_.maxMessagesPerPlayer || poster.keptBytes + cost > share ||
        storedBytes_ + cost > limits_.maxStoredBytes) {
      entries << ":sys15PorToo many messages in this game.";
      return;
    }
    poster.kept.push_back(std::move(text));
    poster.keptBytes += cost;
    storedBytes_ += cost;
    ++poster.posted;
    if (poster.number == 1 && static_cast<int>(game.seats.size()) == game.players) game.started = true;
  }
  // A repeated post (its acknowledgement was lost) is confirmed again without a copy.
  if (sequence >= 1 && sequence <= poster.posted && !faults.dropAcknowledgements) {
    entries << ":sys78put" + QByteArray::number(sequence);
  }
}

}  // namespace game_server
