// Calls refused for the state the socket is in or for their arguments: each gives its failure
// and leaves the socket as it was.
#include "socket_test_support.h"

namespace net {
namespace {

using net_test::SocketTest;

constexpr const char* kOutOfRange = kTextOutOfRange;

// One row is one refused call. setUp brings a new socket into the state the row needs, call makes
// the refused call, and the last three fields are compared with the error it gives. The number
// alone does not identify a failure: 40014 comes with either the out-of-range text or the
// invalid-argument text.
struct RefusedCall {
  const char* what;
  std::function<void(CSocketMaster&)> setUp;
  std::function<SocketResult(CSocketMaster&)> call;
  std::int32_t number;
  const char* description;
  const char* source;
};

// The test calls setUp for every row, and calling an empty std::function would throw, so rows that
// need the socket as constructed still name a function that does nothing.
void Nothing(CSocketMaster&) {}
// A failed ASSERT returns from this helper only. The row would then still make its call, on a
// socket that is not listening, with the test already marked as failed.
void Listening(CSocketMaster& s) { ASSERT_TRUE(s.Listen().ok()); }
// The protocol is set first so that Bind is made for datagrams. Bind is given no port, so the
// socket takes its defaults.
void BoundUdp(CSocketMaster& s) {
  ASSERT_TRUE(s.SetProtocol(kProtocolUdp).ok());
  ASSERT_TRUE(s.Bind().ok());
}
// Leaves the socket unbound, which is the difference from BoundUdp: reading here is refused for
// the state (40006), while on a bound socket a bad length gets as far as the argument check
// (40014).
void Udp(CSocketMaster& s) { ASSERT_TRUE(s.SetProtocol(kProtocolUdp).ok()); }

using Socket = CSocketMaster;

// Text that is not a whole number gives 40018, as "80.5" does, while whole numbers outside the
// port range give 40014, even "99999999999999999999", which is too large for 64 bits. Settings and
// connection calls in the wrong state give 40020; reading and sending give 40006. Accept gives
// 40020 while listening but 40006 on a closed socket with an unknown request. The source can name
// an inner routine instead of the method called, as with Bind.
const RefusedCall kRefused[] = {
    {"Connect to port 0", Nothing, [](Socket& s) { return s.Connect("127.0.0.1", 0); }, 40014, kOutOfRange,
     "CSocketMaster.Connect"},
    {"Connect to port 65536", Nothing, [](Socket& s) { return s.Connect("127.0.0.1", 65536); }, 40014, kOutOfRange,
     "CSocketMaster.Connect"},
    {"Connect to port \"abc\"", Nothing, [](Socket& s) { return s.Connect("127.0.0.1", "abc"); }, 40018,
     kTextUnsupportedType, "CSocketMaster.Connect"},
    {"Connect to port \"80.5\"", Nothing, [](Socket& s) { return s.Connect("127.0.0.1", "80.5"); }, 40018,
     kTextUnsupportedType, "CSocketMaster.Connect"},
    {"Connect to port \"99999999999999999999\"", Nothing,
     [](Socket& s) { return s.Connect("127.0.0.1", "99999999999999999999"); }, 40014, kOutOfRange,
     "CSocketMaster.Connect"},
    {"LocalPort -1", Nothing, [](Socket& s) { return s.SetLocalPort(-1); }, 40014, kOutOfRange,
     "CSocketMaster.LocalPort"},
    {"RemotePort 65536", Nothing, [](Socket& s) { return s.SetRemotePort(65536); }, 40014, kOutOfRange,
     "CSocketMaster.RemotePort"},
    {"LocalPort while listening", Listening, [](Socket& s) { return s.SetLocalPort(5000); }, 40020,
     kTextWrongState, "CSocketMaster.LocalPort"},
    {"RemotePort while listening", Listening, [](Socket& s) { return s.SetRemotePort(5000); }, 40020,
     kTextWrongState, "CSocketMaster.RemotePort"},
    {"RemoteHost while listening", Listening, [](Socket& s) { return s.SetRemoteHost("127.0.0.1"); }, 40020,
     kTextWrongState, "CSocketMaster.RemoteHost"},
    {"Protocol while listening", Listening, [](Socket& s) { return s.SetProtocol(kProtocolUdp); }, 40020,
     kTextWrongState, "CSocketMaster.Protocol"},
    {"Connect while listening", Listening, [](Socket& s) { return s.Connect("127.0.0.1", 80); }, 40020,
     kTextWrongState, "CSocketMaster.Connect"},
    {"Listen while listening", Listening, [](Socket& s) { return s.Listen(); }, 40020, kTextWrongState,
     "CSocketMaster.Listen"},
    {"Bind while listening", Listening, [](Socket& s) { return s.Bind(); }, 40020, kTextWrongState,
     "CSocketMaster.Bind"},
    {"Accept while listening", Listening, [](Socket& s) { return s.Accept(1); }, 40020, kTextWrongState,
     "CSocketMaster.Accept"},
    {"SendData while closed", Nothing, [](Socket& s) { return s.SendData("x"); }, 40006, kTextWrongProtocolOrState,
     "CSocketMaster.SendData"},
    {"GetData while listening", Listening,
     [](Socket& s) {
       QString data;
       return s.GetData(data);
     },
     40006, kTextWrongProtocolOrState, "CSocketMaster.GetData"},
    {"PeekData while closed", Nothing,
     [](Socket& s) {
       QByteArray data;
       return s.PeekData(data);
     },
     40006, kTextWrongProtocolOrState, "CSocketMaster.PeekData"},
    {"Accept of a request nobody made", Nothing, [](Socket& s) { return s.Accept(12345); }, 40006,
     kTextWrongProtocolOrState, "CSocketMaster.Accept"},
    {"GetData of an unbound datagram socket", Udp,
     [](Socket& s) {
       QString data;
       return s.GetData(data);
     },
     40006, kTextWrongProtocolOrState, "CSocketMaster.GetData"},
    {"GetData with maxLen -1", BoundUdp,
     [](Socket& s) {
       // The socket is bound, so its state allows reading and the length is the only thing left to
       // refuse.
       QString data;
       return s.GetData(data, -1);
     },
     40014, kOutOfRange, "CSocketMaster.GetData"},
    {"Bind to a host name", Udp, [](Socket& s) { return s.Bind(0, "localhost"); }, 40014, kTextInvalidArgument,
     "CSocketMaster.BindInternal"},
    {"Bind to port \"x1\"", Udp, [](Socket& s) { return s.Bind("x1"); }, 40018, kTextUnsupportedType,
     "CSocketMaster.BindInternal"},
    {"a datagram to a host name", BoundUdp,
     [](Socket& s) {
       // The setters take a host name without complaint; only SendData refuses it. EXPECT is used
       // because ASSERT cannot stand in a lambda that returns a value.
       EXPECT_TRUE(s.SetRemoteHost("localhost").ok());
       EXPECT_TRUE(s.SetRemotePort(9).ok());
       return s.SendData("x");
     },
     40014, kTextInvalidArgument, "CSocketMaster.SendBufferedDataUDP"},
};

TEST_F(SocketTest, RefusedCallsGiveTheirFailureAndChangeNothing) {
  for (const RefusedCall& c : kRefused) {
    SCOPED_TRACE(c.what);
    // Each row gets its own socket, so a state left by one row, such as listening, cannot decide
    // the result of the next.
    Socket socket;
    c.setUp(socket);
    // Read after setUp, so that the changes setUp makes are not taken for changes made by the
    // refused call.
    const std::int32_t state = socket.state();
    const std::int32_t localPort = socket.LocalPort();
    const SocketResult result = c.call(socket);
    // Stops the whole test, because the error read below exists only when the call failed.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->number, c.number);
    EXPECT_EQ(result.error->description, QString::fromLatin1(c.description));
    EXPECT_EQ(result.error->source, QString::fromLatin1(c.source));
    EXPECT_EQ(socket.state(), state);
    EXPECT_EQ(socket.LocalPort(), localPort);
  }
}

TEST_F(SocketTest, PortsAsTextAreTakenWhenTheyAreWholeNumbers) {
  const quint16 port = net_test::ClosedPort();
  Socket socket;
  // The blanks around the number are part of the case: they do not make the text unsupported.
  // Connect reports success although nothing listens on the port, since a refusal arrives later
  // through the event loop.
  EXPECT_TRUE(socket.Connect("127.0.0.1", QStringLiteral(" %1 ").arg(port)).ok());
  EXPECT_EQ(socket.RemotePort(), port);
  // A numeric address needs no look-up, so the socket is connecting (6) at once, where a host name
  // would first put it in 4.
  EXPECT_EQ(socket.state(), 6);
}

}  // namespace
}  // namespace net
