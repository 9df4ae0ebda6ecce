// The channels of joined game-server games against the pack's own server on 127.0.0.1 with
// scaled timing: ordered posts and polls, lost acknowledgements, the reply tokens, the
// server's end of a game and the bounds on the queue and on relayed text.
#include "net/game_server_channels.h"
#include "net/net_config.h"
#include "socket_test_support.h"
#include "support/net/channel_side.h"
#include "support/net/fake_web_server.h"
#include "support/net/game_server_fixture.h"

#include <memory>
#include <vector>

namespace net {
namespace {

using net_test::GameServerFixture;
using net_test::WaitUntil;
using Side = net_test::ChannelSide;

// The lambda holds its own copy of the address, so the configuration may outlive the argument.
NetConfig WithList(const QString& listUrl) {
  NetConfig config = shell_test::LoopbackNetConfig();
  config.gameServerListUrl = [listUrl] { return listUrl; };
  return config;
}

QString Tag(ServerGame game) { return QString::fromLatin1(TraitsOf(game).tag); }

class GameServerChannelsTest : public ::testing::Test {
 protected:
  // Picks the menu item and waits until the channels run, so sides joined one after another keep
  // that order. EXPECT_TRUE is used because ASSERT_TRUE needs a function that returns void; a side
  // that failed to join is returned all the same.
  std::unique_ptr<Side> Joined(ServerMenuKind kind, int item, int players = 2) {
    auto side = std::make_unique<Side>(kind, players);
    side->session.cgs2(item);
    EXPECT_TRUE(WaitUntil([&] { return side->channels.running(); }));
    return side;
  }
  // Two card players in one public game, each past the other's "* Play.".
  std::pair<std::unique_ptr<Side>, std::unique_ptr<Side>> Pair() {
    // The host joins first and so becomes the server player, number 1. The greeting uses up
    // message 1 in both directions, so a test's first own message is number 2 and the second entry
    // in delivered.
    auto host = Joined(ServerMenuKind::Card, 0);
    auto guest = Joined(ServerMenuKind::Card, 0);
    EXPECT_TRUE(WaitUntil([&] { return host->delivered.size() == 1 && guest->delivered.size() == 1; }));
    return {std::move(host), std::move(guest)};
  }
  // Repeated requests count too. A closing & in the part keeps a search for 1_2 from also matching
  // 1_20.
  qsizetype Requests(const char* part) const {
    return std::count_if(server.requestLog.begin(), server.requestLog.end(),
                         [&](const QByteArray& request) { return request.contains(part); });
  }

  // Stays above netConfig, which asks it for the list address while being built and is destroyed
  // before it.
  GameServerFixture server;
  shell_test::ScopedNetConfig netConfig{WithList(server.ListUrl())};
};

TEST_F(GameServerChannelsTest, TwoCardPlayersGreetEachOtherAndExchangeMessagesInOrder) {
  auto [host, guest] = Pair();
  EXPECT_EQ(host->chat.mid(0, 2), (QStringList{"* Public Game (2P)", "* GameID:" + host->session.join().gameId}));
  EXPECT_EQ(host->chat.mid(2), (QStringList{"* You are the server player. Server player controls the options.",
                                            "* Wait for other player to join (signal Play)."}));
  EXPECT_EQ(guest->chat.mid(2), QStringList{"* You are the client player. Server player controls the options."});
  EXPECT_TRUE(host->serverPlayer);
  EXPECT_FALSE(guest->serverPlayer);
  EXPECT_EQ(host->status, "Game Server");
  EXPECT_EQ(host->delivered, QStringList{"0:* Play.|"});
  EXPECT_EQ(host->greetings, 1);
  EXPECT_TRUE(guest->othersPresent);

  // This is 251 characters with the end mark; the other side gets 200 of the letters and the mark.
  const QString longText = QString(250, u'x') + "|";
  QStringList sent;
  for (int i = 1; i <= 12; ++i) sent << QStringLiteral("m%1 čć|").arg(i);
  for (const QString& text : sent) host->channels.QueueServerMessage(text);
  host->channels.QueueServerMessage(longText);
  guest->channels.QueueServerMessage("back|");
  // Fourteen are the greeting, the twelve numbered texts and the long one; the loop below adds 1
  // to the index to skip the greeting.
  ASSERT_TRUE(WaitUntil([&] { return guest->delivered.size() == 14 && host->delivered.size() == 2; }));
  for (int i = 0; i < sent.size(); ++i) EXPECT_EQ(guest->delivered[i + 1], "0:" + sent[i]);
  EXPECT_EQ(guest->delivered.last(), "0:" + QString(200, u'x') + "|");
  EXPECT_EQ(host->delivered.last(), "0:back|");
  ASSERT_TRUE(WaitUntil([&] { return host->channels.acknowledged() == host->channels.queued(); }));
  EXPECT_EQ(host->session.join().playerNumber, 1);
}

// A list naming the server in mode "H": every post and poll goes through the web fetch.
TEST_F(GameServerChannelsTest, InWebFetchModeThePostsAndPollsAreFetches) {
  // Serves just the list; the entry in it points back to the fixture's server, where the game
  // runs. The configuration that names it has to be in place before Pair() joins.
  net_test::FakeWebServer lists;
  lists.Route(kServerListPath, {200, "CorvaneGS2PShttp://127.0.0.1:" + QByteArray::number(server.port()) +
                                         "$/GS/corvane2p!H1.1@\n|", {}, false});
  shell_test::ScopedNetConfig listed{WithList(lists.Url(kServerListPath))};
  auto [host, guest] = Pair();
  host->channels.QueueServerMessage(QStringLiteral("m čć|"));
  ASSERT_TRUE(WaitUntil([&] { return guest->delivered.size() == 2; }));
  EXPECT_EQ(guest->delivered.last(), QStringLiteral("0:m čć|"));
  // put_move names the sender and the message number, here player 1 and message 2. get_move names
  // the sender, the receiver and then the number, so 1_2_ is the guest asking for the host's
  // messages.
  EXPECT_GE(Requests("GET /GS/corvane2p?put_move=1_2&game_code="), 1);
  EXPECT_GE(Requests("GET /GS/corvane2p?get_move=1_2_"), 1);
  EXPECT_EQ(Requests("POST "), 0);
}

TEST_F(GameServerChannelsTest, AMissingAcknowledgementPostsTheSameSequenceNumberAgain) {
  auto [host, guest] = Pair();
  server.faults.dropAcknowledgements = true;
  host->channels.QueueServerMessage("once|");
  // The server takes the post but its confirmation is lost, so message 2 is posted repeatedly
  // under the same number. The unchanged number is what lets the guest receive it once, and no
  // message 3 appears.
  ASSERT_TRUE(WaitUntil([&] { return Requests("put_move=1_2&") >= 3; }));
  EXPECT_EQ(host->channels.acknowledged(), 1);
  server.faults.dropAcknowledgements = false;
  ASSERT_TRUE(WaitUntil([&] { return host->channels.acknowledged() == 2; }));
  ASSERT_TRUE(WaitUntil([&] { return guest->delivered.size() == 2; }));
  EXPECT_EQ(guest->delivered.last(), "0:once|");
  EXPECT_EQ(Requests("put_move=1_3&"), 0);
}

TEST_F(GameServerChannelsTest, RepliesOutOfSequenceChangeNothing) {
  auto [host, guest] = Pair();
  server.faults.stall = true;  // nothing further comes from the server itself
  const QString tag = Tag(ServerGame::Card2P);
  // Message 1 is the last one received, so 2 is due: get3 is ahead of it and is ignored, as is
  // put5 on channel 0, where no post 5 was made.
  host->channels.ReadReply(1, {true, tag + ":sys69get3:sysNAR ahead@\n|", {}});
  host->channels.ReadReply(0, {true, tag + ":sys78put5@\n|", {}});
  EXPECT_EQ(host->channels.received(1), 1);
  EXPECT_EQ(host->delivered.size(), 1);
  // The relayed text is a message only: tokens in it neither end the game nor acknowledge.
  host->channels.QueueServerMessage("waits|");
  host->channels.ReadReply(1, {true, tag + ":sys69get2:sysNAR hi :sys15Porquit :sys78put2 ab@\n|", {}});
  EXPECT_TRUE(host->channels.running());
  // The queued post is number 2, so a put2 token read out of the relayed text would have raised
  // this to 2.
  EXPECT_EQ(host->channels.acknowledged(), 1);
  EXPECT_EQ(host->delivered.last(), "0: hi :sys15Porquit :sys78put2 ab|");
  EXPECT_EQ(host->channels.received(1), 2);
}

TEST_F(GameServerChannelsTest, TheServerSetsThePollIntervalOnlyWithinItsRange) {
  auto [host, guest] = Pair();
  server.faults.stall = true;
  const QString tag = Tag(ServerGame::Card2P);
  const struct {
    const char* token;
    int regpon;
  } cases[] = {{":sysregpon5", 5}, {":sysregpon2", 5}, {":sysregpon10", 5}, {":sysregpon3.7", 3}, {":sysregponx", 3}};
  // The cases share one channel, so a rejected token leaves the value of the case before: 2 and 10
  // leave 5, and x leaves the 3 that 3.7 was cut to. One step is 500 ms before scaling, so 5 gives
  // 2500 ms.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    host->channels.ReadReply(1, {true, tag + c.token + "@\n|", {}});
    EXPECT_EQ(host->channels.regpon(), c.regpon);
    EXPECT_EQ(host->channels.pollIntervalMs(), CurrentNetConfig().ScaledMs(c.regpon * 500));
  }
}

TEST_F(GameServerChannelsTest, SilentChannelsAreRestartedAndPollingBacksOffUpToTheMaximum) {
  auto [host, guest] = Pair();
  host->channels.ReadReply(1, {true, Tag(ServerGame::Card2P) + ":sysmaxpon6@\n|", {}});
  server.faults.stall = true;
  // This is the host's poll for the guest's message 2: sender 2, receiver 1, number 2.
  const qsizetype before = Requests("get_move=2_1_2&");
  ASSERT_TRUE(WaitUntil([&] { return host->channels.regpon() == 6; }));
  EXPECT_GT(Requests("get_move=2_1_2&"), before + 1);  // the same poll, asked again
  server.faults.stall = false;
  guest->channels.QueueServerMessage("late|");
  ASSERT_TRUE(WaitUntil([&] { return host->delivered.size() == 2; }));
  // A delivered message does not bring the interval back down from the maximum of 6 set above.
  EXPECT_EQ(host->channels.regpon(), 6);
}

TEST_F(GameServerChannelsTest, AnOfflineNoticeEndsTheGameWithoutAQuitPost) {
  auto [host, guest] = Pair();
  server.faults.notice15 = "quit";
  ASSERT_TRUE(WaitUntil([&] { return host->session.mode() == 0; }));
  EXPECT_EQ(host->chat.last(), "* Other player is offline. Try again.");
  EXPECT_FALSE(host->othersPresent);
  EXPECT_FALSE(host->channels.running());
  EXPECT_EQ(host->status, "Disconnected");
  // Pending leaves are finished before the requests are counted, so a quit post still on its way
  // would show up in the count.
  FinishPendingLeaves();
  EXPECT_EQ(Requests("comnd=quit"), 0);
}

// The server holds the last post but its confirmation was lost: the quit line still reaches
// the other player at once, not as a repeat of that post.
TEST_F(GameServerChannelsTest, TheQuitLineReachesTheOthersWhenTheLastPostWasNeverConfirmed) {
  auto [host, guest] = Pair();
  server.faults.dropAcknowledgements = true;
  host->channels.QueueServerMessage("last|");
  ASSERT_TRUE(WaitUntil([&] { return guest->delivered.contains("0:last|"); }));
  EXPECT_LT(host->channels.acknowledged(), host->channels.queued());
  server.faults.dropAcknowledgements = false;
  host->session.cgs2(host->session.menu().disconnectIndex());
  // An EXPECT, so that the leave is still finished below when the line does not come.
  EXPECT_TRUE(WaitUntil([&] { return guest->delivered.contains("0:quit|"); }, 3000));
  EXPECT_EQ(guest->delivered.count("0:last|"), 1);
  FinishPendingLeaves();
}

TEST_F(GameServerChannelsTest, TheThousandthUnconfirmedMessageLeavesTheServer) {
  auto [host, guest] = Pair();
  server.faults.stall = true;
  // The loop starts at 1 and stops one short of the limit: with a limit of 1000 it queues 999, and
  // the channels still run. The next message reaches the limit and ends the game.
  for (int i = 1; i < kMaxWaitingPosts; ++i) host->channels.QueueServerMessage("m|");
  EXPECT_TRUE(host->channels.running());
  EXPECT_EQ(host->channels.queued() - host->channels.acknowledged(), kMaxWaitingPosts - 1);
  host->channels.QueueServerMessage("m|");
  EXPECT_FALSE(host->channels.running());
  EXPECT_EQ(host->session.mode(), 0);
  EXPECT_EQ(host->chat.last(), "* Game Server does not answer.");
  server.faults.stall = false;
  FinishPendingLeaves();
}

TEST_F(GameServerChannelsTest, AReplyPastTheCapIsDroppedAndTheChannelPollsAgain) {
  auto [host, guest] = Pair();
  NetConfig capped = WithList(server.ListUrl());
  capped.replyBufferCap = 64;
  // Set after Pair(), so that joining is not subject to the cap. The guest's 150 characters alone
  // exceed 64, so the reply carrying them cannot fit and the host keeps asking for message 2.
  shell_test::ScopedNetConfig small{capped};
  guest->channels.QueueServerMessage(QString(150, u'y') + "|");
  const qsizetype before = Requests("get_move=2_1_2&");
  ASSERT_TRUE(WaitUntil([&] { return Requests("get_move=2_1_2&") > before + 2; }));
  EXPECT_EQ(host->delivered.size(), 1);
  EXPECT_TRUE(host->channels.running());
}

TEST_F(GameServerChannelsTest, FourCardPlayersTakeTheirNamesAndTheThirdPlaySignalIsShown) {
  // Three or four programs joining one game: exchanges a hundred times shorter than played can
  // run out on a loaded machine before the server answers; twenty times is still quick.
  const shell_test::ScopedNetConfig patient{net_test::WithServerList(server.ListUrl(), 0.05)};
  std::vector<std::unique_ptr<Side>> sides;
  // Joined one by one, so index i is also the order in which the names are given out.
  for (int i = 0; i < 4; ++i) sides.push_back(Joined(ServerMenuKind::Card, 4));
  const QStringList names{"Server", "Blue", "Green", "Grey"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sides[i]->name, names[i]);
    EXPECT_TRUE(sides[i]->chat.contains("* Your nickname is " + names[i] + "."));
  }
  Side& host = *sides[0];
  // Three introductions and one play signal make four: three signals are counted, but one is
  // shown.
  ASSERT_TRUE(WaitUntil([&] { return host.channels.playSignals() == 3 && host.delivered.size() == 4; }));
  EXPECT_EQ(host.greetings, 1);
  EXPECT_EQ(host.delivered.filter(":sys08790").size(), 3);
  EXPECT_TRUE(host.delivered.contains("1::sys08790Blue|"));
  EXPECT_EQ(host.delivered.filter("* Play.|").size(), 1);
}

TEST_F(GameServerChannelsTest, TheYambHostShowsTheLobbyAtTheFirstPlaySignal) {
  // Three or four programs joining one game: exchanges a hundred times shorter than played can
  // run out on a loaded machine before the server answers; twenty times is still quick.
  const shell_test::ScopedNetConfig patient{net_test::WithServerList(server.ListUrl(), 0.05)};
  std::vector<std::unique_ptr<Side>> sides;
  for (int i = 0; i < 3; ++i) sides.push_back(Joined(ServerMenuKind::Yamb, 0, 3));
  // Sides 0 and 1 each count the signals of the other two players. The host turns the first into
  // the lobby and delivers neither as a chat line.
  ASSERT_TRUE(WaitUntil([&] { return sides[0]->channels.playSignals() == 2 && sides[1]->channels.playSignals() == 2; }));
  EXPECT_EQ(sides[0]->lobbies, 1);
  EXPECT_EQ(sides[1]->lobbies, 0);
  EXPECT_EQ(sides[0]->delivered.filter("* Play").size(), 0);
  EXPECT_EQ(sides[0]->delivered, (QStringList{"1::sys13428HBlue|", "2::sys13428HGreen|"}));
}

}  // namespace
}  // namespace net
