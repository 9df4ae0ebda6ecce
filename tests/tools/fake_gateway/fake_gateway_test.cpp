// The stand-in gateway on 127.0.0.1, spoken to with raw requests: what a strict gateway
// refuses, and each way it can be told to answer.
#include "net/upnp_messages.h"
#include "tools/fake_gateway/fake_gateway.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace fake_gateway {
namespace {

// Each test gets a gateway of its own, so switches and mappings set in one do not carry over to
// the next.
class FakeGatewayTest : public ::testing::Test {
 protected:
  FakeGatewayTest() { EXPECT_TRUE(gateway.Start()); }

  // Sends the bytes and answers everything the gateway sent until it closed.
  QByteArray Send(const QByteArray& request) {
    QTcpSocket socket;
    QByteArray reply;
    // The reply may come in several pieces, so they are gathered until the gateway closes the
    // connection. That close is the only sign of the end: a gateway that keeps the connection open
    // would fail the wait after 10 seconds.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, gateway.httpPort());
    // Written before the connection is up; the socket buffers the bytes and sends them once
    // connected.
    socket.write(request);
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 10000));
    return reply;
  }

  // Our request for the step, as the client sends it.
  QByteArray Request(std::int32_t step, const QString& argument, const char* service = "WANPPPConnection:1",
                     std::int32_t lease = 0) {
    net::UpnpSoapCall call;
    call.serviceType = QString::fromLatin1(service);
    // The control path follows from the service name, so a test picks both with one argument:
    // "WANIPConnection:1" does not start with WANPPP and goes to the IP path.
    call.controlUrl = QString::fromLatin1(call.serviceType.startsWith(u"WANPPP") ? kPppControlPath : kIpControlPath);
    call.gatewayHost = QStringLiteral("127.0.0.1");
    call.gatewayPort = gateway.httpPort();
    call.argument = argument;
    call.internalClient = QStringLiteral("192.168.1.20");
    call.mappingTag = QStringLiteral("DruvoYamb");
    call.leaseSeconds = lease;
    return net::UpnpSoapRequest(step, call).toLatin1();
  }

  static QByteArray StatusLine(const QByteArray& reply) { return reply.left(reply.indexOf("\r\n")); }
  static QString Value(const QByteArray& reply, const char* name) {
    return net::ExtractXmlValue(QString::fromLatin1(reply), QString::fromLatin1(name));
  }

  FakeGateway gateway;
};

TEST_F(FakeGatewayTest, AStrictGatewayRefusesWhatStrictGatewaysRefuse) {
  const QByteArray ours = Request(net::kUpnpGetExternalAddress, QString());
  QByteArray trailingSpace = ours;
  trailingSpace.replace("HTTP/1.0\r\n", "HTTP/1.0 \r\n");
  QByteArray unquoted = ours;
  unquoted.replace("SOAPaction: \"urn:schemas-upnp-org:service:WANPPPConnection:1#GetExternalIPAddress\"",
                   "SOAPaction: urn:schemas-upnp-org:service:WANPPPConnection:1#GetExternalIPAddress");
  // Guards the replacement above: if the client wrote the header differently, nothing would be
  // replaced and the case would test the ordinary request under a wrong name.
  ASSERT_NE(unquoted, ours);
  const QByteArray description = "GET /rootDesc.xml HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
  struct Case {
    const char* name;
    QByteArray request;
    QByteArray strictStatus;
  };
  const Case cases[] = {
      {"ours", ours, "HTTP/1.1 200 OK"},
      {"the description request", description, "HTTP/1.1 200 OK"},
      {"a space after the version", trailingSpace, "HTTP/1.1 400 Bad Request"},
      {"an unquoted SOAPaction", unquoted, "HTTP/1.1 400 Bad Request"},
      {"bytes after the body", ours + "\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"bytes after the blank line", description + "\r\n", "HTTP/1.1 400 Bad Request"},
  };
  for (const Case& c : cases) {
    // Each request is sent twice to the same running gateway, first strict and then lenient. The
    // lenient answer must be 200 for all of them, which shows that the refusals come from
    // strictness alone.
    gateway.strict = true;
    EXPECT_EQ(StatusLine(Send(c.request)), c.strictStatus) << c.name;
    gateway.strict = false;
    EXPECT_EQ(StatusLine(Send(c.request)), "HTTP/1.1 200 OK") << c.name;
  }
}

TEST_F(FakeGatewayTest, TheDescriptionListsTheServicesInTheOrderItIsTold) {
  // The first slot is for the PPP control URL and the second for the IP one, whatever their order
  // in the description. The first two rows therefore expect the same URLs, and a service that is
  // not offered leaves its slot empty.
  const std::pair<Services, std::array<const char*, 2>> cases[] = {
      {Services::PppThenIp, {"/ctl/PPPConn", "/ctl/IPConn"}},
      {Services::IpThenPpp, {"/ctl/PPPConn", "/ctl/IPConn"}},
      {Services::PppOnly, {"/ctl/PPPConn", ""}},
      {Services::IpOnly, {"", "/ctl/IPConn"}},
  };
  for (const auto& [services, urls] : cases) {
    gateway.services = services;
    const QByteArray reply = Send("GET /rootDesc.xml HTTP/1.0\r\n\r\n");
    std::array<QString, 2> found;
    net::FindControlUrl(QString::fromLatin1(reply), found);
    EXPECT_EQ(found[0], QString::fromLatin1(urls[0]));
    EXPECT_EQ(found[1], QString::fromLatin1(urls[1]));
    // The order is compared only when both services are listed, since a missing one gives position
    // -1 and would count as coming first.
    if (!found[0].isEmpty() && !found[1].isEmpty()) {
      EXPECT_EQ(reply.indexOf("WANIPConnection:1") < reply.indexOf("WANPPPConnection:1"),
                services == Services::IpThenPpp);
    }
  }
  gateway.services = Services::IpOnly;
  // Request asks for the PPP service by default, and its control path does not exist on a gateway
  // that offers IP only.
  EXPECT_EQ(StatusLine(Send(Request(net::kUpnpGetExternalAddress, QString()))), "HTTP/1.1 404 Not Found");
}

TEST_F(FakeGatewayTest, TheExternalAddressAndAFailingPppService) {
  // The gateway must hand back the text as it was set, be it a public address, a private one or a
  // bare "0".
  for (const char* address : {"203.0.113.7", "192.168.1.1", "0"}) {
    gateway.externalAddress = QString::fromLatin1(address);
    EXPECT_EQ(Value(Send(Request(net::kUpnpGetExternalAddress, QString())), "NewExternalIPAddress"),
              QString::fromLatin1(address));
  }
  // Only the PPP service fails: the same question put to the IP service just below still succeeds.
  gateway.failPpp = true;
  const QByteArray failed = Send(Request(net::kUpnpGetExternalAddress, QString()));
  EXPECT_EQ(StatusLine(failed), "HTTP/1.1 500 Internal Server Error");
  EXPECT_EQ(Value(failed, "errorCode"), QStringLiteral("501"));
  EXPECT_EQ(StatusLine(Send(Request(net::kUpnpGetExternalAddress, QString(), "WANIPConnection:1"))),
            "HTTP/1.1 200 OK");
}

TEST_F(FakeGatewayTest, MappingsAreAddedListedAndDeleted) {
  // The second mapping has different ports, 8080 outside and 80 inside, so a listing that mixed
  // them up would show.
  gateway.mappings = {{"", 7000, "TCP", 7000, "192.168.1.30", true, "DruvoYamb", 0},
                      {"", 8080, "TCP", 80, "192.168.1.31", true, "web", 0}};
  gateway.refuseFiniteLease = true;
  // A lease of 86400 seconds is refused with 725, and the same port with the default lease of 0 is
  // accepted. The count of 3 afterwards shows that the refused request added nothing.
  const QByteArray finite = Send(Request(net::kUpnpAddMapping, QStringLiteral("6500"), "WANPPPConnection:1", 86400));
  EXPECT_EQ(Value(finite, "errorCode"), QStringLiteral("725"));
  EXPECT_EQ(StatusLine(Send(Request(net::kUpnpAddMapping, QStringLiteral("6500")))), "HTTP/1.1 200 OK");
  ASSERT_EQ(gateway.mappings.size(), 3u);
  EXPECT_EQ(gateway.mappings[2].internalClient, QStringLiteral("192.168.1.20"));
  EXPECT_EQ(gateway.mappings[2].leaseSeconds, 0);

  // Listing counts from 0, so index 1 is the second mapping, and with three mappings index 3 is
  // the first past the end and gives 713.
  const QByteArray second = Send(Request(net::kUpnpListMapping, QStringLiteral("1")));
  EXPECT_EQ(Value(second, "NewExternalPort"), QStringLiteral("8080"));
  EXPECT_EQ(Value(second, "NewInternalClient"), QStringLiteral("192.168.1.31"));
  EXPECT_EQ(Value(second, "NewPortMappingDescription"), QStringLiteral("web"));
  EXPECT_EQ(Value(Send(Request(net::kUpnpListMapping, QStringLiteral("3"))), "errorCode"), QStringLiteral("713"));
  // Refuses that one index although a mapping stands there; index 2 is still listed, so this 713
  // does not mark the end of the table.
  gateway.refuseListingAt = 1;
  EXPECT_EQ(Value(Send(Request(net::kUpnpListMapping, QStringLiteral("1"))), "errorCode"), QStringLiteral("713"));
  EXPECT_EQ(StatusLine(Send(Request(net::kUpnpListMapping, QStringLiteral("2")))), "HTTP/1.1 200 OK");

  // Deletion goes by external port, not by index. A second try finds nothing and gives 714, and
  // the mapping for 8080 moves from index 1 to 0.
  EXPECT_EQ(StatusLine(Send(Request(net::kUpnpDeleteMapping, QStringLiteral("7000")))), "HTTP/1.1 200 OK");
  EXPECT_EQ(Value(Send(Request(net::kUpnpDeleteMapping, QStringLiteral("7000"))), "errorCode"), QStringLiteral("714"));
  ASSERT_EQ(gateway.mappings.size(), 2u);
  EXPECT_EQ(gateway.mappings[0].externalPort, 8080);
}

TEST_F(FakeGatewayTest, OnlyTheTargetsItIsToldAreAnswered) {
  gateway.answeredTargets = {QStringLiteral("urn:schemas-upnp-org:service:WANPPPConnection:1")};
  QUdpSocket searcher;
  // Port 0 lets the system choose a free port, to which the gateway's answer comes back.
  ASSERT_TRUE(searcher.bind(QHostAddress::LocalHost, 0));
  // The unanswered search goes first: its answer, were there one, would come first.
  for (const char* target : {"upnp:rootdevice", "urn:schemas-upnp-org:service:WANPPPConnection:1"}) {
    searcher.writeDatagram(net::SsdpSearchDatagram(QString::fromLatin1(target)).toLatin1(), QHostAddress::LocalHost,
                           gateway.ssdpPort());
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return searcher.hasPendingDatagrams(); }, 10000));
  const QByteArray answer = searcher.receiveDatagram().data();
  // Together with the ST check below, this shows that the one answer belongs to the second search.
  EXPECT_FALSE(searcher.hasPendingDatagrams());
  EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(answer.contains("\r\nST: urn:schemas-upnp-org:service:WANPPPConnection:1\r\n"));
  EXPECT_TRUE(answer.contains("\r\nLOCATION: http://127.0.0.1:" + QByteArray::number(gateway.httpPort()) +
                              "/rootDesc.xml\r\n"));
  // Both searches are recorded, answered or not, so the missing answer is not due to a lost
  // datagram.
  EXPECT_EQ(gateway.searches.size(), 2);
}

TEST_F(FakeGatewayTest, ASilentGatewayRecordsAndAnswersNothing) {
  gateway.silent = true;
  // A socket of its own instead of Send, which waits for a close that a silent gateway does not
  // make.
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, gateway.httpPort());
  socket.write(Request(net::kUpnpGetExternalAddress, QString()));
  // Waiting for the recorded request proves that it arrived; only then does the lack of an answer
  // mean anything.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !gateway.requests.empty(); }, 10000));
  QCoreApplication::processEvents();
  // Status 0 stands for a request that got no answer, and the connection is left open rather than
  // dropped.
  EXPECT_EQ(gateway.requests[0].status, 0);
  EXPECT_EQ(socket.bytesAvailable(), 0);
  EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);

  QUdpSocket searcher;
  ASSERT_TRUE(searcher.bind(QHostAddress::LocalHost, 0));
  searcher.writeDatagram(net::SsdpSearchDatagram(QStringLiteral("upnp:rootdevice")).toLatin1(), QHostAddress::LocalHost,
                         gateway.ssdpPort());
  // The same order as above: first the search is known to have arrived, then the event loop runs
  // once more before the check that nothing came back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !gateway.searches.empty(); }, 10000));
  QCoreApplication::processEvents();
  EXPECT_FALSE(searcher.hasPendingDatagrams());
}

}  // namespace
}  // namespace fake_gateway
