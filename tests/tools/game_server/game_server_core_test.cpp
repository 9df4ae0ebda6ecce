// The game server's rules without its sockets: pairing, private games, posts and polls in
// sequence, the offline notice, expiry and the bounds a server facing strangers keeps.
#include "tools/game_server/game_server_core.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace game_server {
namespace {

struct Joined {
  const char* path = "/GS/corvane2p";
  QByteArray gameId;
  int number = 0;
  QByteArray code;  // GameID_gamecode as the requests carry it
};

class GameServerCoreTest : public ::testing::Test {
 protected:
  explicit GameServerCoreTest(ServerLimits given = {}) : limits(given) {}

  QByteArray Ask(const char* path, const QByteArray& form, const QByteArray& from = "127.0.10.1") {
    return core.Handle(path, form, {}, from).body;
  }

  Joined Join(const char* path, const QByteArray& form, const QByteArray& from = "127.0.10.1") {
    const QByteArray reply = Ask(path, form, from);
    Joined joined;
    joined.path = path;
    const qsizetype id = reply.indexOf(":sysgameID");
    const qsizetype number = reply.indexOf(":sysplayer_number");
    const qsizetype code = reply.indexOf(":sysgamecode");
    if (id < 0 || number < 0 || code < 0) return joined;
    joined.gameId = reply.mid(id + 10, 7);
    joined.number = reply.mid(number + 17, 1).toInt();
    joined.code = joined.gameId + "_" + reply.mid(code + 12, 33);
    return joined;
  }
  QByteArray Post(const Joined& who, int sequence, const QByteArray& text, const char* path = "/GS/corvane2p") {
    return Ask(path, "put_move=" + QByteArray::number(who.number) + "_" + QByteArray::number(sequence) +
                                    "&game_code=" + who.code + "&comnd=" + text);
  }
  QByteArray Poll(const Joined& who, int other, int sequence, const char* path = "/GS/corvane2p") {
    return Ask(path, "get_move=" + QByteArray::number(other) + "_" + QByteArray::number(who.number) + "_" +
                                    QByteArray::number(sequence) + "&game_code=" + who.code);
  }

  std::int64_t now = 1000;
  ServerLimits limits;
  GameServerCore core{limits, [this] { return now; }};
};

TEST_F(GameServerCoreTest, TheListNamesEachGameBehindItsTag) {
  EXPECT_EQ(core.ListFile("127.0.0.1:4000"),
            "CorvaneGS2PShttp://127.0.0.1:4000$/GS/corvane2p!P1.0@\n"
            "CorvaneGS4PShttp://127.0.0.1:4000$/GS/corvane4p!P1.0@\n"
            "ZIVOV5UShttp://127.0.0.1:4000$/GS/yamb!P1.0@\n|");
}

TEST_F(GameServerCoreTest, StrangersAreSeatedTogetherAndTheirMessagesRelayedInSequence) {
  const Joined first = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  const Joined second = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  const Joined third = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(second.number, 2);
  EXPECT_EQ(second.gameId, first.gameId);
  EXPECT_EQ(third.number, 1);  // the first game is full
  EXPECT_NE(third.gameId, first.gameId);
  EXPECT_NE(first.code, second.code);

  EXPECT_EQ(Poll(second, 1, 1), "CorvaneGS2P|");  // nothing yet
  EXPECT_EQ(Post(first, 2, "early"), "CorvaneGS2P|");  // one ahead: not taken, not confirmed
  EXPECT_EQ(Post(first, 1, "a%7Cb%0D%0Ac+d"), "CorvaneGS2P:sys78put1@\n|");
  EXPECT_EQ(Post(first, 1, "again"), "CorvaneGS2P:sys78put1@\n|");  // a repeat is confirmed, not kept
  EXPECT_EQ(Post(first, 2, QByteArray(250, 'x')), "CorvaneGS2P:sys78put2@\n|");
  EXPECT_EQ(Poll(second, 1, 1), "CorvaneGS2P:sys69get1:sysNARabc d@\n|");
  EXPECT_EQ(Poll(second, 1, 2), "CorvaneGS2P:sys69get2:sysNAR" + QByteArray(200, 'x') + "@\n|");
  EXPECT_EQ(Poll(second, 1, 3), "CorvaneGS2P|");
  // Another game's code, or a seat of this game with a forged code, reads nothing.
  Joined forged = second;
  forged.code = third.code;
  EXPECT_TRUE(Poll(forged, 1, 1).contains(":sys15Por"));
}

TEST_F(GameServerCoreTest, FriendsMeetByGameIdOnlyInPrivateGamesWithRoom) {
  const Joined host = Join("/GS/yamb", "action=create_for_friend&nump=3");
  ASSERT_EQ(host.number, 1);
  EXPECT_EQ(Join("/GS/yamb", "action=join_with_stranger&nump=3&game_id=").gameId == host.gameId, false);
  EXPECT_EQ(Join("/GS/yamb", "action=join_with_friend&game_id=" + host.gameId).number, 2);
  EXPECT_EQ(Join("/GS/yamb", "action=join_with_friend&game_id=" + host.gameId).number, 3);
  EXPECT_TRUE(Ask("/GS/yamb", "action=join_with_friend&game_id=" + host.gameId).contains(":sys15Por"));
  EXPECT_TRUE(Ask("/GS/corvane4p", "action=join_with_friend&game_id=" + host.gameId).contains(":sys15Por"));
  EXPECT_TRUE(Ask("/GS/yamb", "action=create_for_friend&nump=1").contains(":sys15Por"));
  EXPECT_EQ(core.Handle("/GS/other", "action=create_for_friend").status, 404);
  EXPECT_EQ(core.Handle("/GS/yamb", "what=ever").status, 400);
}

// Seats and games come back a minute after their players stop polling, not ten.
TEST_F(GameServerCoreTest, APlayerWhoStopsPollingIsReportedGoneAndHisSeatGivenBack) {
  const Joined first = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  const Joined second = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  now += limits.offlineAfterMs + 1;
  EXPECT_EQ(Poll(second, 1, 1), "CorvaneGS2P:sys15Porquit@\n|");
  EXPECT_EQ(core.playerCount(), 2);
  now += limits.releaseAfterMs - limits.offlineAfterMs;
  EXPECT_EQ(Poll(second, 1, 1), "CorvaneGS2P:sys15Porquit@\n|");
  EXPECT_EQ(core.playerCount(), 1);  // the first seat no longer counts; its game stays for the second
  EXPECT_EQ(core.gameCount(), 1);
  now += limits.releaseAfterMs + 1;
  EXPECT_TRUE(Poll(second, 1, 1).contains(":sys15PorThis game is over on the server."));
  EXPECT_EQ(core.gameCount(), 0);
  EXPECT_EQ(core.playerCount(), 0);
}

// Its code no longer reaches the game: neither a poll nor a post brings the seat back.
TEST_F(GameServerCoreTest, ASeatGivenBackDoesNotComeBackByPollingWithItsOwnCode) {
  const QByteArray over = "CorvaneGS2P:sys15PorThis game is over on the server.@\n|";
  const Joined first = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  const Joined second = Join("/GS/corvane2p", "action=join_with_stranger&game_id=", "127.0.10.2");
  EXPECT_EQ(Post(first, 1, "deck"), "CorvaneGS2P:sys78put1@\n|");
  for (int half = 0; half < 2; ++half) {
    now += limits.releaseAfterMs / 2 + half;
    Poll(second, 1, 2);
  }
  ASSERT_EQ(core.playerCount(), 1);
  EXPECT_EQ(Poll(first, 2, 1), over);
  EXPECT_EQ(Post(first, 2, "again"), over);
  EXPECT_EQ(core.playerCount(), 1);
  EXPECT_EQ(Poll(second, 1, 2), "CorvaneGS2P:sys15Porquit@\n|");
}

// Nobody is seated with a player who has gone: a newcomer gets a game of his own.
TEST_F(GameServerCoreTest, AStrangerIsNotSeatedWithAPlayerWhoStoppedPolling) {
  const Joined gone = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  const Joined host = Join("/GS/yamb", "action=create_for_friend&nump=2");
  now += limits.offlineAfterMs + 1;
  const Joined stranger = Join("/GS/corvane2p", "action=join_with_stranger&game_id=", "127.0.10.2");
  EXPECT_EQ(stranger.number, 1);
  EXPECT_NE(stranger.gameId, gone.gameId);
  EXPECT_TRUE(Ask("/GS/yamb", "action=join_with_friend&game_id=" + host.gameId, "127.0.10.2").contains(":sys15Por"));
}

// One address takes at most its share of the seats; the games it leaves unpolled come back.
TEST_F(GameServerCoreTest, ABurstOfCreationsOrJoinsFromOneAddressLeavesRoomForAnHonestPair) {
  for (int i = 0; i < 499; ++i) Ask("/GS/yamb", "action=join_with_stranger&nump=5&game_id=", "127.0.66.6");
  for (int i = 0; i < 251; ++i) Ask("/GS/corvane2p", "action=create_for_friend", "127.0.66.6");
  EXPECT_EQ(core.playerCount(), limits.maxPlayersPerAddress);
  EXPECT_EQ(Ask("/GS/corvane2p", "action=create_for_friend", "127.0.66.6"),
            "CorvaneGS2P:sys15PorToo many players from your address. Try again later.@\n|");
  const Joined host = Join("/GS/corvane2p", "action=create_for_friend", "127.0.10.2");
  const Joined friendOf = Join("/GS/corvane2p", "action=join_with_friend&game_id=" + host.gameId, "127.0.10.3");
  EXPECT_EQ(friendOf.number, 2);
  EXPECT_EQ(Post(host, 1, "hello"), "CorvaneGS2P:sys78put1@\n|");
  EXPECT_EQ(Poll(friendOf, 1, 1), "CorvaneGS2P:sys69get1:sysNARhello@\n|");
  for (int half = 0; half < 2; ++half) {
    now += limits.releaseAfterMs / 2 + half;
    Poll(host, 2, 1);
    Poll(friendOf, 1, 2);
  }
  EXPECT_EQ(core.gameCount(), 1);
  EXPECT_EQ(core.playerCount(), 2);
  EXPECT_EQ(Join("/GS/corvane2p", "action=create_for_friend", "127.0.66.6").number, 1);
}

// An address keeps only a few games waiting for players at once; one that fills makes room.
TEST_F(GameServerCoreTest, AnAddressKeepsOnlyAFewGamesWaitingForPlayers) {
  std::vector<Joined> made;
  for (int i = 0; i < 10; ++i) {
    const Joined host = Join("/GS/corvane2p", "action=create_for_friend", "127.0.66.6");
    if (host.number == 1) made.push_back(host);
  }
  ASSERT_EQ(made.size(), size_t(limits.maxWaitingGamesPerAddress));
  EXPECT_EQ(Ask("/GS/yamb", "action=join_with_stranger&nump=3&game_id=", "127.0.66.6"),
            "ZIVOV5U:sys15PorToo many games waiting from your address. Try again later.@\n|");
  EXPECT_EQ(Join("/GS/corvane2p", "action=join_with_friend&game_id=" + made[0].gameId, "127.0.10.2").number, 2);
  EXPECT_EQ(Join("/GS/corvane2p", "action=create_for_friend", "127.0.66.6").number, 1);
}

TEST_F(GameServerCoreTest, TheFaultsOfTheTestsFixtureShowInTheEnvelope) {
  const Joined first = Join("/GS/corvane2p", "action=create_for_friend");
  ServerFaults faults;
  faults.dropAcknowledgements = true;
  faults.regpon = 5;
  const QByteArray post = "put_move=1_1&game_code=" + first.code + "&comnd=hi";
  EXPECT_EQ(core.Handle("/GS/corvane2p", post, faults).body, "CorvaneGS2P:sysregpon5@\n|");
  faults = {};
  faults.withoutFinalBar = true;
  faults.notice15 = "Server restarts.";
  EXPECT_EQ(core.Handle("/GS/corvane2p", "get_move=2_1_1&game_code=" + first.code, faults).body,
            "CorvaneGS2P:sys15PorServer restarts.@\n");
}

TEST(GameServerBoundsTest, TheServerRefusesPlayersAndGamesPastItsBounds) {
  GameServerCore core({}, [] { return 0; });
  const QByteArray join = "action=join_with_stranger&nump=5&game_id=";
  for (int player = 0; player < 499; ++player) {
    const QByteArray from = "127.0." + QByteArray::number(player / 4) + ".1";
    ASSERT_TRUE(core.Handle("/GS/yamb", join, {}, from).body.contains(":sysgamecode"));
  }
  EXPECT_EQ(core.Handle("/GS/yamb", join, {}, "127.1.0.1").body,
            "ZIVOV5U:sys15PorThe game server is full. Try again later.@\n|");

  ServerLimits few;
  few.maxGames = 2;
  GameServerCore small(few, [] { return 0; });
  small.Handle("/GS/corvane2p", "action=create_for_friend");
  small.Handle("/GS/corvane2p", "action=create_for_friend");
  EXPECT_TRUE(small.Handle("/GS/corvane2p", "action=create_for_friend").body.contains("full"));
}

// The waits of a server in seconds; eight seats, of which six make it busy.
ServerLimits ShortWaits() {
  ServerLimits limits;
  limits.offlineAfterMs = 1000;
  limits.releaseAfterMs = 2000;
  limits.waitAfterMs = 4000;
  limits.maxPlayers = 8;
  return limits;
}

const QByteArray kOver = ":sys15PorThis game is over on the server.";

class GameServerWaitTest : public GameServerCoreTest {
 protected:
  explicit GameServerWaitTest(ServerLimits given = ShortWaits()) : GameServerCoreTest(given) {}

  // The first player polls the second seat, the others the first, without reading.
  QByteArray PollNeighbour(const Joined& who) { return Poll(who, who.number == 1 ? 2 : 1, 1, who.path); }
  // The clock runs on by `ms`, every seat given polling each half second.
  void PassPolling(std::int64_t ms, const std::vector<Joined>& seats) {
    for (const std::int64_t end = now + ms; now < end;) {
      now = std::min(end, now + 500);
      for (const Joined& seat : seats) PollNeighbour(seat);
    }
  }
  bool Kept(const Joined& who) { return !PollNeighbour(who).contains(kOver); }
};

// A lone player, in a public game or a private one, waits past the waiting limit for as long as
// he polls, on a server far from busy; the one who comes then is seated beside him.
TEST_F(GameServerWaitTest, ALonePlayerWhoPollsKeepsHisWaitingGameWhileTheServerHasRoom) {
  const struct {
    const char* path;
    QByteArray join;
    QByteArray joinAfter;  // the newcomer's
    bool byGameId;         // the newcomer's join names the lone player's game
  } kinds[] = {
      {"/GS/yamb", "action=join_with_stranger&nump=2&game_id=", "action=join_with_stranger&nump=2&game_id=", false},
      {"/GS/corvane2p", "action=create_for_friend", "action=join_with_friend&game_id=", true},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.join.constData());
    const Joined lone = Join(kind.path, kind.join);
    ASSERT_EQ(lone.number, 1);
    Post(lone, 1, "%3Asys13428HAna", kind.path);  // the introduction, then the signal to play
    Post(lone, 2, "*%20Play.", kind.path);
    PassPolling(3 * limits.waitAfterMs, {lone});
    EXPECT_TRUE(Kept(lone));
    const Joined newcomer = Join(kind.path, kind.joinAfter + (kind.byGameId ? lone.gameId : ""), "127.0.10.2");
    EXPECT_EQ(newcomer.number, 2);
    EXPECT_EQ(newcomer.gameId, lone.gameId);
    EXPECT_TRUE(Poll(newcomer, 1, 2, kind.path).contains(":sysNAR* Play."));
  }
}

// A friend who comes late leaves the first player the whole waiting limit to start; a full
// game that does not start by then is given back, for both.
TEST_F(GameServerWaitTest, AGameFilledLateHasTheWaitingLimitFromItsLastSeat) {
  for (const bool starts : {true, false}) {
    SCOPED_TRACE(starts ? "started" : "never started");
    const Joined host = Join("/GS/yamb", "action=create_for_friend&nump=2");
    PassPolling(limits.waitAfterMs - 1500, {host});
    const Joined friendOf = Join("/GS/yamb", "action=join_with_friend&game_id=" + host.gameId, "127.0.10.2");
    ASSERT_EQ(friendOf.number, 2);
    PassPolling(limits.waitAfterMs - 500, {host, friendOf});
    EXPECT_TRUE(Kept(host));
    EXPECT_TRUE(Kept(friendOf));
    if (starts) EXPECT_EQ(Post(host, 1, "go", "/GS/yamb"), "ZIVOV5U:sys78put1@\n|");
    PassPolling(1000, {host, friendOf});
    EXPECT_EQ(Kept(host), starts);
    EXPECT_EQ(Kept(friendOf), starts);
    if (starts) PassPolling(3 * limits.waitAfterMs, {host, friendOf});
    EXPECT_EQ(Kept(friendOf), starts);
    PassPolling(limits.releaseAfterMs + 1, {});
  }
}

// The same moments under either mark: six of eight seats taken, or five of six games.
struct BusyMark {
  const char* what;
  int maxPlayers;
  int maxGames;
};
void PrintTo(const BusyMark& mark, std::ostream* out) { *out << mark.what; }

class GameServerBusyTest : public GameServerWaitTest, public ::testing::WithParamInterface<BusyMark> {
 protected:
  GameServerBusyTest() : GameServerWaitTest(Limits(GetParam())) {}
  static ServerLimits Limits(const BusyMark& mark) {
    ServerLimits limits = ShortWaits();
    limits.maxPlayers = mark.maxPlayers;
    limits.maxGames = mark.maxGames;
    return limits;
  }
  Joined Waiting(int address) {
    return Join("/GS/corvane2p", "action=create_for_friend", "127.0.30." + QByteArray::number(address));
  }
};

// A started pair and four games waiting for players, the last two made half the waiting limit
// after the first two, make the server busy. Games still young stay; of the first two, past the
// waiting limit, the one seated first goes, and that is enough while the server is no longer
// busy; the other goes once a newcomer makes it busy again. The started game, older than all,
// stays.
TEST_P(GameServerBusyTest, TheWaitingGameSeatedLongestAgoGoesFirstWhileTheServerIsBusy) {
  const Joined host = Waiting(1);
  const Joined partner = Join("/GS/corvane2p", "action=join_with_friend&game_id=" + host.gameId, "127.0.30.2");
  ASSERT_EQ(Post(host, 1, "deck"), "CorvaneGS2P:sys78put1@\n|");
  const Joined first = Waiting(3);
  PassPolling(100, {host, partner, first});
  const Joined second = Waiting(4);
  PassPolling(limits.waitAfterMs / 2, {host, partner, first, second});
  const Joined third = Waiting(5);
  const Joined fourth = Waiting(6);
  const std::vector<Joined> seats = {host, partner, first, second, third, fourth};
  PassPolling(500, seats);
  EXPECT_EQ(core.gameCount(), 5);  // busy, and nobody waited too long yet

  PassPolling(limits.waitAfterMs / 2 + 500, seats);  // the first and the second past the limit
  EXPECT_FALSE(Kept(first));
  EXPECT_TRUE(Kept(second));
  EXPECT_EQ(core.gameCount(), 4);

  const Joined newcomer = Waiting(7);
  ASSERT_EQ(newcomer.number, 1);
  EXPECT_FALSE(Kept(second));
  for (const Joined& seat : {host, partner, third, fourth, newcomer}) EXPECT_TRUE(Kept(seat)) << seat.number;
  EXPECT_EQ(core.gameCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Marks, GameServerBusyTest,
                         ::testing::Values(BusyMark{"seats", 8, 250}, BusyMark{"games", 499, 6}),
                         [](const auto& info) { return std::string(info.param.what); });

// Four seats share a store of 4,000 bytes: a message costs its text and 64 bytes beside.
ServerLimits SmallStore() {
  ServerLimits small;
  small.maxPlayers = 4;
  small.maxStoredBytes = 4000;
  return small;
}

class GameServerStoreTest : public GameServerCoreTest {
 protected:
  GameServerStoreTest() : GameServerCoreTest(SmallStore()) {}
};

// What every other seat has read goes; what one has not read stays, for a latecomer too.
TEST_F(GameServerStoreTest, AMessageIsKeptUntilEverySeatOfTheGameHasReadIt) {
  const Joined first = Join("/GS/yamb", "action=create_for_friend&nump=3");
  const Joined second = Join("/GS/yamb", "action=join_with_friend&game_id=" + first.gameId, "127.0.10.2");
  for (int n = 1; n <= 3; ++n) Post(first, n, "m" + QByteArray::number(n), "/GS/yamb");
  EXPECT_EQ(core.storedBytes(), 3 * (2 + 64));
  Poll(second, 1, 4, "/GS/yamb");  // the second has read three; the third seat is still empty
  EXPECT_EQ(core.storedBytes(), 3 * (2 + 64));
  const Joined third = Join("/GS/yamb", "action=join_with_friend&game_id=" + first.gameId, "127.0.10.3");
  EXPECT_EQ(Poll(third, 1, 1, "/GS/yamb"), "ZIVOV5U:sys69get1:sysNARm1@\n|");
  EXPECT_EQ(Poll(third, 1, 3, "/GS/yamb"), "ZIVOV5U:sys69get3:sysNARm3@\n|");
  EXPECT_EQ(core.storedBytes(), 1 * (2 + 64));
  EXPECT_EQ(Poll(second, 1, 2, "/GS/yamb"), "ZIVOV5U|");  // read by all and gone: never asked again
  EXPECT_EQ(Poll(second, 1, 3, "/GS/yamb"), "ZIVOV5U:sys69get3:sysNARm3@\n|");
}

// Unread messages fill each seat's share, then the whole store, and never more.
TEST_F(GameServerStoreTest, AFullStoreRefusesFurtherPostsWithTooManyMessages) {
  std::vector<Joined> seats;
  for (int i = 0; i < 4; ++i) {
    seats.push_back(Join("/GS/corvane2p", "action=join_with_stranger&game_id=", "127.0.20." + QByteArray::number(i)));
  }
  const QByteArray text(136, 'x');  // 200 bytes kept: five fit a share of 1,000
  for (const Joined& seat : seats) {
    for (int n = 1; n <= 5; ++n) {
      ASSERT_EQ(Post(seat, n, text), "CorvaneGS2P:sys78put" + QByteArray::number(n) + "@\n|");
    }
    EXPECT_EQ(Post(seat, 6, text), "CorvaneGS2P:sys15PorToo many messages in this game.@\n|");
  }
  EXPECT_EQ(core.storedBytes(), 4000);
  Poll(seats[1], 1, 3);  // the first seat's partner reads two, which makes room for two more
  EXPECT_EQ(core.storedBytes(), 3600);
  EXPECT_EQ(Post(seats[0], 6, text), "CorvaneGS2P:sys78put6@\n|");
  EXPECT_EQ(Post(seats[0], 7, text), "CorvaneGS2P:sys78put7@\n|");
  EXPECT_EQ(Post(seats[0], 8, text), "CorvaneGS2P:sys15PorToo many messages in this game.@\n|");
  EXPECT_EQ(Poll(seats[1], 1, 6), "CorvaneGS2P:sys69get6:sysNAR" + text + "@\n|");
  // A released game gives its store back.
  now += limits.releaseAfterMs + 1;
  Join("/GS/corvane2p", "action=create_for_friend");
  EXPECT_EQ(core.storedBytes(), 0);
}

}  // namespace
}  // namespace game_server
