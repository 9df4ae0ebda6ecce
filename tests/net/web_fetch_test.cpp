// Fetching a web page's whole body from a small HTTP server on 127.0.0.1: what is answered,
// what fails, and how the slots keep two fetches for one purpose apart.
#include "net/loopback_guard.h"
#include "net/web_fetch.h"
#include "socket_test_support.h"
#include "support/net/fake_web_server.h"

#include <QCoreApplication>
#include <QUrl>
#include <gtest/gtest-spi.h>

#include <memory>
#include <optional>

namespace net {
namespace {

using net_test::FakeWebServer;
using net_test::WaitUntil;
using net_test::WebRoute;

// One fetch's answer, once it came.
struct Answered {
  // Empty until the answer comes. A failed fetch answers with an empty string, so the optional is
  // what tells "failed" from "not answered yet".
  std::optional<QString> body;
  WebAnswer Taker() {
    // The callback keeps a pointer to this object, which must therefore stay in place until the
    // answer has come.
    return [this](const QString& text) { body = text; };
  }
};

// Loopback, with the program's own deadline, so that a fetch on a busy machine never runs out
// of time before it ends.
net::NetConfig Unhurried() {
  // Make the deadline shorter and a slow machine could turn a good answer into the empty one that
  // stands for failure.
  net::NetConfig config = shell_test::LoopbackNetConfig();
  config.timingScale = 1.0;
  return config;
}

class WebFetchTest : public ::testing::Test {
 protected:
  // Fetches the path from the server and waits for the answer.
  QString Fetch(const QString& path, std::int16_t slot = 0) {
    Answered answered;
    GetFromWeb(slot, server.Url(path), nullptr, answered.Taker());
    EXPECT_TRUE(WaitUntil([&] { return answered.body.has_value(); })) << path.toStdString();
    // The slot must be free by the time the answer has been taken, so that the next call can use
    // it again.
    EXPECT_FALSE(WebSlotBusy(slot));
    // This text differs from the empty string of a failed fetch, so a missing answer cannot pass
    // for a failure.
    return answered.body.value_or("(no answer)");
  }

  shell_test::ScopedNetConfig netConfig{Unhurried()};
  FakeWebServer server;
};

// Just over 100 KB, so the body is unlikely to arrive in one piece. The numbered lines make a
// lost, repeated or misplaced piece show up in the comparison.
QByteArray ListBody() {
  QByteArray body;
  for (int line = 0; body.size() < 100 * 1024; ++line) body += "server " + QByteArray::number(line) + "|\r\n";
  return body;
}

// The same page is fetched twice and the server must see two requests; an answer from a cache
// would leave it at one.
TEST_F(WebFetchTest, ReadsTheWholeBodyFromTheOriginEachTime) {
  const QByteArray body = ListBody();
  server.Route("/GS/list.txt", {200, body, {}, false});
  EXPECT_EQ(Fetch("/GS/list.txt"), QString::fromLatin1(body));
  EXPECT_EQ(Fetch("/GS/list.txt"), QString::fromLatin1(body));
  ASSERT_EQ(server.requests.size(), 2);
  EXPECT_EQ(server.requests[0], "GET /GS/list.txt HTTP/1.1");
  for (const QByteArray& head : server.heads) {
    EXPECT_TRUE(head.contains("\r\nUser-Agent: " + WebAgentName().toLatin1() + "\r\n")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nCache-Control: no-cache\r\n")) << head.constData();
  }
  EXPECT_TRUE(WebAgentName().startsWith("Quendara/"));
}

// The second server has its own port, so the redirect leads to another origin. The body of the 302
// itself, "see there", must not be handed on.
TEST_F(WebFetchTest, FollowsARedirectToAnotherLoopbackServer) {
  FakeWebServer other;
  other.Route("/moved.txt", {200, "moved here", {}, false});
  server.Route("/list.txt", {302, "see there", other.Url("/moved.txt"), false});
  EXPECT_EQ(Fetch("/list.txt"), "moved here");
  EXPECT_EQ(other.requests.size(), 1);
}

// Each failure gives the same empty string, so a caller cannot tell them apart, nor from a page
// that is really empty.
TEST_F(WebFetchTest, AFailedFetchAnswersEmpty) {
  const struct {
    const char* what;
    const char* path;
    WebRoute route;
  } cases[] = {
      {"an error page", "/missing", {404, "<html>Not here</html>", {}, false}},
      {"a body past the cap", "/big", {200, QByteArray(300 * 1024, 'x'), {}, false}},
      {"a redirect off the web", "/to-file", {302, {}, "file:///etc/passwd", false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Route(c.path, c.route);
    EXPECT_EQ(Fetch(c.path), "");
  }
}

// The cap is inclusive: a body of exactly replyBufferCap bytes still arrives whole.
TEST_F(WebFetchTest, ABodyUpToTheCapIsReadWhole) {
  const QByteArray body(CurrentNetConfig().replyBufferCap, 'x');
  server.Route("/full", {200, body, {}, false});
  EXPECT_EQ(Fetch("/full").size(), body.size());
}

TEST_F(WebFetchTest, AServerThatNeverAnswersEndsAtTheDeadline) {
  // Ten times shorter: a hundred times would let a loaded machine reach the deadline before
  // the request reaches the server.
  net::NetConfig hurried = shell_test::LoopbackNetConfig();
  hurried.timingScale = 0.1;
  const shell_test::ScopedNetConfig shorter{std::move(hurried)};
  server.Route("/silent", {200, {}, {}, true});
  // The empty string shows that the deadline itself produced an answer. The single request below
  // shows that the fetch is not tried again.
  EXPECT_EQ(Fetch("/silent"), "");
  EXPECT_EQ(server.requests.size(), 1);
}

// From /r2 the way is /r3, /r4, /r5: three redirects, which is allowed. From /r1 it takes four, so
// the fetch fails before /r5 is asked for.
TEST_F(WebFetchTest, FollowsAtMostThreeRedirects) {
  // /r1 leads to /r2 and so on; /r5 is the page.
  for (int step = 1; step < 5; ++step) {
    server.Route(QStringLiteral("/r%1").arg(step), {302, {}, QStringLiteral("/r%1").arg(step + 1), false});
  }
  server.Route("/r5", {200, "the page", {}, false});
  EXPECT_EQ(Fetch("/r2"), "the page");
  // The first fetch did request /r5, so its trace has to go before the second is checked.
  server.requests.clear();
  EXPECT_EQ(Fetch("/r1"), "");
  EXPECT_FALSE(server.requests.contains("GET /r5 HTTP/1.1")) << server.requests.join(";").toStdString();
}

// Going from http up to https is allowed, going down is not, and other schemes are refused. QUrl
// lowers the scheme's letters, so "HTTP" is no way round the rule. A different host or port does
// not matter here.
TEST(WebRedirect, NeverLeavesHttpsForPlainHttpOrTheWeb) {
  const struct {
    const char* from;
    const char* to;
    bool allowed;
  } cases[] = {
      {"http://127.0.0.1:80/a", "http://127.0.0.1:81/b", true},
      {"http://127.0.0.1/a", "https://localhost/b", true},
      {"https://127.0.0.1/a", "https://127.0.0.1:8443/b", true},
      {"https://127.0.0.1/a", "http://127.0.0.1/b", false},
      {"https://127.0.0.1/a", "HTTP://127.0.0.1/b", false},
      {"http://127.0.0.1/a", "ftp://127.0.0.1/b", false},
      {"http://127.0.0.1/a", "file:///etc/passwd", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebRedirectAllowed(QUrl(c.from), QUrl(c.to)), c.allowed) << c.from << " -> " << c.to;
  }
}

// The loopback guard reports a forbidden target as a test failure. That failure is expected here,
// so it is caught and counted instead of failing this test.
TEST_F(WebFetchTest, ARedirectOutsideLoopbackIsRefusedBeforeItIsFollowed) {
  server.Route("/away", {302, {}, "http://192.0.2.1/list.txt", false});
  ::testing::TestPartResultArray failures;
  QString body;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The body is checked after the reporter's scope has ended, since a failed expectation inside
    // it would be caught too. For the same reason a count of exactly one shows that the
    // expectations within Fetch held.
    body = Fetch("/away");
  }
  EXPECT_EQ(body, "");
  ASSERT_EQ(failures.size(), 1);
  ASSERT_FALSE(LoopbackViolations().empty());
  EXPECT_EQ(LoopbackViolations().back().target, "192.0.2.1");
}

// There is no wait before the check: the answer must come inside GetFromWeb itself. Valid slots
// run from 0 to kWebFetchSlots - 1, so the rows try one step past either end.
TEST_F(WebFetchTest, AnswersAtOnceWhenNothingCanBeFetched) {
  const struct {
    const char* what;
    std::int16_t slot;
    QString address;
  } cases[] = {
      {"a slot below the first", -1, server.Url("/list.txt")},
      {"a slot past the last", kWebFetchSlots, server.Url("/list.txt")},
      {"not a web address", 0, QStringLiteral("file:///etc/passwd")},
      {"no host", 0, QStringLiteral("http:///list.txt")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Answered answered;
    GetFromWeb(c.slot, c.address, nullptr, answered.Taker());
    // An optional without a value does not equal an empty string, so this also fails when no
    // answer was given.
    EXPECT_EQ(answered.body, QString());
  }
  EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(WebFetchTest, ABusySlotAnswersEmptyAtOnceAndOtherSlotsFetch) {
  server.Route("/list.txt", {200, "list", {}, false});
  Answered first, again, beside;
  // No events are processed before the next calls, so this fetch is sure to hold slot 0 when the
  // second one asks for it.
  GetFromWeb(0, server.Url("/list.txt"), nullptr, first.Taker());
  EXPECT_TRUE(WebSlotBusy(0));
  GetFromWeb(0, server.Url("/list.txt"), nullptr, again.Taker());
  EXPECT_EQ(again.body, QString());
  GetFromWeb(kWebFetchSlots - 1, server.Url("/list.txt"), nullptr, beside.Taker());
  ASSERT_TRUE(WaitUntil([&] { return first.body && beside.body; }));
  EXPECT_EQ(*first.body, "list");
  EXPECT_EQ(*beside.body, "list");
  // Two requests for three calls: the one refused for its busy slot never reached the server.
  EXPECT_EQ(server.requests.size(), 2);
}

// The slot has to be freed before the answer is handed over. Otherwise the inner call would find
// slot 3 busy, and `second` would get an empty string instead of "reply".
TEST_F(WebFetchTest, AnAnswerMayStartTheSlotsNextFetch) {
  server.Route("/poll", {200, "reply", {}, false});
  Answered second;
  GetFromWeb(3, server.Url("/poll"), nullptr, [&](const QString&) {
    GetFromWeb(3, server.Url("/poll"), nullptr, second.Taker());
  });
  ASSERT_TRUE(WaitUntil([&] { return second.body.has_value(); }));
  EXPECT_EQ(*second.body, "reply");
}

TEST_F(WebFetchTest, AGoneReceiverHearsNothingAndFreesItsSlot) {
  server.Route("/silent", {200, {}, {}, true});
  auto window = std::make_unique<QObject>();
  bool answered = false;
  GetFromWeb(2, server.Url("/silent"), window.get(), [&](const QString&) { answered = true; });
  // The receiver is destroyed only once the request has reached the server, so the fetch is truly
  // under way and not merely queued.
  ASSERT_TRUE(WaitUntil([&] { return server.requests.size() == 1; }));
  window.reset();
  // Checked before events run again: the slot is freed by the receiver's destruction itself, not
  // by a later turn of the loop.
  EXPECT_FALSE(WebSlotBusy(2));
  // Lets queued events run, so that an answer still on its way to the gone receiver would show up.
  QCoreApplication::processEvents();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace net
