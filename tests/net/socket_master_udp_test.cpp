// Datagrams on 127.0.0.1.
#include "socket_test_support.h"

namespace net {
namespace {

using net_test::EventLog;
using net_test::SocketTest;
using net_test::WaitUntil;

// Gives each test a receiver bound to a port the system chose and a sender aimed at it. The sender
// is deliberately left unbound, since its first send binds it.
class DatagramTest : public SocketTest {
 protected:
  DatagramTest() {
    EXPECT_TRUE(receiver.SetProtocol(kProtocolUdp).ok());
    EXPECT_TRUE(receiver.Bind().ok());
    EXPECT_TRUE(sender.SetProtocol(kProtocolUdp).ok());
    EXPECT_TRUE(sender.SetRemoteHost("127.0.0.1").ok());
    // The receiver's port is known only after its Bind, so the sender can be aimed no earlier than
    // this.
    EXPECT_TRUE(sender.SetRemotePort(receiver.LocalPort()).ok());
  }

  CSocketMaster receiver;
  CSocketMaster sender;
  // Connected while the members are built, before a test adds its own handler, so for each
  // datagram the line is logged before the test's handler reads it.
  EventLog receiverLog{receiver};
};

TEST_F(DatagramTest, RoundTripRecordsEachSender) {
  QString got;
  QObject::connect(&receiver, &CSocketMaster::DataArrival, [&](std::int32_t) { receiver.GetData(got); });
  ASSERT_TRUE(sender.SendData("ping").ok());
  EXPECT_EQ(sender.state(), 1);  // bound by its first send
  ASSERT_TRUE(WaitUntil([&] { return !got.isEmpty(); }));
  EXPECT_EQ(got, "ping");
  EXPECT_EQ(receiverLog.lines, QStringList{"DataArrival 4"});
  EXPECT_EQ(receiver.RemoteHostIP(), "127.0.0.1");
  // An arriving datagram overwrites the receiver's remote address and port with those of its
  // sender.
  EXPECT_EQ(receiver.RemotePort(), sender.LocalPort());

  // The receiver answers whoever wrote last.
  QString answer;
  QObject::connect(&sender, &CSocketMaster::DataArrival, [&](std::int32_t) { sender.GetData(answer); });
  // Only the host is set: the remote port is already the sender's, taken over from the datagram
  // just read.
  ASSERT_TRUE(receiver.SetRemoteHost(receiver.RemoteHostIP()).ok());
  ASSERT_TRUE(receiver.SendData(QByteArray("pong")).ok());
  ASSERT_TRUE(WaitUntil([&] { return !answer.isEmpty(); }));
  EXPECT_EQ(answer, "pong");
  EXPECT_EQ(sender.RemotePort(), receiver.LocalPort());
}

TEST_F(DatagramTest, DatagramLeftUnreadIsDroppedAndTheNextOneStillComes) {
  // The handler reads the first, only peeks at the second, and reads the third.
  QStringList seen;
  int events = 0;
  QObject::connect(&receiver, &CSocketMaster::DataArrival, [&](std::int32_t) {
    QString text;
    // The count is raised before the comparison, so 2 is the second datagram. Its bytes stay in
    // the buffer when the handler returns, and must be dropped there.
    if (++events == 2) receiver.PeekData(text);
    else receiver.GetData(text);
    seen << text;
  });
  sender.SendData("one");
  sender.SendData("two");
  sender.SendData("three");
  ASSERT_TRUE(WaitUntil([&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (QStringList{"one", "two", "three"}));
  // The third total is 5, the length of "three" alone; had the peeked "two" been kept, it would be
  // 8.
  EXPECT_EQ(receiverLog.lines, (QStringList{"DataArrival 3", "DataArrival 3", "DataArrival 5"}));
  EXPECT_EQ(receiver.BytesReceived(), 0);
}

TEST_F(DatagramTest, RoomForLessThanTheDatagramCutsItWithMessageTooLong) {
  std::vector<std::pair<QString, SocketResult>> reads;
  QObject::connect(&receiver, &CSocketMaster::DataArrival, [&](std::int32_t) {
    QString text = "unchanged";
    // The first read has room for 0 bytes of "first", the second for 3 of the 6 in "abcdef".
    const SocketResult result = receiver.GetData(text, reads.empty() ? 0 : 3);
    reads.emplace_back(text, result);
  });
  sender.SendData("first");
  sender.SendData("abcdef");
  ASSERT_TRUE(WaitUntil([&] { return reads.size() == 2; }));
  for (const auto& [text, result] : reads) {
    // A cut read is a failure that still delivers: unlike a refused call, it replaces the text and
    // sets the count.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->number, 10040);
    EXPECT_EQ(result.error->description, "Message too long.");
    EXPECT_EQ(result.error->source, "CSocketMaster.RecvData");
  }
  EXPECT_EQ(reads[0].first, "");  // maxLen 0 takes nothing and loses the datagram
  EXPECT_EQ(reads[0].second.count, 0);
  EXPECT_EQ(reads[1].first, "abc");
  EXPECT_EQ(reads[1].second.count, 3);
  EXPECT_EQ(receiver.RemotePort(), sender.LocalPort());
  // The "def" that did not fit is gone, not kept for another read as it would be on a stream.
  EXPECT_EQ(receiver.BytesReceived(), 0);
  EXPECT_EQ(receiver.state(), 1);
}

TEST_F(DatagramTest, FixedSizeValuesTakeTheirWidthOrNothing) {
  std::int32_t number = 7;
  std::int16_t small = 7;
  double real = 0;
  // The total tells which value arrived: 1, 8 or 2 bytes, the width of the type that was sent. A
  // std::int32_t needs 4 bytes, so the single byte cannot fill it.
  QObject::connect(&receiver, &CSocketMaster::DataArrival, [&](std::int32_t total) {
    if (total == 1) receiver.GetData(number);  // too short: left as it was
    else if (total == 8) receiver.GetData(real);
    else receiver.GetData(small);
  });
  sender.SendData(std::uint8_t{1});
  sender.SendData(-1.5);
  sender.SendData(std::int16_t{-300});
  // The log has its line before the handler runs, but both run within one emission, so when the
  // wait sees three lines the last value has been read too.
  ASSERT_TRUE(WaitUntil([&] { return receiverLog.lines.size() == 3; }));
  EXPECT_EQ(number, 7);
  EXPECT_EQ(real, -1.5);
  EXPECT_EQ(small, -300);
}

}  // namespace
}  // namespace net
