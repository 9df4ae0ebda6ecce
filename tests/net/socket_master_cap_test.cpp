// A peer that sends more than it may is cut off at the receive cap; what waits unsent past
// the send cap is handed to the system first, without raising events inside the send.
#include "socket_test_support.h"

namespace net {
namespace {

using net_test::ConnectedPair;
using net_test::EventLog;
using net_test::SocketTest;
using net_test::WaitUntil;

TEST_F(SocketTest, PeerStreamingPastTheCapGetsNoBufferSpaceAndMemoryStaysCapped) {
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  CSocketMaster& receiver = *pair.peer;
  EXPECT_EQ(receiver.ReceiveCap(), 64 * 1024);
  EventLog log(receiver);
  std::int32_t mostKept = 0;
  // Like a reader waiting for a message's end that never comes: it looks and leaves the bytes.
  QObject::connect(&receiver, &CSocketMaster::DataArrival, [&](std::int32_t total) {
    QByteArray bytes;
    receiver.PeekData(bytes);
    mostKept = std::max(mostKept, total);
  });
  ASSERT_TRUE(pair.client.SendData(QByteArray(100 * 1024, 'x')).ok());
  ASSERT_TRUE(WaitUntil([&] { return receiver.state() == 9; }));
  EXPECT_EQ(log.lines.count("Error 10055 No buffer space available. CSocketMaster.RecvDataToBuffer"), 1);
  EXPECT_EQ(log.lines.last(), "Error 10055 No buffer space available. CSocketMaster.RecvDataToBuffer");
  EXPECT_LE(mostKept, receiver.ReceiveCap());
  EXPECT_LE(receiver.BytesReceived(), receiver.ReceiveCap());

  // Whatever still arrives is not kept.
  const std::int32_t kept = receiver.BytesReceived();
  const qsizetype completed = pair.clientLog.lines.count("SendComplete");
  pair.client.SendData(QByteArray(16 * 1024, 'y'));
  ASSERT_TRUE(WaitUntil([&] { return pair.clientLog.lines.count("SendComplete") > completed; }));
  EXPECT_EQ(receiver.BytesReceived(), kept);
}

// A handler of the send's events (here one that sends again once all is sent) runs after the
// send that handed the earlier bytes over, so that its text goes out behind that send's own.
TEST_F(SocketTest, WhatASendHandsOverRaisesNoEventInsideIt) {
  NetConfig small = shell_test::LoopbackNetConfig();
  small.peerSendCap = 1024;
  const shell_test::ScopedNetConfig config{small};
  ConnectedPair pair;
  ASSERT_NE(pair.peer, nullptr);
  QByteArray heard;
  net_test::Collect(*pair.peer, heard);
  bool answered = false;
  QObject::connect(&pair.client, &CSocketMaster::SendComplete, [&] {
    if (!answered) pair.client.SendData("B|");
    answered = true;
  });
  // Both before the event loop runs again: the first waits in the socket, the second finds
  // it past the cap and hands it over.
  ASSERT_TRUE(pair.client.SendData(QByteArray(4096, 'A') + "|").ok());
  ASSERT_TRUE(pair.client.SendData("C|").ok());
  ASSERT_TRUE(WaitUntil([&] { return heard.size() == 4097 + 4; }));
  EXPECT_EQ(heard.right(4), "C|B|");
  EXPECT_EQ(pair.client.state(), 7);
}

}  // namespace
}  // namespace net
