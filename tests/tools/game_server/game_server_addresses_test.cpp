// The game server against a hostile player spread over many loopback addresses, over real
// sockets and on a clock of the test's: seats given back take their unread messages with them,
// seats and games held by many addresses leave room for an honest newcomer, and a stranger is
// not seated under a first player who cannot or does not start the game.
#include "support/net/game_server_fixture.h"
#include "support/net/raw_http.h"

#include <vector>
#include <gtest/gtest.h>

namespace game_server {
namespace {

using net_test::LoopbackAddress;

constexpr char kCard2P[] = "/GS/corvane2p";
constexpr char kYamb[] = "/GS/yamb";

struct Seat {
  const char* path = kCard2P;
  quint32 address = 0;
  QByteArray gameId;
  int number = 0;
  QByteArray code;  // GameID_gamecode as the requests carry it
};

QByteArray Token(const QByteArray& reply, const QByteArray& token, int length) {
  const qsizetype at = reply.indexOf(token);
  return at < 0 ? QByteArray() : reply.mid(at + token.size(), length);
}

struct Request {
  const char* path;
  QByteArray form;
  quint32 address;
};

Request PostOf(const Seat& seat, int sequence, const QByteArray& text) {
  return {seat.path,
          "put_move=" + QByteArray::number(seat.number) + "_" + QByteArray::number(sequence) +
              "&game_code=" + seat.code + "&comnd=" + text,
          seat.address};
}

Request PollOf(const Seat& seat, int other, int wanted) {
  return {seat.path,
          "get_move=" + QByteArray::number(other) + "_" + QByteArray::number(seat.number) + "_" +
              QByteArray::number(wanted) + "&game_code=" + seat.code,
          seat.address};
}

// The clock stands still unless the test moves it, so minutes of the server's limits pass at once.
class Server {
 public:
  explicit Server(ServerLimits limits) : fixture(limits, [this] { return now; }) {}

  // The replies' bodies; the requests go all at once, each on its own connection.
  QList<QByteArray> AskAll(const std::vector<Request>& requests) {
    QList<QByteArray> raw;
    for (const Request& request : requests) {
      raw << "GET " + QByteArray(request.path) + "?" + request.form + " HTTP/1.0\r\n\r\n";
    }
    QList<QByteArray> replies = net_test::ExchangeAll(
        fixture.port(), raw, [&](qsizetype i) { return LoopbackAddress(requests[size_t(i)].address); });
    for (QByteArray& reply : replies) reply = reply.mid(reply.indexOf("\r\n\r\n") + 4);
    return replies;
  }
  QByteArray Ask(const Request& request) { return AskAll({request}).first(); }
  // Not seated: the number stays 0.
  Seat Join(const char* path, const QByteArray& form, quint32 address) {
    const QByteArray reply = Ask({path, form, address});
    Seat seat;
    seat.path = path;
    seat.address = address;
    if (!reply.contains(":sysgamecode")) return seat;
    seat.gameId = Token(reply, ":sysgameID", 7);
    seat.number = Token(reply, ":sysplayer_number", 1).toInt();
    seat.code = seat.gameId + "_" + Token(reply, ":sysgamecode", 33);
    return seat;
  }
  Seat Stranger(quint32 address) { return Join(kCard2P, "action=join_with_stranger&game_id=", address); }
  QByteArray Post(const Seat& seat, int sequence, const QByteArray& text) {
    return Ask(PostOf(seat, sequence, text));
  }
  QByteArray Poll(const Seat& seat, int other, int wanted) { return Ask(PollOf(seat, other, wanted)); }
  // Each seat asks its neighbour for its first message, which keeps the seat without reading.
  void KeepPolled(const std::vector<Seat>& seats, int players = 2) {
    std::vector<Request> polls;
    for (const Seat& seat : seats) polls.push_back(PollOf(seat, seat.number % players + 1, 1));
    AskAll(polls);
  }

  std::int64_t now = 1000;
  net_test::GameServerFixture fixture;
};

// An honest pair from addresses of its own: the host's line reaches its friend.
void ExpectAnHonestPairTalks(Server& server) {
  const Seat host = server.Join(kCard2P, "action=create_for_friend", 1);
  const Seat friendOf = server.Join(kCard2P, "action=join_with_friend&game_id=" + host.gameId, 2);
  ASSERT_EQ(friendOf.number, 2);
  EXPECT_EQ(server.Post(host, 1, "hello"), "CorvaneGS2P:sys78put1@\n|");
  EXPECT_EQ(server.Poll(friendOf, 1, 1), "CorvaneGS2P:sys69get1:sysNARhello@\n|");
}

// Five-seat games filled round after round, every seat posting its whole share that nobody
// reads; only the first seat of each is polled on, the others lapse.
TEST(GameServerGivenBackTest, SeatsGivenBackTakeTheirUnreadMessagesWithThem) {
  ServerLimits limits;
  limits.maxPlayers = 20;
  limits.maxStoredBytes = 20 * 1000;  // a share of 1,000 bytes a seat: five messages of 136
  Server server(limits);
  const QByteArray text(136, 'x');
  std::vector<Seat> firsts;
  quint32 address = 100;
  for (int round = 0; round < 3; ++round) {
    std::vector<Seat> roundSeats;
    for (int game = 0; game < 2; ++game) {
      const Seat first = server.Join(kYamb, "action=create_for_friend&nump=5", address++);
      ASSERT_EQ(first.number, 1) << round;
      roundSeats.push_back(first);
      for (int other = 0; other < 4; ++other) {
        roundSeats.push_back(server.Join(kYamb, "action=join_with_friend&game_id=" + first.gameId, address++));
        ASSERT_EQ(roundSeats.back().number, other + 2) << round;
      }
      firsts.push_back(first);
    }
    for (int n = 1; n <= 5; ++n) {
      std::vector<Request> posts;
      for (const Seat& seat : roundSeats) posts.push_back(PostOf(seat, n, text));
      server.AskAll(posts);
    }
    server.now += limits.releaseAfterMs * 2 / 3;
    server.KeepPolled(firsts, 5);
    server.now += limits.releaseAfterMs * 2 / 3;  // the seats that were not polled are given back
    server.KeepPolled(firsts, 5);
  }
  EXPECT_EQ(server.fixture.core().playerCount(), 6);
  EXPECT_EQ(server.fixture.core().storedBytes(), 0);  // every message was left for seats given back
  ExpectAnHonestPairTalks(server);
}

struct Hold {
  const char* what;
  int addresses;
  int gamesPerAddress;
  bool paired;  // each game's second seat taken from the same address, and the game started
  ServerLimits limits;
};

ServerLimits Totals(int players, int perAddress, int busy) {
  ServerLimits limits;
  limits.maxPlayers = players;
  limits.maxGames = players;
  limits.maxPlayersPerAddress = perAddress;
  limits.busyPlayersPerAddress = busy;
  return limits;
}

// Every address holds all it may and polls each seat well within the offline limit; a newcomer
// asks for a seat at each round of polls. What they hold keeps the server busy, so that their
// games still waiting for players go at the waiting limit.
TEST(GameServerManyAddressesTest, AnHonestNewcomerIsSeatedWithinTheWaitingLimit) {
  const Hold holds[] = {
      {"a private game waiting from each of 12 addresses", 12, 1, false, Totals(12, 4, 4)},
      {"started games from 8 addresses", 8, 2, true, Totals(32, 4, 1)},
      {"four private games waiting from each of 3 addresses", 3, 4, false, Totals(12, 4, 4)},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.what);
    Server server(hold.limits);
    std::vector<Seat> held;
    for (int a = 0; a < hold.addresses; ++a) {
      for (int g = 0; g < hold.gamesPerAddress; ++g) {
        const quint32 address = 100 + quint32(a);
        const Seat first = server.Join(kCard2P, "action=create_for_friend", address);
        if (first.number == 0) continue;
        held.push_back(first);
        if (!hold.paired) continue;
        held.push_back(server.Join(kCard2P, "action=join_with_friend&game_id=" + first.gameId, address));
        server.Post(first, 1, "go");
      }
    }
    EXPECT_GE(server.fixture.core().playerCount(), hold.limits.maxPlayers * 3 / 4);
    Seat newcomer;
    const std::int64_t began = server.now;
    while (newcomer.number == 0 && server.now - began <= hold.limits.waitAfterMs + 20000) {
      newcomer = server.Stranger(1);
      server.now += 20000;
      server.KeepPolled(held);
    }
    EXPECT_EQ(newcomer.number, 1);
  }
}

// One address keeps a waiting public game of each kind, polling its own seat only: strangers
// get games of their own. A first player that asks for the seat to come gets its stranger.
TEST(GameServerStrangerTest, AStrangerIsNeverSeatedUnderAFirstPlayerWhoDoesNotHearHisSeat) {
  struct Kind {
    const char* path;
    QByteArray join;
  };
  const Kind kinds[] = {
      {kCard2P, "action=join_with_stranger&game_id="},
      {"/GS/corvane4p", "action=join_with_stranger&game_id="},
      {kYamb, "action=join_with_stranger&nump=2&game_id="},
      {kYamb, "action=join_with_stranger&nump=5&game_id="},
  };
  Server server({});
  std::vector<Seat> deaf, listening;
  for (const Kind& kind : kinds) deaf.push_back(server.Join(kind.path, kind.join, 66));
  for (int round = 0; round < 2; ++round) {
    server.now += 20000;
    for (const Seat& seat : deaf) server.Poll(seat, 1, 1);
  }
  for (size_t k = 0; k < std::size(kinds); ++k) {
    SCOPED_TRACE(kinds[k].path + std::string(" ") + kinds[k].join.constData());
    const Seat stranger = server.Join(kinds[k].path, kinds[k].join, 10 + quint32(k));
    EXPECT_EQ(stranger.number, 1);
    EXPECT_NE(stranger.gameId, deaf[k].gameId);
    listening.push_back(stranger);
  }
  server.now += 20000;
  for (const Seat& seat : listening) server.Poll(seat, 2, 1);
  for (size_t k = 0; k < std::size(kinds); ++k) {
    const Seat next = server.Join(kinds[k].path, kinds[k].join, 20 + quint32(k));
    EXPECT_EQ(next.number, 2);
    EXPECT_EQ(next.gameId, listening[k].gameId);
  }
}

// The first player hears the stranger's seat but never posts after it is taken: the game goes
// at the waiting limit after that seat, for both. A game whose first player posts once it is
// full stays.
TEST(GameServerStrangerTest, AGameWhoseFirstPlayerNeverStartsIsGivenBackAtTheWaitingLimit) {
  Server server({});
  const Seat idle = server.Stranger(66);
  server.Poll(idle, 2, 1);
  const Seat captured = server.Stranger(10);
  ASSERT_EQ(captured.gameId, idle.gameId);
  const Seat host = server.Stranger(11);
  const Seat partner = server.Stranger(12);
  ASSERT_EQ(partner.gameId, host.gameId);
  server.Post(host, 1, "deck");
  const std::vector<Seat> seats = {idle, captured, host, partner};
  const std::int64_t began = server.now;
  while (server.now - began <= ServerLimits{}.waitAfterMs) {
    server.now += 20000;
    server.KeepPolled(seats);
  }
  EXPECT_TRUE(server.Poll(captured, 1, 1).contains(":sys15PorThis game is over on the server."));
  EXPECT_TRUE(server.Poll(idle, 2, 1).contains(":sys15PorThis game is over on the server."));
  EXPECT_EQ(server.Poll(partner, 1, 1), "CorvaneGS2P:sys69get1:sysNARdeck@\n|");
  EXPECT_EQ(server.fixture.core().gameCount(), 1);
}

// An address with a public game waiting is seated in another address's before its own (the
// other made its game while the first was silent, and so had none to join).
TEST(GameServerStrangerTest, ANewcomerIsSeatedInAnotherAddresssGameBeforeOneOfItsOwn) {
  Server server({});
  const Seat own = server.Stranger(66);
  server.now += ServerLimits{}.offlineAfterMs + 1;
  const Seat other = server.Stranger(67);
  ASSERT_NE(other.gameId, own.gameId);
  server.Poll(own, 2, 1);
  const Seat again = server.Stranger(66);
  EXPECT_EQ(again.number, 2);
  EXPECT_EQ(again.gameId, other.gameId);
}

}  // namespace
}  // namespace game_server
