// The guard itself: a target outside loopback is refused before anything is sent, and fails
// the test that aimed at it.
#include "net/loopback_guard.h"
#include "socket_test_support.h"

#include <gtest/gtest-spi.h>

namespace net {
namespace {

using net_test::EventLog;
using net_test::SocketTest;

// One row of the table: `call` aims a fresh socket outside loopback, `target` is the text the
// guard must name, and `source` is expected both as the recorded operation and at the end of the
// socket's Error line.
struct Aim {
  const char* what;
  std::function<SocketResult(CSocketMaster&)> call;
  const char* target;
  const char* source;
};

const Aim kOutside[] = {
    {"a connect to a documentation address", [](CSocketMaster& s) { return s.Connect("192.0.2.1", 80); },
     "192.0.2.1", "CSocketMaster.ConnectToIP"},
    {"a look-up of a name other than localhost",
     [](CSocketMaster& s) { return s.Connect("www.quendara.net", 80); }, "www.quendara.net",
     "CSocketMaster.ConnectToIP"},
    {"a datagram to the broadcast address",
     [](CSocketMaster& s) {
       // With UDP the target comes from the socket's properties, so the refusal is expected at
       // SendData and not at a connect.
       s.SetProtocol(kProtocolUdp);
       s.SetRemoteHost("255.255.255.255");
       s.SetRemotePort(1900);
       return s.SendData("M-SEARCH");
     },
     "255.255.255.255", "CSocketMaster.SendBufferedDataUDP"},
    {"a listen on every address, as the program listens",
     [](CSocketMaster& s) {
       shell_test::ScopedNetConfig production(ProductionNetConfig());
       return s.Listen();
     },
     "0.0.0.0", "CSocketMaster.Listen"},
    {"a bind to a LAN address", [](CSocketMaster& s) { return s.Bind(0, "192.168.1.5"); }, "192.168.1.5",
     "CSocketMaster.BindInternal"},
};

TEST_F(SocketTest, TargetsOutsideLoopbackAreRefusedAndFailTheTest) {
  ASSERT_TRUE(LoopbackGuardOn());
  for (const Aim& aim : kOutside) {
    SCOPED_TRACE(aim.what);
    CSocketMaster socket;
    EventLog log(socket);
    // The list of violations is not emptied between rows, so each row checks that it grew by
    // exactly one; back() is then this row's entry.
    const std::size_t violationsBefore = LoopbackViolations().size();
    ::testing::TestPartResultArray failures;
    SocketResult result;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      // The guard's refusal is itself a test failure. While the reporter lives, a failure on this
      // thread goes into `failures`; the inner block ends before the checks below, or their
      // failures would be swallowed too.
      result = aim.call(socket);
    }
    // Fatal on purpose: asking for result 0 of an empty array would abort the program.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(aim.target), std::string::npos);

    EXPECT_EQ(log.lines, QStringList{QStringLiteral("Error 10051 Network is unreachable. %1").arg(aim.source)});
    EXPECT_EQ(socket.state(), 9);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->number, 10051);
    ASSERT_EQ(LoopbackViolations().size(), violationsBefore + 1);
    EXPECT_EQ(LoopbackViolations().back().target, aim.target);
    EXPECT_EQ(LoopbackViolations().back().operation, aim.source);
    // The refused socket can still be closed.
    socket.CloseSck();
    EXPECT_EQ(socket.state(), 0);
  }
}

TEST(LoopbackGuard, LetsLoopbackAndLocalhostThrough) {
  const std::size_t before = LoopbackViolations().size();
  EXPECT_TRUE(PassesLoopbackGuard(QHostAddress(QHostAddress::LocalHost), "test"));
  EXPECT_TRUE(PassesLoopbackGuard(QHostAddress(QHostAddress::LocalHostIPv6), "test"));
  EXPECT_TRUE(PassesLoopbackGuard(QStringLiteral("LocalHost"), "test"));
  EXPECT_TRUE(PassesLoopbackGuard(QStringLiteral("127.0.0.1"), "test"));
  // Addresses and names that pass must leave no record behind, whatever the case of "LocalHost".
  EXPECT_EQ(LoopbackViolations().size(), before);
}

}  // namespace
}  // namespace net
