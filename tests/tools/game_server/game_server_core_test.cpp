// The game server's rules without its sockets: pairing, private games, posts and polls in
// sequence, the offline notice, expiry and the bounds a server facing strangers keeps.
#include "tools/game_server/game_server_core.h"

#include <gtest/gtest.h>

namespace game_server {
namespace {

struct Joined {
  QByteArray gameId;
  int number = 0;
  QByteArray code;  // GameID_gamecode as the requests carry it
};

class GameServerCoreTest : public ::testing::Test {
 protected:
  QByteArray Ask(const char* path, const QByteArray& form) { return core.Handle(path, form).body; }

  Joined Join(const char* path, const QByteArray& form) {
    const QByteArray reply = Ask(path, form);
    Joined joined;
    const qsizetype id = reply.indexOf(":sysgameID");
    const qsizetype number = reply.indexOf(":sysplayer_number");
    const qsizetype code = reply.indexOf(":sysgamecode");
    if (id < 0 || number < 0 || code < 0) return joined;
    joined.gameId = reply.mid(id + 10, 7);
    joined.number = reply.mid(number + 17, 1).toInt();
    joined.code = joined.gameId + "_" + reply.mid(code + 12, 33);
    return joined;
  }
  QByteArray Post(const Joined& who, int sequence, const QByteArray& text) {
    return Ask("/GS/corvane2p", "put_move=" + QByteArray::number(who.number) + "_" + QByteArray::number(sequence) +
                                    "&game_code=" + who.code + "&comnd=" + text);
  }
  QByteArray Poll(const Joined& who, int other, int sequence) {
    return Ask("/GS/corvane2p", "get_move=" + QByteArray::number(other) + "_" + QByteArray::number(who.number) + "_" +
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

TEST_F(GameServerCoreTest, APlayerWhoStopsPollingIsReportedGoneAndIdleGamesExpire) {
  const Joined first = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  const Joined second = Join("/GS/corvane2p", "action=join_with_stranger&game_id=");
  now += limits.offlineAfterMs + 1;
  EXPECT_EQ(Poll(second, 1, 1), "CorvaneGS2P:sys15Porquit@\n|");
  Poll(first, 2, 1);
  EXPECT_EQ(core.gameCount(), 1);
  now += limits.idleExpiryMs + 1;
  EXPECT_TRUE(Poll(first, 2, 1).contains(":sys15Por"));
  EXPECT_EQ(core.gameCount(), 0);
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
  for (int player = 0; player < 499; ++player) {
    ASSERT_TRUE(core.Handle("/GS/yamb", "action=join_with_stranger&nump=5&game_id=").body.contains(":sysgamecode"));
  }
  EXPECT_EQ(core.Handle("/GS/yamb", "action=join_with_stranger&nump=5&game_id=").body,
            "ZIVOV5U:sys15PorThe game server is full. Try again later.@\n|");

  ServerLimits few;
  few.maxGames = 2;
  GameServerCore small(few, [] { return 0; });
  small.Handle("/GS/corvane2p", "action=create_for_friend");
  small.Handle("/GS/corvane2p", "action=create_for_friend");
  EXPECT_TRUE(small.Handle("/GS/corvane2p", "action=create_for_friend").body.contains("full"));
}

}  // namespace
}  // namespace game_server
