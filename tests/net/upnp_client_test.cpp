// The UPnP client's wire side against the stand-in gateway on 127.0.0.1: the search datagram
// goes to the configured target, a trusted LOCATION leads to the description, every request
// is one a strict gateway takes, and an oversized reply fails.
#include "net/upnp_client.h"
#include "socket_test_support.h"
#include "tools/fake_gateway/fake_gateway.h"

#include <gtest/gtest.h>

namespace net {
namespace {

using fake_gateway::FakeGateway;
using net_test::WaitUntil;

// The gateway first, so the configuration can aim the search at its port.
struct StartedGateway {
  // Starts in the constructor because the ports must be known before the fixture's members are
  // built. ASSERT cannot be used in a constructor, hence EXPECT.
  StartedGateway() { EXPECT_TRUE(gateway.Start()); }
  FakeGateway gateway;
};

NetConfig AimedAt(const FakeGateway& gateway) {
  NetConfig config = shell_test::LoopbackNetConfig();
  config.ssdpPort = gateway.ssdpPort();
  return config;
}

// Base classes are built before members, so the gateway is running when netConfig asks for its
// port, and it is destroyed after the client.
class UpnpClientTest : public ::testing::Test, protected StartedGateway {
 protected:
  UpnpClientTest() {
    QObject::connect(&client, &UpnpClient::UpnpReplyDue, [this] { ++due; });
    client.MappingTag = QStringLiteral("CorvanePro");
    client.InternalClient = QStringLiteral("192.168.1.20");
  }

  // Waits for the next time the reply is due; false when none came.
  bool WaitForReply() {
    // Counts instead of using a flag, so a reply to an earlier request cannot end this wait. The
    // count is taken after the request was made, which works because replies come only while the
    // event loop runs.
    const int before = due;
    return WaitUntil([&] { return due > before; });
  }

  // Searches for the target and waits for the gateway's answer.
  QString Search(std::int16_t target) {
    client.TargetIndex = target;
    client.UpnpReplyText.clear();
    client.UpnpSearch();
    // Holds only while no gateway is known; with a known one UpnpSearch skips the search, so a
    // test for that case calls it directly.
    EXPECT_EQ(client.UpnpStep, kUpnpAwaitSearchAnswer);
    EXPECT_TRUE(WaitForReply()) << target;
    return client.UpnpReplyText;
  }

  // Searches, follows the answer and reads the description as the mapping code does.
  void FindGateway() {
    client.FetchUpnpDescription(Search(0));
    // A failed ASSERT leaves only this helper, and the calling test goes on with whatever the
    // client holds by then.
    ASSERT_EQ(client.UpnpStep, kUpnpAwaitDescription);
    ASSERT_TRUE(WaitForReply());
    client.FindControlUrl(client.UpnpReplyText);
  }

  // One SOAP exchange in the step; answers the reply.
  QString Exchange(std::int32_t step, const QString& argument) {
    // The step selects the SOAP action, so it is set before sending. Reply and error mark are
    // cleared so that what is returned belongs to this exchange alone. The argument is a port for
    // adding and deleting, an index for listing.
    client.UpnpStep = step;
    client.UpnpReplyText.clear();
    client.UpnpErrorMark = 0;
    client.UpnpSendSoap(argument);
    EXPECT_TRUE(WaitForReply()) << step;
    return client.UpnpReplyText;
  }

  // Must stay above client, so that the client is built and used with the search aimed at this
  // gateway's port.
  shell_test::ScopedNetConfig netConfig{AimedAt(gateway)};
  UpnpClient client;
  int due = 0;
};

TEST_F(UpnpClientTest, EachTargetIsSearchedFromTheBindAddressAndAnswered) {
  for (std::int16_t target = 0; target < 4; ++target) {
    const QString answer = Search(target);
    // One more datagram for each pass, so a search that was sent twice would fail here.
    ASSERT_EQ(gateway.searches.size(), target + 1);
    EXPECT_EQ(gateway.searches.back(), SsdpSearchDatagram(QString::fromLatin1(kUpnpSearchTargets[target])).toLatin1());
    EXPECT_EQ(HttpReplyFailed(answer), 0);
    EXPECT_TRUE(answer.contains(QString::fromLatin1(kUpnpSearchTargets[target])));
    EXPECT_EQ(client.AnswerSender, QHostAddress(QHostAddress::LocalHost));
  }
}

TEST_F(UpnpClientTest, AStrictGatewayTakesEveryRequest) {
  // Set before the first request, so the description is fetched under the strict rules as well.
  gateway.strict = true;
  FindGateway();
  EXPECT_EQ(client.GatewayHost, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(client.GatewayPort, gateway.httpPort());
  EXPECT_EQ(client.DescriptionPath, QStringLiteral("/rootDesc.xml"));
  EXPECT_EQ(client.ControlUrls[0], QStringLiteral("/ctl/PPPConn"));
  EXPECT_EQ(client.ControlUrls[1], QStringLiteral("/ctl/IPConn"));
  EXPECT_EQ(client.ServiceIndex, 0);

  EXPECT_EQ(ExtractXmlValue(Exchange(kUpnpGetExternalAddress, QString()), QStringLiteral("NewExternalIPAddress")),
            QStringLiteral("203.0.113.7"));
  EXPECT_EQ(HttpReplyFailed(Exchange(kUpnpAddMapping, QStringLiteral("6500"))), 0);
  ASSERT_EQ(gateway.mappings.size(), 1u);
  EXPECT_EQ(gateway.mappings[0].internalClient, QStringLiteral("192.168.1.20"));
  EXPECT_EQ(gateway.mappings[0].description, QStringLiteral("CorvanePro"));
  const QString entry = Exchange(kUpnpListMapping, QStringLiteral("0"));
  EXPECT_EQ(HttpReplyFailed(entry), 0);
  EXPECT_EQ(ExtractXmlValue(entry, QStringLiteral("NewExternalPort")), QStringLiteral("6500"));
  // The table holds one mapping, at index 0, so index 1 must fail; this is how a reader of the
  // table finds its end.
  EXPECT_EQ(HttpReplyFailed(Exchange(kUpnpListMapping, QStringLiteral("1"))), 1);  // past the table
  EXPECT_EQ(HttpReplyFailed(Exchange(kUpnpDeleteMapping, QStringLiteral("6500"))), 0);
  EXPECT_TRUE(gateway.mappings.empty());

  // The empty first entry is the request for the description, which carries no SOAP action.
  const QStringList actions = {"", "GetExternalIPAddress", "AddPortMapping", "GetGenericPortMappingEntry",
                               "GetGenericPortMappingEntry", "DeletePortMapping"};
  ASSERT_EQ(gateway.requests.size(), static_cast<std::size_t>(actions.size()));
  for (std::size_t i = 0; i < gateway.requests.size(); ++i) {
    const auto& request = gateway.requests[i];
    EXPECT_EQ(request.action, actions[static_cast<qsizetype>(i)]);
    // A 400 would mean the gateway refused the form of the request. A 500 is allowed here, since
    // listing past the table is well formed and still fails.
    EXPECT_NE(request.status, 400) << request.bytes.constData();
    EXPECT_TRUE(FakeGateway::Refusal(request.bytes, request.bytes.size()).isEmpty()) << request.bytes.constData();
  }
  EXPECT_EQ(gateway.requests[0].bytes,
            UpnpDescriptionRequest(QStringLiteral("/rootDesc.xml"), QStringLiteral("127.0.0.1"), gateway.httpPort())
                .toLatin1());
  EXPECT_EQ(gateway.requests[4].status, 500);
}

TEST_F(UpnpClientTest, AnUntrustedLocationIsIgnored) {
  struct Case {
    const char* name;
    const char* locationHost;
    std::pair<const char*, int> allowed;
  };
  const Case cases[] = {
      {"a host other than the sender", "127.0.0.2", {"127.0.0.1", 32}},
      {"a sender off the allow-list", "127.0.0.1", {"10.0.0.0", 8}},
  };
  for (const Case& c : cases) {
    NetConfig config = AimedAt(gateway);
    config.gatewayNetworks = {{QHostAddress(QString::fromLatin1(c.allowed.first)), c.allowed.second}};
    shell_test::ScopedNetConfig scoped(config);
    gateway.locationHost = QString::fromLatin1(c.locationHost);
    const QString answer = Search(0);
    // The location can be read from the answer, so ignoring it below is a decision about its host
    // and not a parsing failure.
    ASSERT_TRUE(ReadUpnpLocation(answer).has_value()) << c.name;
    client.FetchUpnpDescription(answer);
    EXPECT_EQ(client.UpnpStep, kUpnpAwaitSearchAnswer) << c.name;
    EXPECT_TRUE(client.GatewayHost.isEmpty()) << c.name;
    // Fetching the description would need TCP; the socket is still the datagram one, so no
    // connection was begun.
    EXPECT_EQ(client.WinsockSOAP().Protocol(), kProtocolUdp) << c.name;
  }
  EXPECT_TRUE(gateway.requests.empty());
}

TEST_F(UpnpClientTest, AKnownGatewayIsAskedForTheAddressWithoutASearch) {
  FindGateway();
  const auto searches = gateway.searches.size();
  client.TargetIndex = 3;
  client.UpnpReplyText.clear();
  // Called directly because the helper expects the client to wait for a search answer, while here
  // it goes straight to asking for the address.
  client.UpnpSearch();
  EXPECT_EQ(client.UpnpStep, kUpnpGetExternalAddress);
  ASSERT_TRUE(WaitForReply());
  EXPECT_EQ(gateway.searches.size(), searches);
  EXPECT_EQ(gateway.requests.back().action, QStringLiteral("GetExternalIPAddress"));
  EXPECT_EQ(ExtractXmlValue(client.UpnpReplyText, QStringLiteral("NewExternalIPAddress")), QStringLiteral("203.0.113.7"));
}

TEST_F(UpnpClientTest, ADescriptionPastTheCapFails) {
  // 102400 bytes of padding must be read and 307200 must not, which places the cap somewhere
  // between the two.
  const std::pair<int, bool> cases[] = {{100 * 1024, true}, {300 * 1024, false}};
  for (const auto& [padding, read] : cases) {
    gateway.descriptionPadding = padding;
    // With the gateway of the previous pass still known there would be no new search, and its old
    // control URLs would hide a failure to read the new description.
    client.GatewayHost.clear();
    client.GatewayPort = 0;
    client.ControlUrls = {};
    client.UpnpErrorMark = 0;
    // A description that is too large also makes the reply due, so the wait inside succeeds in
    // both passes and the error mark tells them apart.
    FindGateway();
    EXPECT_EQ(client.UpnpErrorMark, read ? 0 : 2) << padding;
    EXPECT_EQ(client.UpnpReplyText.size() > padding, read) << padding;
    EXPECT_EQ(client.ControlUrls[0].isEmpty(), !read) << padding;
    if (!read) {
      // Nothing of the part already received is kept, and the connection is closed from this side.
      EXPECT_TRUE(client.UpnpReplyText.isEmpty());
      EXPECT_EQ(client.WinsockSOAP().state(), 0);
    }
  }
}

TEST_F(UpnpClientTest, NothingIsSentWhileTheResetMarkIsSet) {
  bool reset = false;
  client.ResetMarkSet = [&reset] { return reset; };
  // Runs with the mark unset, so the gateway is known and the description is the one request
  // counted so far.
  FindGateway();
  ASSERT_EQ(gateway.requests.size(), 1u);
  reset = true;
  client.UpnpStep = kUpnpGetExternalAddress;
  client.UpnpSendSoap(QString());
  // The mark does not stop the connection from being made, only the request that would follow it.
  ASSERT_TRUE(WaitUntil([&] { return client.WinsockSOAP().state() == 7; }));
  // What was sent would still go out after the close, and reach the gateway before it.
  const int closed = gateway.closedConnections;
  client.WinsockSOAP().CloseSck();
  ASSERT_TRUE(WaitUntil([&] { return gateway.closedConnections > closed; }));
  EXPECT_EQ(gateway.requests.size(), 1u);
}

}  // namespace
}  // namespace net
