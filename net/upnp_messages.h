#pragma once
// The texts the UPnP client sends to the local Internet gateway and the small readers of its
// answers: the SSDP search datagram, the device-description request, the SOAP requests of the
// four actions, and the readers of LOCATION, the description, XML values and status lines.
// Pure functions over text; the client that sends them is UpnpClient.
#include <QHostAddress>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace net {

struct NetConfig;

inline constexpr std::array<const char*, 4> kUpnpSearchTargets = {
    "urn:schemas-upnp-org:device:InternetGatewayDevice:1", "urn:schemas-upnp-org:service:WANIPConnection:1",
    "urn:schemas-upnp-org:service:WANPPPConnection:1", "upnp:rootdevice"};
// The two WAN connection services, in the order they are tried.
inline constexpr std::array<const char*, 2> kUpnpServiceTypes = {"WANPPPConnection:1", "WANIPConnection:1"};

// What the client waits for.
enum UpnpStepValue : std::int32_t {
  kUpnpCleanUpDone = -5,
  kUpnpIdle = -1,
  kUpnpAwaitSearchAnswer = 0,
  kUpnpGetExternalAddress = 1,
  kUpnpAddMapping = 2,
  kUpnpListMapping = 3,
  kUpnpDeleteMapping = 4,
  kUpnpAwaitDescription = 5,
};

// "Quendara/<version> UPnP/1.0", in every request to the gateway.
QString UpnpAgentName();

// The M-SEARCH datagram for one search target. The HOST line names the multicast group as
// text only; the datagram itself goes where the configuration sends it.
QString SsdpSearchDatagram(const QString& searchTarget);

// Where an SSDP answer's LOCATION points.
struct UpnpLocation {
  QString host;
  std::int32_t port = 0;
  QString path;  // from its first "/" on; empty when it has none
};

// Reads the LOCATION header ("Location:" in any case) of an SSDP answer. Without a port the
// port is 80. Nothing when there is no such header or its port is not a port number.
std::optional<UpnpLocation> ReadUpnpLocation(const QString& answer);

// A LOCATION is followed only to the address the answer came from, and only when that
// address is on the configuration's gateway allow-list: a responder on the LAN must not send
// the client to an arbitrary host and port.
bool UpnpLocationTrusted(const UpnpLocation& location, const QHostAddress& sender, const NetConfig& config);

// The GET request for the device description; it ends with its blank line.
QString UpnpDescriptionRequest(const QString& path, const QString& host, std::int32_t port);

// The value of the first element named `name` (found anywhere, in any case): the text after
// the next ">" up to the next "<", trimmed. Empty when the name is absent.
QString ExtractXmlValue(const QString& text, const QString& name);

// For each WAN connection service the description names, the first controlURL after its
// type; a service it does not name keeps the URL it had. Answers the service to use: 0 (PPP)
// when it has a control URL, else 1 (IP).
std::int16_t FindControlUrl(const QString& description, std::array<QString, 2>& controlUrls);

// 0 when the reply's first line holds "HTTP" and "200 OK" (in any case), else 1; a reply
// without a line feed fails.
int HttpReplyFailed(const QString& text);

// What a SOAP request is made of, besides the step that chooses the action.
struct UpnpSoapCall {
  QString serviceType;  // one of kUpnpServiceTypes
  QString controlUrl;
  QString gatewayHost;
  std::int32_t gatewayPort = 0;
  QString argument;  // the port or the entry index, in decimal digits
  QString internalClient;
  QString mappingTag;
  QString mappingProtocol = QStringLiteral("TCP");
  std::int32_t leaseSeconds = 0;  // AddPortMapping's lease; 0 asks for a permanent one
};

// The action a step sends ("GetExternalIPAddress", ...); empty for a step that sends none.
QString UpnpSoapAction(std::int32_t step);
// The envelope, from the XML declaration to the closing envelope tag; empty for a step that
// sends no action.
QString UpnpSoapBody(std::int32_t step, const UpnpSoapCall& call);
// The whole POST request: its head, then exactly Content-Length characters of body. Empty for
// a step that sends no action.
QString UpnpSoapRequest(std::int32_t step, const UpnpSoapCall& call);

}  // namespace net
