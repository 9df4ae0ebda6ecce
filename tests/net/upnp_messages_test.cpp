// The texts sent to the Internet gateway, byte for byte, and the readers of its answers.
#include "net/net_config.h"
#include "net/upnp_messages.h"
#include "net/web_fetch.h"

#include <gtest/gtest.h>

namespace net {
namespace {

// The gateway requests name the web agent with this suffix, so the expected texts follow
// WebAgentName() when it changes.
const QString kAgent = WebAgentName() + QStringLiteral(" UPnP/1.0");

// The order of the targets matters as well as their text, because the number saved in the settings
// is a position in this list; reordering it would give saved numbers another meaning. The HOST
// line names the multicast address although the program sends to the broadcast address, and the
// datagram ends with two empty lines.
TEST(UpnpMessagesTest, TheSearchDatagramForEachTarget) {
  const char* const targets[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                 "urn:schemas-upnp-org:service:WANIPConnection:1",
                                 "urn:schemas-upnp-org:service:WANPPPConnection:1", "upnp:rootdevice"};
  // Stops the test when the lengths differ, since the loop would otherwise read past the end of
  // `targets`.
  ASSERT_EQ(std::size(targets), kUpnpSearchTargets.size());
  for (std::size_t i = 0; i < kUpnpSearchTargets.size(); ++i) {
    EXPECT_STREQ(kUpnpSearchTargets[i], targets[i]);
    EXPECT_EQ(SsdpSearchDatagram(QString::fromLatin1(targets[i])),
              QStringLiteral("M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nST:") + targets[i] +
                  QStringLiteral("\r\nMAN:\"ssdp:discover\"\r\nMX:3\r\n\r\n\r\n"))
        << targets[i];
  }
}

TEST(UpnpMessagesTest, ReadsLocation) {
  // A location of nullopt means that the answer must be refused as a whole: no header, a port that
  // is not a number, or one above 65535, such as 70000. A missing port is not an error and reads
  // as 80, and a missing path reads as empty. The header's name and the scheme match in either
  // case, and blanks round the value are dropped.
  struct Case {
    const char* answer;
    std::optional<UpnpLocation> location;
  };
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\nST: upnp:rootdevice\r\nLOCATION: http://192.168.1.1:5000/rootDesc.xml\r\nEXT:\r\n\r\n",
       UpnpLocation{"192.168.1.1", 5000, "/rootDesc.xml"}},
      {"HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.1/igd.xml\r\n\r\n", UpnpLocation{"192.168.1.1", 80, "/igd.xml"}},
      {"HTTP/1.1 200 OK\r\nLocation: HTTP://10.0.0.138:2869/upnphost/udhisapi.dll?content=uuid:1\r\n\r\n",
       UpnpLocation{"10.0.0.138", 2869, "/upnphost/udhisapi.dll?content=uuid:1"}},
      {"HTTP/1.1 200 OK\r\nlOcAtIoN:   http://192.168.1.1:5000/rootDesc.xml  \r\n\r\n",
       UpnpLocation{"192.168.1.1", 5000, "/rootDesc.xml"}},
      // Without a scheme the value is read as it stands.
      {"HTTP/1.1 200 OK\r\nLOCATION: 192.168.1.1:5000/rootDesc.xml\r\n\r\n",
       UpnpLocation{"192.168.1.1", 5000, "/rootDesc.xml"}},
      // The last header, without a line end, and without a path.
      {"HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.1:5000", UpnpLocation{"192.168.1.1", 5000, ""}},
      {"HTTP/1.1 200 OK\r\nST: upnp:rootdevice\r\n\r\n", std::nullopt},
      {"HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.1:http/rootDesc.xml\r\n\r\n", std::nullopt},
      {"HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.1:70000/rootDesc.xml\r\n\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<UpnpLocation> read = ReadUpnpLocation(QString::fromLatin1(c.answer));
    // Must be an ASSERT: if only the reading had a value, c.location would be dereferenced below
    // while empty.
    ASSERT_EQ(read.has_value(), c.location.has_value()) << c.answer;
    if (!read) continue;
    EXPECT_EQ(read->host, c.location->host) << c.answer;
    EXPECT_EQ(read->port, c.location->port) << c.answer;
    EXPECT_EQ(read->path, c.location->path) << c.answer;
  }
}

TEST(UpnpMessagesTest, LocationIsTrustedOnlyForTheSenderOnTheAllowList) {
  NetConfig config;
  config.gatewayNetworks = {{QHostAddress(QStringLiteral("192.168.0.0")), 16}};
  const QHostAddress gateway(QStringLiteral("192.168.1.1"));
  struct Case {
    const char* host;
    const char* sender;
    bool trusted;
  };
  const Case cases[] = {
      {"192.168.1.1", "192.168.1.1", true},
      {"192.168.1.1", "::ffff:192.168.1.1", true},
      {"192.168.1.2", "192.168.1.1", false},   // another host than the answer's sender
      {"203.0.113.7", "203.0.113.7", false},   // off the allow-list
      {"8.8.8.8", "192.168.1.1", false},
      {"router.local", "192.168.1.1", false},  // a name is never looked up
      {"192.168.1.1", "", false},              // no answer came
  };
  for (const Case& c : cases) {
    const UpnpLocation location{QString::fromLatin1(c.host), 5000, QStringLiteral("/rootDesc.xml")};
    // The row with an empty sender gives a null QHostAddress, which must not match.
    EXPECT_EQ(UpnpLocationTrusted(location, QHostAddress(QString::fromLatin1(c.sender)), config), c.trusted)
        << c.host << " from " << c.sender;
  }
}

TEST(UpnpMessagesTest, TheProgramSearchesByBroadcastAndTrustsOnlyLocalGateways) {
  const NetConfig config = ProductionNetConfig();
  EXPECT_EQ(config.ssdpTarget, QHostAddress(QStringLiteral("255.255.255.255")));
  EXPECT_EQ(config.ssdpPort, 1900);
  EXPECT_EQ(config.ssdpBindAddress, QHostAddress(QHostAddress::AnyIPv4));
  const std::pair<const char*, bool> gateways[] = {
      {"192.168.1.1", true}, {"10.1.2.3", true},   {"172.16.0.1", true},    {"172.31.255.254", true},
      {"169.254.7.1", true}, {"172.32.0.1", false}, {"127.0.0.1", false},   {"203.0.113.7", false},
      {"0.0.0.0", false},    {"255.255.255.255", false},
  };
  for (const auto& [address, allowed] : gateways) {
    EXPECT_EQ(config.GatewayAllowed(QHostAddress(QString::fromLatin1(address))), allowed) << address;
  }
}

// The result is a number: 0 for success, 1 for failure. The status line decides, whatever its
// letter case, and it must be complete with its line feed. A "200 OK" further down, as in the body
// of the 500 answer, does not count, nor does a 200 from another protocol.
TEST(UpnpMessagesTest, HttpReplyFailed) {
  const std::pair<const char*, int> cases[] = {
      {"HTTP/1.1 200 OK\r\nEXT:\r\n", 0},
      {"http/1.0 200 ok\n", 0},
      {"Http/1.1 200 Ok\r\n\r\n<xml/>", 0},
      {"HTTP/1.1 500 Internal Server Error\r\n\r\n200 OK", 1},
      {"HTTP/1.1 200 OK", 1},  // no line feed
      {"", 1},
      {"ICY 200 OK\r\n", 1},
  };
  for (const auto& [text, failed] : cases) EXPECT_EQ(HttpReplyFailed(QString::fromLatin1(text)), failed) << text;
}

// Names match in either case and the value is trimmed. A missing element gives an empty string,
// while an element that is never closed gives the rest of the text. The name counts only as a tag,
// so the same word in plain text finds nothing.
TEST(UpnpMessagesTest, ExtractXmlValue) {
  const QString text = QStringLiteral("<r><NewExternalIPAddress> 203.0.113.7 </NewExternalIPAddress><a>x</a></r>");
  EXPECT_EQ(ExtractXmlValue(text, QStringLiteral("newexternalipaddress")), QStringLiteral("203.0.113.7"));
  EXPECT_EQ(ExtractXmlValue(text, QStringLiteral("NewExternalPort")), QString());
  EXPECT_EQ(ExtractXmlValue(QStringLiteral("<a>rest"), QStringLiteral("a")), QStringLiteral("rest"));
  EXPECT_EQ(ExtractXmlValue(QStringLiteral("name without a tag"), QStringLiteral("name")), QString());
}

// The serviceId is the same for each service, so the type alone tells them apart. The control URL
// comes after the type, as FindControlUrl expects.
QString ServiceXml(const char* type, const char* control) {
  return QStringLiteral("<service><serviceType>urn:schemas-upnp-org:service:%1</serviceType>"
                        "<serviceId>urn:upnp-org:serviceId:x</serviceId><controlURL>%2</controlURL></service>")
      .arg(QString::fromLatin1(type), QString::fromLatin1(control));
}

// In `urls`, index 0 is for PPP and index 1 for IP, whatever their order in the description; here
// IP comes first in the text. The returned number is the service to use: 0 when PPP has a URL, 1
// when only IP has one. The Layer3 service in front guards against taking the first controlURL in
// the text.
TEST(UpnpMessagesTest, EachServiceGetsTheFirstControlUrlAfterItsOwnType) {
  const QString layer3 = ServiceXml("Layer3Forwarding:1", "/ctl/L3F");
  const QString ip = ServiceXml("WANIPConnection:1", "/ctl/IPConn");
  const QString ppp = ServiceXml("WANPPPConnection:1", "/ctl/PPPConn");

  std::array<QString, 2> urls;
  EXPECT_EQ(FindControlUrl(layer3 + ip + ppp, urls), 0);
  EXPECT_EQ(urls[0], QStringLiteral("/ctl/PPPConn"));
  EXPECT_EQ(urls[1], QStringLiteral("/ctl/IPConn"));

  std::array<QString, 2> ipOnly;
  EXPECT_EQ(FindControlUrl(layer3 + ip, ipOnly), 1);
  EXPECT_EQ(ipOnly[0], QString());
  EXPECT_EQ(ipOnly[1], QStringLiteral("/ctl/IPConn"));

  // A service the description does not name keeps what it had.
  std::array<QString, 2> kept{QStringLiteral("/old/PPP"), QStringLiteral("/old/IP")};
  // The result is 0 although this description names just IP, because the PPP entry kept from
  // before still counts.
  EXPECT_EQ(FindControlUrl(ip, kept), 0);
  EXPECT_EQ(kept[0], QStringLiteral("/old/PPP"));
  EXPECT_EQ(kept[1], QStringLiteral("/ctl/IPConn"));
}

// The request must end with an empty line, or the gateway would go on waiting for more headers.
// With HTTP/1.0 and "Connection: close", the closing of the connection can mark the end of the
// answer.
TEST(UpnpMessagesTest, TheDescriptionRequestEndsWithItsBlankLine) {
  EXPECT_EQ(UpnpDescriptionRequest(QStringLiteral("/rootDesc.xml"), QStringLiteral("192.168.1.1"), 5000),
            QStringLiteral("GET /rootDesc.xml HTTP/1.0\r\nUser-Agent: ") + kAgent +
                QStringLiteral("\r\nHost: 192.168.1.1:5000\r\nConnection: close\r\n\r\n"));
}

// A call to a gateway at 192.168.1.1:5000 on its PPP service.
UpnpSoapCall PppCall() {
  // The argument and the lease are left at their defaults. Each test sets the argument for its
  // step, and the untouched lease appears as 0 in the AddPortMapping text.
  UpnpSoapCall call;
  call.serviceType = QStringLiteral("WANPPPConnection:1");
  call.controlUrl = QStringLiteral("/ctl/PPPConn");
  call.gatewayHost = QStringLiteral("192.168.1.1");
  call.gatewayPort = 5000;
  call.internalClient = QStringLiteral("192.168.1.20");
  call.mappingTag = QStringLiteral("CorvanePro");
  return call;
}

TEST(UpnpMessagesTest, TheFourSoapRequestsByteForByte) {
  UpnpSoapCall call = PppCall();

  // The argument's meaning depends on the step. Step 1 ignores it, step 2 uses it as both the
  // external and the internal port, step 3 as the index of an entry and step 4 as the external
  // port to delete.
  struct Case {
    std::int32_t step;
    const char* argument;
    const char* action;
    const char* element;
  };
  const Case cases[] = {
      {1, "6500", "GetExternalIPAddress",
       "<u:GetExternalIPAddress xmlns:u=\"urn:schemas-upnp-org:service:WANPPPConnection:1\" />"},
      {2, "6500", "AddPortMapping",
       "  <u:AddPortMapping xmlns:u=\"urn:schemas-upnp-org:service:WANPPPConnection:1\">"
       "   <NewRemoteHost></NewRemoteHost>   <NewExternalPort>6500</NewExternalPort>   <NewProtocol>TCP</NewProtocol>"
       "   <NewInternalPort>6500</NewInternalPort>   <NewInternalClient>192.168.1.20</NewInternalClient>"
       "   <NewEnabled>1</NewEnabled>   <NewPortMappingDescription>CorvanePro</NewPortMappingDescription>"
       "   <NewLeaseDuration>0</NewLeaseDuration>  </u:AddPortMapping>"},
      {3, "0", "GetGenericPortMappingEntry",
       "  <u:GetGenericPortMappingEntry xmlns:u=\"urn:schemas-upnp-org:service:WANPPPConnection:1\">"
       "   <NewPortMappingIndex>0</NewPortMappingIndex>  </u:GetGenericPortMappingEntry>"},
      {4, "6500", "DeletePortMapping",
       "  <u:DeletePortMapping xmlns:u=\"urn:schemas-upnp-org:service:WANPPPConnection:1\">"
       "   <NewRemoteHost></NewRemoteHost>   <NewExternalPort>6500</NewExternalPort>"
       "   <NewProtocol>TCP</NewProtocol>  </u:DeletePortMapping>"},
  };
  for (const Case& c : cases) {
    call.argument = QString::fromLatin1(c.argument);
    // The runs of spaces are part of the expected text. They also count towards Content-Length, so
    // changing one changes the header too.
    const QString body = QStringLiteral(
                             "<?xml version=\"1.0\"?>\r\n<s:Envelope   xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\""
                             "   s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"> <s:Body>") +
                         QString::fromLatin1(c.element) + QStringLiteral(" </s:Body></s:Envelope>");
    EXPECT_EQ(UpnpSoapBody(c.step, call), body) << c.action;
    // The two arg calls bind to the header literal before the plus signs apply, so %1 is the
    // length and %2 the action, and the body is joined on untouched. Its size in characters equals
    // its size in bytes because the text is plain ASCII.
    const QString request =
        QStringLiteral("POST /ctl/PPPConn HTTP/1.0\r\nHost: 192.168.1.1:5000\r\nUser-Agent: ") + kAgent +
        QStringLiteral("\r\nContent-Type: text/xml\r\nContent-Length: %1\r\nConnection: Close\r\n"
                       "SOAPaction: \"urn:schemas-upnp-org:service:WANPPPConnection:1#%2\"\r\n"
                       "Cache-Control: no-cache\r\nPragma: no-cache\r\n\r\n")
            .arg(body.size())
            .arg(QString::fromLatin1(c.action)) +
        body;
    EXPECT_EQ(UpnpSoapRequest(c.step, call), request) << c.action;
  }
  // Steps outside 1 to 4 have no request. They give an empty text, not a request without an
  // action.
  for (const std::int32_t silentStep : {-5, -1, 0, 5}) {
    EXPECT_EQ(UpnpSoapRequest(silentStep, call), QString()) << silentStep;
  }
}

// Uses the other service and a lease of 86400 seconds, which is one day, to show that neither
// value is fixed in the request texts.
TEST(UpnpMessagesTest, TheLeaseAndTheServiceComeFromTheCall) {
  UpnpSoapCall call = PppCall();
  call.serviceType = QStringLiteral("WANIPConnection:1");
  call.controlUrl = QStringLiteral("/ctl/IPConn");
  call.argument = QStringLiteral("6500");
  call.leaseSeconds = 86400;
  const QString request = UpnpSoapRequest(kUpnpAddMapping, call);
  EXPECT_TRUE(request.contains(QStringLiteral("<NewLeaseDuration>86400</NewLeaseDuration>")));
  // The line breaks on both sides pin this as a whole header line, so the service type and the
  // action must stand together inside the quotes.
  EXPECT_TRUE(request.contains(QStringLiteral("\r\nSOAPaction: \"urn:schemas-upnp-org:service:WANIPConnection:1#AddPortMapping\"\r\n")));
  EXPECT_TRUE(request.startsWith(QStringLiteral("POST /ctl/IPConn HTTP/1.0\r\n")));
}

}  // namespace
}  // namespace net
