/*
 * Builds the texts of the gateway dialogue and picks the needed values out of its answers, all
 * without state of its own. One table ties each step that sends an action to the action's name and
 * arguments; the SOAP element, body and request are built from it in layers, and a step absent
 * from the table gives an empty text in each public function. The readers search for plain text
 * instead of parsing XML, so they put up with prefixes, attributes and odd letter case.
 */
#include "net/upnp_messages.h"

#include "net/dotted_address.h"
#include "net/net_config.h"
#include "net/web_fetch.h"

#include <algorithm>
#include <initializer_list>

namespace net {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr QChar kQuote = u'"';

// Says where an argument's text comes from: a field of the UpnpSoapCall, or a fixed text for Empty
// and Enabled.
enum class Value { Empty, Argument, Protocol, InternalClient, Enabled, Tag, Lease };

struct SoapArgument {
  const char* name;
  Value value;
};

struct SoapAction {
  std::int32_t step;
  const char* name;
  // An initializer_list only points at its elements. Their array lives as long as the table it was
  // written in, whereas a SoapAction built inside a function and returned would point at a dead
  // one.
  std::initializer_list<SoapArgument> arguments;
};

// The actions in the order of their elements' arguments. GetExternalIPAddress has none and is
// written as an empty element.
const SoapAction kActions[] = {
    {kUpnpGetExternalAddress, "GetExternalIPAddress", {}},
    {kUpnpAddMapping,
     "AddPortMapping",
     {{"NewRemoteHost", Value::Empty},
      {"NewExternalPort", Value::Argument},
      {"NewProtocol", Value::Protocol},
      {"NewInternalPort", Value::Argument},
      {"NewInternalClient", Value::InternalClient},
      {"NewEnabled", Value::Enabled},
      {"NewPortMappingDescription", Value::Tag},
      {"NewLeaseDuration", Value::Lease}}},
    {kUpnpListMapping, "GetGenericPortMappingEntry", {{"NewPortMappingIndex", Value::Argument}}},
    {kUpnpDeleteMapping,
     "DeletePortMapping",
     {{"NewRemoteHost", Value::Empty}, {"NewExternalPort", Value::Argument}, {"NewProtocol", Value::Protocol}}},
};

// Null for the steps that only wait or rest, such as kUpnpIdle and kUpnpAwaitDescription.
const SoapAction* ActionOfStep(std::int32_t step) {
  const auto* found = std::find_if(std::begin(kActions), std::end(kActions),
                                   [step](const SoapAction& action) { return action.step == step; });
  return found == std::end(kActions) ? nullptr : found;
}

QString ArgumentValue(Value value, const UpnpSoapCall& call) {
  switch (value) {
    case Value::Empty: return {};
    // AddPortMapping uses this twice, so the external and the internal port are the same number.
    case Value::Argument: return call.argument;
    case Value::Protocol: return call.mappingProtocol;
    case Value::InternalClient: return call.internalClient;
    case Value::Enabled: return QStringLiteral("1");
    case Value::Tag: return call.mappingTag;
    case Value::Lease: return QString::number(call.leaseSeconds);
  }
  return {};
}

// Gives both the element's namespace and the SOAPaction header, which must name the same service.
QString ServiceUrn(const QString& serviceType) { return QStringLiteral("urn:schemas-upnp-org:service:") + serviceType; }

QString ActionElement(const SoapAction& action, const UpnpSoapCall& call) {
  const QString name = QString::fromLatin1(action.name);
  // Left without its closing bracket, so that it can end as an empty element or go on to hold
  // arguments.
  const QString open = QStringLiteral("<u:") + name + QStringLiteral(" xmlns:u=") + kQuote + ServiceUrn(call.serviceType) + kQuote;
  if (action.arguments.size() == 0) return open + QStringLiteral(" />");
  QString element = QStringLiteral("  ") + open + QStringLiteral(">");
  for (const SoapArgument& argument : action.arguments) {
    const QString tag = QString::fromLatin1(argument.name);
    // For argument "6000" this adds <NewExternalPort>6000</NewExternalPort>; an Empty value still
    // gets its pair of tags.
    element += QStringLiteral("   <") + tag + u'>' + ArgumentValue(argument.value, call) + QStringLiteral("</") + tag + u'>';
  }
  return element + QStringLiteral("  </u:") + name + u'>';
}

QString HostLine(const QString& host, std::int32_t port) {
  return QStringLiteral("Host: ") + host + u':' + QString::number(port) + kCrLf;
}

}  // namespace

QString UpnpAgentName() { return WebAgentName() + QStringLiteral(" UPnP/1.0"); }

QString SsdpSearchDatagram(const QString& searchTarget) {
  return QStringLiteral("M-SEARCH * HTTP/1.1") + kCrLf + QStringLiteral("HOST: 239.255.255.250:1900") + kCrLf +
         QStringLiteral("ST:") + searchTarget + kCrLf + QStringLiteral("MAN:") + kQuote + QStringLiteral("ssdp:discover") +
         kQuote + kCrLf + QStringLiteral("MX:3") + kCrLf + kCrLf + kCrLf;
}

std::optional<UpnpLocation> ReadUpnpLocation(const QString& answer) {
  static const QString kHeader = QStringLiteral("LOCATION:");
  const qsizetype at = answer.indexOf(kHeader, 0, Qt::CaseInsensitive);
  if (at < 0) return std::nullopt;
  QString line = answer.mid(at + kHeader.size());
  if (const qsizetype end = line.indexOf(u'\n'); end >= 0) line.truncate(end);
  line.remove(u'\r');
  line = line.trimmed();
  static const QString kScheme = QStringLiteral("http://");
  // The scheme has to go first, or the search for the path would stop at its slashes. An https
  // address keeps its scheme, leaves "https:" as host and port, and is refused for its empty port.
  if (const qsizetype scheme = line.indexOf(kScheme, 0, Qt::CaseInsensitive); scheme >= 0) {
    line = line.mid(scheme + kScheme.size());
  }
  const qsizetype slash = line.indexOf(u'/');
  UpnpLocation location;
  location.path = slash >= 0 ? line.mid(slash) : QString();
  const QString hostPort = slash >= 0 ? line.left(slash) : line;
  const qsizetype colon = hostPort.indexOf(u':');
  location.host = colon >= 0 ? hostPort.left(colon) : hostPort;
  bool numeric = true;
  const int port = colon >= 0 ? hostPort.mid(colon + 1).toInt(&numeric) : 80;
  if (!numeric || port < 1 || port > 65535) return std::nullopt;
  location.port = port;
  return location;
}

bool UpnpLocationTrusted(const UpnpLocation& location, const QHostAddress& sender, const NetConfig& config) {
  // Only a dotted address passes; a host name is refused here and never looked up.
  if (!IsDottedIPv4(location.host)) return false;
  return QHostAddress(location.host).isEqual(sender, QHostAddress::ConvertV4MappedToIPv4) &&
         config.GatewayAllowed(QHostAddress(location.host));
}

QString UpnpDescriptionRequest(const QString& path, const QString& host, std::int32_t port) {
  // With HTTP/1.0 and "Connection: close" the end of the connection marks the end of the
  // description, and no chunked body has to be decoded.
  return QStringLiteral("GET ") + path + QStringLiteral(" HTTP/1.0") + kCrLf + QStringLiteral("User-Agent: ") +
         UpnpAgentName() + kCrLf + HostLine(host, port) + QStringLiteral("Connection: close") + kCrLf + kCrLf;
}

QString ExtractXmlValue(const QString& text, const QString& name) {
  const qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive);
  if (at < 0) return {};
  const qsizetype open = text.indexOf(u'>', at);
  if (open < 0) return {};
  const qsizetype close = text.indexOf(u'<', open + 1);
  // A length of -1 makes mid take everything to the end, so a value cut off before its closing tag
  // is still returned.
  const qsizetype length = close < 0 ? -1 : close - open - 1;
  return text.mid(open + 1, length).trimmed();
}

std::int16_t FindControlUrl(const QString& description, std::array<QString, 2>& controlUrls) {
  for (std::size_t i = 0; i < kUpnpServiceTypes.size(); ++i) {
    const qsizetype at = description.indexOf(QString::fromLatin1(kUpnpServiceTypes[i]), 0, Qt::CaseInsensitive);
    // The search starts at the service's type, so a controlURL listed earlier for another service
    // is passed over.
    if (at >= 0) controlUrls[i] = ExtractXmlValue(description.mid(at), QStringLiteral("controlURL"));
  }
  // 1 is also the answer when neither service has a URL, so it does not prove that one was found.
  return controlUrls[0].isEmpty() ? 1 : 0;
}

int HttpReplyFailed(const QString& text) {
  const qsizetype end = text.indexOf(u'\n');
  if (end < 0) return 1;
  const QString first = text.left(end);
  // Search answers pass through here too, as they open with the same status line. "HTTP/1.1 500
  // Internal Server Error" gives 1.
  const bool ok = first.contains(QStringLiteral("HTTP"), Qt::CaseInsensitive) &&
                  first.contains(QStringLiteral("200 OK"), Qt::CaseInsensitive);
  return ok ? 0 : 1;
}

QString UpnpSoapAction(std::int32_t step) {
  const SoapAction* action = ActionOfStep(step);
  return action ? QString::fromLatin1(action->name) : QString();
}

QString UpnpSoapBody(std::int32_t step, const UpnpSoapCall& call) {
  const SoapAction* action = ActionOfStep(step);
  if (!action) return {};
  return QStringLiteral("<?xml version=") + kQuote + QStringLiteral("1.0") + kQuote + QStringLiteral("?>") + kCrLf +
         QStringLiteral("<s:Envelope   xmlns:s=") + kQuote + QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/") +
         kQuote + QStringLiteral("   s:encodingStyle=") + kQuote +
         QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/") + kQuote + QStringLiteral("> <s:Body>") +
         ActionElement(*action, call) + QStringLiteral(" </s:Body></s:Envelope>");
}

QString UpnpSoapRequest(std::int32_t step, const UpnpSoapCall& call) {
  // Built first because the head states its length. That length counts characters, so it matches
  // what is sent only while every value in the call goes out as one byte per character.
  const QString body = UpnpSoapBody(step, call);
  if (body.isEmpty()) return {};
  const QString soapAction = ServiceUrn(call.serviceType) + u'#' + UpnpSoapAction(step);
  return QStringLiteral("POST ") + call.controlUrl + QStringLiteral(" HTTP/1.0") + kCrLf +
         HostLine(call.gatewayHost, call.gatewayPort) + QStringLiteral("User-Agent: ") + UpnpAgentName() + kCrLf +
         QStringLiteral("Content-Type: text/xml") + kCrLf + QStringLiteral("Content-Length: ") +
         QString::number(body.size()) + kCrLf + QStringLiteral("Connection: Close") + kCrLf +
         QStringLiteral("SOAPaction: ") + kQuote + soapAction + kQuote + kCrLf + QStringLiteral("Cache-Control: no-cache") +
         kCrLf + QStringLiteral("Pragma: no-cache") + kCrLf + kCrLf + body;
}

}  // namespace net
