// A window's game-server session against the pack's own game server on 127.0.0.1: the list
// fetch, the exact request of every menu action in each transport, the join, the refusals of
// the Yamb menu, the disconnect item and the leave of a closing window.
#include "net/game_server_session.h"
#include "net/web_fetch.h"
#include "socket_test_support.h"
#include "support/net/fake_web_server.h"
#include "support/net/game_server_fixture.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <memory>

namespace net {
namespace {

using net_test::GameServerFixture;
using net_test::WaitUntil;

// Stands in for the window and records what the session does to it, so that tests can compare
// messages, boxes, resets and joins afterwards. Its defaults show up in requests: three players
// become "nump=3" and the name Ana begins the quit line.
class FakeServerWindow : public GameServerWindow {
 public:
  void ShowGameMsg(const QString& text) override { messages << text; }
  void Beep() override { ++beeps; }
  // The box is logged before an answer is looked up, so one without a queued answer still counts
  // as asked. Answers are used in the order queued, and an empty queue gives an empty string.
  QString AskText(const QString& prompt, const QString& title) override {
    asked << title + ": " + prompt;
    if (answers.empty()) return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Keeps only the latest status, as text, since the tests compare and search the wording.
  void SetStatus(const net::ConnectionStatus& shown) override { status = net::ConnectionStatusText(shown, false); }
  void ResetForNewGame(int mode) override { resets << mode; }
  QString PlayerName() const override { return name; }
  void SetPlayerName(const QString& text) override { name = text; }
  bool TestModeRunning() const override { return testMode; }
  int PlayerCount() const override { return players; }
  void AddChatLine(const QString& text) override { chat << text; }
  void JoinedGameServer() override { ++joins; }

  QStringList messages, asked, chat;
  QList<int> resets;
  std::deque<QString> answers;
  QString status, name = "Ana";
  int beeps = 0, players = 3, joins = 0;
  bool testMode = false;
};

// Loopback; the list's address as the setting gives it. Exchanges twenty times shorter than
// played, not a hundred: a loaded machine can let a hundredth of a deadline pass before the
// server answers, and the request is then sent again.
NetConfig WithList(const QString& listUrl) {
  NetConfig config = shell_test::LoopbackNetConfig();
  // The lambda holds its own copy of the address, so the config may outlive the argument.
  config.gameServerListUrl = [listUrl] { return listUrl; };
  config.timingScale = 0.05;
  return config;
}

// A list file on a host of its own, with one record, installed as the setting while it lives.
struct OtherList {
  explicit OtherList(const QByteArray& record) { Serve(record); }
  // Can be called again to replace the record. Tests that put this server's own port into the
  // record construct with an empty one and serve the real one afterwards, because the port is
  // known only then.
  void Serve(const QByteArray& record) { web.Route(kServerListPath, {200, record, {}, false}); }
  // Must stay declared before the config below, whose initializer asks it for its URL. Destruction
  // runs in reverse, so the setting goes before the server it points to.
  net_test::FakeWebServer web;
  shell_test::ScopedNetConfig listed{WithList(web.Url(kServerListPath))};
};

QByteArray Agent() { return "User-Agent: " + WebAgentName().toLatin1() + "\r\n"; }

// The whole expected request, byte for byte, including the order of the headers. The Host line
// carries no port although the server listens on one of its own.
QByteArray Post(const char* path, const QByteArray& body) {
  return "POST " + QByteArray(path) + " HTTP/1.0\r\n" + Agent() + "Host: 127.0.0.1\r\nContent-Length: " +
         QByteArray::number(body.size()) +
         "\r\nContent-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\n" + body;
}

QByteArray Get(const char* path, const QByteArray& query) {
  return "GET " + QByteArray(path) + query + " HTTP/1.1\r\n" + Agent() + "Host: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

struct Action {
  ServerMenuKind kind;
  int index;
  const char* path;
  QByteArray query;  // without "?"
  // The boxes expected, in order, each written as "title: prompt" just as the fake window logs
  // them.
  QStringList asked;
};

const QString kNameBox = "Corvane Pro (Net+): Enter your name.";
const QString kIdBox = "Corvane Pro (Net+): Enter GameID of private game created by your friend.";
const QString kYambName = "Druvo Yamb: Enter your name.";
const QString kYambId = "Druvo Yamb: Enter GameID of private game created by your friend.";

// Card items 0 to 2 belong to the two-player game and 4 to 6 to the four-player game. The typed id
// " AB: cČ " loses its blanks, then ":" is escaped as %3A and Č as the single byte %C8, which
// gives "AB%3Ac%C8".
const Action kActions[] = {
    {ServerMenuKind::Card, 0, "/GS/corvane2p", "action=join_with_stranger&game_id=", {}},
    {ServerMenuKind::Card, 1, "/GS/corvane2p", "action=create_for_friend", {}},
    {ServerMenuKind::Card, 2, "/GS/corvane2p", "action=join_with_friend&game_id=AB%3Ac%C8", {kIdBox}},
    {ServerMenuKind::Card, 4, "/GS/corvane4p", "action=join_with_stranger&game_id=", {}},
    {ServerMenuKind::Card, 5, "/GS/corvane4p", "action=create_for_friend", {kNameBox}},
    {ServerMenuKind::Card, 6, "/GS/corvane4p", "action=join_with_friend&game_id=AB%3Ac%C8", {kNameBox, kIdBox}},
    {ServerMenuKind::Yamb, 0, "/GS/yamb", "action=join_with_stranger&nump=3&game_id=", {}},
    {ServerMenuKind::Yamb, 1, "/GS/yamb", "action=create_for_friend&nump=3", {kYambName}},
    {ServerMenuKind::Yamb, 2, "/GS/yamb", "action=join_with_friend&game_id=AB%3Ac%C8", {kYambName, kYambId}},
};

class GameServerSessionTest : public ::testing::Test {
 protected:
  // Clicks the item and waits for the server's reply to its action.
  void Click(GameServerSession& session, FakeServerWindow& window, int index, qsizetype requests) {
    // The requests argument is the total the log must reach, not an increase: 2 when the fixture
    // also serves the list, 1 when the list comes from elsewhere or the endpoint is already known.
    session.cgs2(index);
    // The search is case-sensitive: "Connecting" contains "Conn" and keeps the wait going, while
    // "Disconnected" has a small c and ends it. A failed assertion here returns from this helper
    // only, not from the calling test.
    ASSERT_TRUE(WaitUntil([&] { return server.requestLog.size() >= requests && !window.status.contains("Conn"); }))
        << window.status.toStdString();
  }

  // Declared before the config, which needs its list URL. A test that wants another list puts an
  // OtherList on top of this setting.
  GameServerFixture server;
  shell_test::ScopedNetConfig netConfig{WithList(server.ListUrl())};
};

TEST_F(GameServerSessionTest, EveryActionFindsTheServerAndSendsItsExactPost) {
  for (const Action& action : kActions) {
    SCOPED_TRACE(action.query.constData());
    // The server is shared by all actions, so the log is emptied to let the sizes and positions
    // below refer to this action alone.
    server.requestLog.clear();
    FakeServerWindow window;
    // A new session knows no endpoint yet. That is why each action first fetches the list and two
    // requests are expected every time.
    GameServerSession session(action.kind, window);
    // The box's wording decides the answer. " Đuro | " must come out as "Đuro", without the blanks
    // and without the bar, which closes a record in this protocol.
    for (const QString& box : action.asked) window.answers.push_back(box.endsWith("name.") ? " Đuro | " : " AB: cČ ");
    Click(session, window, action.index, 2);
    ASSERT_EQ(server.requestLog.size(), 2);
    EXPECT_TRUE(server.requestLog[0].startsWith("GET /GS/QD_GameServer_105.txt HTTP/1.1\r\n"));
    EXPECT_EQ(server.requestLog[1].toStdString(), Post(action.path, action.query).toStdString());
    EXPECT_EQ(window.asked, action.asked);
    if (!action.asked.isEmpty() && action.asked.first().endsWith("name.")) EXPECT_EQ(window.name, QString::fromUtf8("Đuro"));
    // The private join names no waiting game, so the server ends it; the others join.
    const bool joins = !action.query.contains("join_with_friend");
    EXPECT_EQ(session.join().joined(), joins);
    EXPECT_EQ(window.status, joins ? "Game Server" : "Disconnected");
    EXPECT_EQ(window.joins, joins ? 1 : 0);
    if (!joins) EXPECT_EQ(window.chat, QStringList{"No game with this GameID is waiting for players."});
    // Checked for refused joins too: the endpoint comes from the list and does not depend on the
    // answer to the action.
    EXPECT_EQ(session.endpoint().port, server.port());
  }
}

// The list of another server names this game server with a mode of its own.
TEST_F(GameServerSessionTest, GetAndWebFetchModesSendTheirOwnRequests) {
  OtherList lists("");
  const QByteArray where = "127.0.0.1:" + QByteArray::number(server.port());
  const struct {
    const char* mode;
    // The complete request for G and h, but only the request line for H, whose remaining headers
    // are not compared.
    QByteArray first;
  } cases[] = {
      {"G1.1", Get("/GS/corvane2p", "?action=create_for_friend")},
      {"h1.1", Get("/GS/corvane2p", "?action=create_for_friend")},  // a GET in the two-player game
      {"H1.1", "GET /GS/corvane2p?action=create_for_friend HTTP/1.1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    // Replaces the record before each session is created, so one list server covers the three
    // modes.
    lists.Serve("CorvaneGS2PShttp://" + where + "$/GS/corvane2p!" + c.mode + "@\n|");
    server.requestLog.clear();
    FakeServerWindow window;
    GameServerSession session(ServerMenuKind::Card, window);
    // One request is enough here: the list is fetched from the other server and never enters this
    // log.
    Click(session, window, 1, 1);
    ASSERT_EQ(server.requestLog.size(), 1);
    if (c.mode[0] == 'H') {
      EXPECT_TRUE(server.requestLog[0].startsWith(c.first)) << server.requestLog[0].constData();
    } else {
      EXPECT_EQ(server.requestLog[0].toStdString(), c.first.toStdString());
    }
    EXPECT_TRUE(session.join().joined());
  }
}

TEST_F(GameServerSessionTest, AHostToBeRememberedGivesWayToItsAddressAtTheFirstConnection) {
  // The "=" after the port asks for the host name to be replaced by its address. The first request
  // still names localhost; only the stored endpoint changes.
  OtherList lists("CorvaneGS2PShttp://localhost:" + QByteArray::number(server.port()) + "=$/GS/corvane2p!P1.0@\n|");
  FakeServerWindow window;
  GameServerSession session(ServerMenuKind::Card, window);
  Click(session, window, 1, 1);
  EXPECT_TRUE(server.requestLog[0].contains("\r\nHost: localhost\r\n"));
  EXPECT_EQ(session.endpoint().host, "127.0.0.1");
  // The flag is cleared together with the replacement, since the endpoint now holds an address and
  // there is nothing left to remember.
  EXPECT_FALSE(session.endpoint().rememberAddress);
  EXPECT_EQ(session.endpoint().port, server.port());
}

// A broken answer never counts as a join; what follows it is the channels' re-arm.
TEST_F(GameServerSessionTest, ABrokenAnswerToTheActionJoinsNothing) {
  OtherList lists("CorvaneGS2PShttp://127.0.0.1:" + QByteArray::number(server.port()) + "$/GS/corvane2p!P1.0@\n|");
  for (const int fault : {0, 1, 2}) {
    SCOPED_TRACE(fault);
    // Clears the previous round's fault so that exactly one is active: an error status, a record
    // without its closing bar, or no answer at all.
    server.faults = {};
    server.faults.answer500 = fault == 0;
    server.faults.withoutFinalBar = fault == 1;
    server.faults.stall = fault == 2;
    server.requestLog.clear();
    FakeServerWindow window;
    GameServerSession session(ServerMenuKind::Card, window);
    // Called directly because Click waits for the status to leave "Connecting", which does not
    // happen in this test.
    session.cgs2(1);
    ASSERT_TRUE(WaitUntil([&] { return server.requestLog.size() == 1; }));
    // Waits past the scaled connect deadline with 50 ms to spare, so that a late join or message
    // would have shown up before the checks.
    QTest::qWait(CurrentNetConfig().ScaledMs(kServerConnectDeadlineMs) + 50);
    EXPECT_FALSE(session.join().joined());
    EXPECT_EQ(window.status, "Connecting");
    EXPECT_TRUE(window.messages.isEmpty());
  }
}

TEST_F(GameServerSessionTest, TheYambMenuRefusesWithoutPlayersOrInTestMode) {
  FakeServerWindow window;
  GameServerSession session(ServerMenuKind::Yamb, window);
  // One player is too few for this menu, so the first click must end in the message.
  window.players = 1;
  session.cgs2(0);
  EXPECT_EQ(window.messages, QStringList{"Number of players should be greater than 1!"});
  window.testMode = true;
  session.cgs2(0);
  // Counted over both clicks, so only one of them may beep.
  EXPECT_EQ(window.beeps, 1);
  // A refusal has to come before any change of state: the mode stays 0, the window is not reset
  // and the item is not checked.
  EXPECT_EQ(session.mode(), 0);
  EXPECT_TRUE(window.resets.isEmpty());
  EXPECT_FALSE(session.menu().item(0)->checked);
}

TEST_F(GameServerSessionTest, TheDisconnectItemPostsTheQuitLineAndResetsTheMenu) {
  FakeServerWindow window;
  GameServerSession session(ServerMenuKind::Card, window);
  Click(session, window, 4, 2);
  ASSERT_TRUE(session.join().joined());
  EXPECT_FALSE(session.menu().item(4)->enabled);
  EXPECT_TRUE(session.menu().item(8)->enabled);
  // Taken before the disconnect, which clears the join and with it the id and code that the quit
  // line must carry.
  const QByteArray code = (session.join().gameId + "_" + session.join().gameCode).toLatin1();

  // The checks that follow do not wait: status, mode, menu and join must have changed when the
  // call returns. Only the quit line travels on by itself and is awaited further down.
  session.cgs2(8);
  EXPECT_EQ(window.status, "Disconnected");
  EXPECT_EQ(session.mode(), 0);
  EXPECT_TRUE(session.menu().item(8)->checked);
  EXPECT_FALSE(session.menu().item(8)->enabled);
  EXPECT_TRUE(session.menu().item(4)->enabled);
  EXPECT_FALSE(session.join().joined());
  ASSERT_TRUE(WaitUntil([&] { return server.requestLog.size() == 3; }));
  EXPECT_EQ(server.requestLog[2].toStdString(), Post("/GS/corvane4p", "put_move=1_1&game_code=" + code + "&comnd=Ana%3Aquit").toStdString());
  // Ends the leave before the log is cleared, so the count below belongs to the new connection
  // alone.
  FinishPendingLeaves();

  // The endpoint stays known: the next connection skips the list.
  server.requestLog.clear();
  // Item 5 opens the name box and no answer is queued for it; the action is expected to be sent
  // all the same.
  Click(session, window, 5, 1);
  EXPECT_EQ(server.requestLog.size(), 1);
  EXPECT_TRUE(server.requestLog[0].startsWith("POST /GS/corvane4p "));
}

TEST_F(GameServerSessionTest, AClosingWindowLeavesAtOnceAndTheExitWaitsOnlyUntilTheDeadline) {
  // The leave's deadline must outlast a loaded machine's trip to the server, or the leave ends
  // before the quit line is even sent.
  NetConfig patient = CurrentNetConfig();
  // Ten times the scale of the other tests, 0.5 against 0.05. The config is a copy of the current
  // one, so the list URL is unchanged.
  patient.timingScale = 0.5;
  shell_test::ScopedNetConfig slower{std::move(patient)};
  // Both objects are on the heap so that the test can destroy them midway while the leave is still
  // running.
  auto window = std::make_unique<FakeServerWindow>();
  auto session = std::make_unique<GameServerSession>(ServerMenuKind::Yamb, *window);
  Click(*session, *window, 0, 2);
  ASSERT_TRUE(session->join().joined());
  // Set only after the join, which needs an answer; from here on the server takes requests without
  // replying.
  server.faults.stall = true;
  session->WindowClosing();
  // The session goes first because it was built on a reference to the window.
  session.reset();
  window.reset();
  // The third request, after the list and the action, is awaited with session and window already
  // gone, so the leave must not depend on either.
  ASSERT_TRUE(WaitUntil([&] { return server.requestLog.size() == 3; }));
  EXPECT_TRUE(server.requestLog[2].contains("comnd=Ana%3Aquit"));
  EXPECT_TRUE(LeavesPending());
  FinishPendingLeaves();  // the stalled server never answers: the deadline ends the leave
  EXPECT_FALSE(LeavesPending());
}

TEST_F(GameServerSessionTest, AListWithoutAServerEndsWithItsMessage) {
  OtherList lists("CorvaneGS2P#The game server is resting today.@\n|");
  FakeServerWindow window;
  GameServerSession session(ServerMenuKind::Card, window);
  // Click would not do here: it waits for an action request, and a list that holds only a notice
  // leads to none.
  session.cgs2(0);
  ASSERT_TRUE(WaitUntil([&] { return !window.messages.isEmpty(); }));
  EXPECT_EQ(window.messages, QStringList{"The game server is resting today."});
  EXPECT_EQ(window.status, "Disconnected");
  EXPECT_EQ(session.mode(), 0);
  EXPECT_TRUE(session.endpoint().host.isEmpty());
}

}  // namespace
}  // namespace net

namespace net {
namespace {

// The player number picks this program's seat: only a digit naming a seat of the game counts.
TEST_F(GameServerSessionTest, OnlyASeatOfTheGameIsTakenAsThePlayerNumber) {
  OtherList lists("");
  // The list's own server also plays the game server, which lets the test write the reply to the
  // action itself.
  lists.Serve("CorvaneGS2PShttp://127.0.0.1:" + QByteArray::number(lists.web.port()) + "$/GS/corvane2p!G1.1@\n|");
  const struct {
    const char* number;
    int taken;
  } cases[] = {{"2", 2}, {"9", 0}, {"A", 0}, {"0", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // This log is not cleared between cases, so the count is relative: each case adds the list
    // fetch and the action.
    const qsizetype before = lists.web.requests.size();
    // The route includes the query, as mode G sends the action in the URL. Apart from the number
    // under test, the reply holds all that a join needs.
    lists.web.Route("/GS/corvane2p?action=create_for_friend",
                    {200, "CorvaneGS2P:sysgameIDABCDEFG@\n:sysplayer_number" + QByteArray(c.number) + "@\n:sysgamecode" +
                              QByteArray(33, 'c') + "@\n|", {}, false});
    FakeServerWindow window;
    GameServerSession session(ServerMenuKind::Card, window);
    session.cgs2(1);
    ASSERT_TRUE(WaitUntil([&] { return lists.web.requests.size() == before + 2; }));
    // A join can be waited for, but its absence cannot, so the refused numbers get a fixed pause
    // instead.
    if (c.taken) ASSERT_TRUE(WaitUntil([&] { return window.joins == 1; }));
    else QTest::qWait(50);  // the reply is read
    // Refused numbers leave 0. "9" is a digit but no seat in a two-player game, and "A" is no
    // digit at all.
    EXPECT_EQ(session.join().playerNumber, c.taken);
    EXPECT_EQ(window.joins, c.taken ? 1 : 0);
  }
}

}  // namespace
}  // namespace net

namespace net {
namespace {

TEST_F(GameServerSessionTest, TheJoinCompletesWhateverTheOrderOfItsEntries) {
  OtherList lists("");
  lists.Serve("CorvaneGS2PShttp://127.0.0.1:" + QByteArray::number(lists.web.port()) + "$/GS/corvane2p!G1.1@\n|");
  QList<QByteArray> entries{":sysgameIDABCDEFG@\n", ":sysplayer_number2@\n", ":sysgamecode" + QByteArray(33, 'c') + "@\n"};
  // next_permutation visits every order only when it starts from the sorted one. Three different
  // entries make 3 × 2 × 1 = 6 rounds.
  std::sort(entries.begin(), entries.end());
  do {
    // The tag stays in front and the bar at the end; only the entries between them change places.
    const QByteArray body = "CorvaneGS2P" + entries.join() + "|";
    SCOPED_TRACE(body.constData());
    lists.web.Route("/GS/corvane2p?action=create_for_friend", {200, body, {}, false});
    FakeServerWindow window;
    GameServerSession session(ServerMenuKind::Card, window);
    session.cgs2(1);
    // Any of the three entries can come last, so none of them may be taken as the sign that the
    // join is complete.
    ASSERT_TRUE(WaitUntil([&] { return window.joins == 1; }));
    EXPECT_EQ(session.join().gameId, "ABCDEFG");
    EXPECT_EQ(session.join().playerNumber, 2);
  } while (std::next_permutation(entries.begin(), entries.end()));
}

}  // namespace
}  // namespace net
