/*
 * Plays a home gateway to a UPnP client over two sockets, driven by Qt's event loop. A search
 * datagram is answered with the description's address; the client fetches that description over
 * HTTP and posts SOAP actions to a control path listed there. Each connection carries one request:
 * Read gathers and records it, Serve picks the page or service, Soap works on the port mapping
 * table, and Reply sends the answer and closes, unless silent is set. The public settings are read
 * while answering, so a change takes effect from the next search or request.
 */
#include "tools/fake_gateway/fake_gateway.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace fake_gateway {
namespace {

// Limits the head, the blank line and the body taken together, so a request of exactly 65536 bytes
// still passes.
constexpr qsizetype kMaxRequestBytes = 64 * 1024;
const QByteArray kServiceUrn = "urn:schemas-upnp-org:service:";
// The version suffix is part of the name: the same text goes into the description and must match
// the client's SOAPAction.
const QByteArray kPpp = "WANPPPConnection:1";
const QByteArray kIp = "WANIPConnection:1";

// UPnP's error codes for what this gateway refuses.
struct UpnpError {
  int code;
  const char* text;
};
// These codes travel inside the SOAP fault's XML; the HTTP status beside each of them is 500.
constexpr UpnpError kInvalidAction{401, "Invalid Action"};
constexpr UpnpError kInvalidArgs{402, "Invalid Args"};
constexpr UpnpError kActionFailed{501, "Action Failed"};
constexpr UpnpError kBadIndex{713, "SpecifiedArrayIndexInvalid"};
constexpr UpnpError kNoSuchEntry{714, "NoSuchEntryInArray"};
constexpr UpnpError kOnlyPermanentLeases{725, "OnlyPermanentLeasesSupported"};

QByteArray Reason(int status) {
  static const std::map<int, QByteArray> reasons = {
      {200, "OK"}, {400, "Bad Request"}, {404, "Not Found"}, {413, "Payload Too Large"}, {500, "Internal Server Error"}};
  const auto found = reasons.find(status);
  // A status missing from the table still gets a reason phrase, so the status line keeps its three
  // parts.
  return found == reasons.end() ? QByteArray("Error") : found->second;
}

QByteArray Envelope(const QByteArray& inner) {
  return "<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>" +
         inner + "</s:Body></s:Envelope>\r\n";
}

QByteArray Fault(const UpnpError& error) {
  return Envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail>"
                  "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>" +
                  QByteArray::number(error.code) + "</errorCode><errorDescription>" + error.text +
                  "</errorDescription></UPnPError></detail></s:Fault>");
}

QByteArray Element(const char* name, const QString& value) {
  return QByteArray("<") + name + ">" + value.toUtf8() + "</" + name + ">";
}

// The bytes before `end`, or all of them when `end` is not there.
QByteArray UpTo(const QByteArray& bytes, const char* end) {
  const qsizetype at = bytes.indexOf(end);
  return at < 0 ? bytes : bytes.left(at);
}

// The header's value, without the name; empty when the head has no such header.
QByteArray HeaderValue(const QByteArray& head, const QByteArray& name) {
  // Splitting at the line feed and trimming takes off the carriage return, so both line endings
  // work. The colon is part of the comparison, so "ST" does not match a longer name that begins
  // with it. Names compare without regard to case, and the first match wins.
  for (const QByteArray& line : head.split('\n')) {
    const QByteArray bare = line.trimmed();
    if (bare.toLower().startsWith(name.toLower() + ':')) return bare.mid(name.size() + 1).trimmed();
  }
  return {};
}

// The arguments of the action element, by name; false when the body is no envelope holding
// that action.
bool ReadArguments(const QByteArray& body, const QString& action, std::map<QString, QString>& arguments) {
  QXmlStreamReader xml(body);
  int depth = 0;
  // Stays -1 until the action element is found; real depths start at 1.
  int actionDepth = -1;
  QString current;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        if (actionDepth < 0 && xml.name() == action) {
          actionDepth = depth;
        } else if (actionDepth > 0 && depth == actionDepth + 1) {
          current = xml.name().toString();
          // The index operator creates the entry, since an element without text brings no
          // Characters token that would.
          arguments[current];  // an empty argument is still given
        }
        break;
      case QXmlStreamReader::Characters:
        // Appends because the reader may hand over one text in several pieces.
        if (!current.isEmpty()) arguments[current] += xml.text().toString();
        break;
      case QXmlStreamReader::EndElement:
        // Without this, the white space between two arguments would be added to the one before it.
        current.clear();
        --depth;
        break;
      default: break;
    }
  }
  // The reader also stops at malformed XML, so reaching the end of the loop proves nothing by
  // itself.
  return !xml.hasError() && actionDepth > 0;
}

// Builds one service entry; a type other than kPpp is described as the IP service. The control URL
// is the same constant Serve compares paths with, so the two cannot drift apart.
QByteArray ServiceXml(const QByteArray& type) {
  const QByteArray shortName = type == kPpp ? "PPPConn" : "IPConn";
  const QByteArray control = type == kPpp ? kPppControlPath : kIpControlPath;
  return "<service><serviceType>" + kServiceUrn + type + "</serviceType><serviceId>urn:upnp-org:serviceId:" +
         shortName + "1</serviceId><controlURL>" + control + "</controlURL><eventSubURL>/evt/" + shortName +
         "</eventSubURL><SCPDURL>/" + shortName + ".xml</SCPDURL></service>";
}

// Both Description and Serve ask this, so a service left out of the description also answers 404
// on its control path.
QList<QByteArray> ListedServices(Services services) {
  switch (services) {
    case Services::PppThenIp: return {kPpp, kIp};
    case Services::IpThenPpp: return {kIp, kPpp};
    case Services::PppOnly: return {kPpp};
    case Services::IpOnly: return {kIp};
  }
  return {};
}

}  // namespace

FakeGateway::FakeGateway() {
  for (const char* target : {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                             "urn:schemas-upnp-org:service:WANIPConnection:1",
                             "urn:schemas-upnp-org:service:WANPPPConnection:1", "upnp:rootdevice"}) {
    answeredTargets << QString::fromLatin1(target);
  }
  connect(&udp_, &QUdpSocket::readyRead, this, &FakeGateway::AnswerSearches);
  connect(&http_, &QTcpServer::newConnection, this, [this] {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* client = http_.nextPendingConnection()) {
      // The server owns the socket at first. Moving it under the gateway lets the destructor find
      // it among its own children.
      client->setParent(this);
      connect(client, &QTcpSocket::readyRead, this, [this, client] { Read(client); });
      connect(client, &QTcpSocket::disconnected, this, [this, client] {
        // Counts every disconnect, including one that Reply began.
        ++closedConnections;
        // The socket is still running its own code while it emits this signal, so its deletion has
        // to wait for the event loop.
        client->deleteLater();
      });
    }
  });
}

// Deletes the sockets while the members their handlers use still exist; the base class would
// delete its children only after those members are gone.
FakeGateway::~FakeGateway() { qDeleteAll(findChildren<QTcpSocket*>()); }

bool FakeGateway::Start(const QHostAddress& address, quint16 ssdpPort, quint16 httpPort) {
  // When the UDP bind fails, the HTTP server is not started. With port 0 the chosen numbers are
  // known only afterwards, through ssdpPort() and httpPort().
  return udp_.bind(address, ssdpPort) && http_.listen(address, httpPort);
}

void FakeGateway::AnswerSearches() {
  // Drains the socket, because Qt does not announce further datagrams while one is left unread.
  while (udp_.hasPendingDatagrams()) {
    const QNetworkDatagram datagram = udp_.receiveDatagram();
    // Noted before the checks, so ignored searches are seen too.
    searches << datagram.data();
    const QString target = QString::fromLatin1(HeaderValue(datagram.data(), "ST"));
    // The target must match an entry exactly, including case; a datagram without an ST header
    // gives an empty target.
    if (silent || !answeredTargets.contains(target)) continue;
    const QByteArray answer = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nST: " + target.toLatin1() +
                              "\r\nUSN: uuid:fake-gateway-1::" + target.toLatin1() +
                              "\r\nEXT:\r\nSERVER: Linux UPnP/1.0 QuendaraFakeGateway/1\r\nLOCATION: http://" +
                              locationHost.toLatin1() + ':' + QByteArray::number(httpPort()) + kDescriptionPath +
                              "\r\n\r\n";
    // Goes straight back to the address and port that asked, not to a group.
    udp_.writeDatagram(answer, datagram.senderAddress(), static_cast<quint16>(datagram.senderPort()));
  }
}

QByteArray FakeGateway::Description() const {
  QByteArray services;
  // The local variable hides the setting of the same name, hence this->.
  for (const QByteArray& type : ListedServices(this->services)) services += ServiceXml(type);
  // An XML comment makes the document longer without changing what a parser reads from it.
  const QByteArray padding = descriptionPadding > 0 ? "<!--" + QByteArray(descriptionPadding, 'x') + "-->" : "";
  return "<?xml version=\"1.0\"?>\r\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\">" + padding +
         "<specVersion><major>1</major><minor>0</minor></specVersion><device>"
         "<deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>"
         "<friendlyName>Fake gateway</friendlyName><serviceList><service>"
         "<serviceType>urn:schemas-upnp-org:service:Layer3Forwarding:1</serviceType>"
         "<serviceId>urn:upnp-org:serviceId:L3Forwarding1</serviceId><controlURL>/ctl/L3F</controlURL>"
         "<eventSubURL>/evt/L3F</eventSubURL><SCPDURL>/L3F.xml</SCPDURL></service></serviceList><deviceList><device>"
         "<deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType><deviceList><device>"
         "<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType><serviceList>" +
         services + "</serviceList></device></deviceList></device></deviceList></device></root>\r\n";
}

// Tests in a fixed order and gives the first reason that applies. requestEnd is the offset just
// past the body, as Read works it out.
QString FakeGateway::Refusal(const QByteArray& request, qsizetype requestEnd) {
  const QByteArray requestLine = UpTo(request, "\r\n");
  if (requestLine.endsWith(' ')) return QStringLiteral("a space after the version");
  if (requestLine.startsWith("POST ")) {
    const QByteArray soapAction = HeaderValue(UpTo(request, "\r\n\r\n"), "SOAPAction");
    // The size test catches a lone quote, which both starts and ends with one. A missing header
    // gives an empty value and is refused here as well.
    if (soapAction.size() < 2 || !soapAction.startsWith('"') || !soapAction.endsWith('"')) {
      return QStringLiteral("an unquoted SOAPaction");
    }
  }
  if (request.size() > requestEnd) return QStringLiteral("bytes after the request's end");
  return {};
}

// Runs whenever bytes arrive and keeps a connection's state in properties on its socket: "pending"
// for the bytes so far, "done" once the request is taken, and "record" for its index in requests.
void FakeGateway::Read(QTcpSocket* client) {
  if (client->property("done").toBool()) {
    // Whatever follows the request is noted with it, and left unanswered.
    const auto record = static_cast<std::size_t>(client->property("record").toInt());
    // Checks the index because requests is public and may have been emptied meanwhile.
    if (QByteArray more = client->readAll(); record < requests.size()) requests[record].bytes += more;
    return;
  }
  const QByteArray pending = client->property("pending").toByteArray() + client->readAll();
  const qsizetype headEnd = pending.indexOf("\r\n\r\n");
  if (headEnd < 0 && pending.size() <= kMaxRequestBytes) {
    client->setProperty("pending", pending);
    return;
  }
  const QByteArray head = headEnd < 0 ? pending : pending.left(headEnd);
  const qsizetype length = HeaderValue(head, "Content-Length").toLongLong();
  // With the head ending at 100 and a Content-Length of 50, the request ends at 100 + 4 + 50 =
  // 154. A missing length counts as 0.
  const qsizetype requestEnd = headEnd + 4 + std::max<qsizetype>(length, 0);
  // Waits for the rest of the body only if the whole fits the limit; a larger announced length is
  // refused at once.
  if (headEnd >= 0 && pending.size() < requestEnd && requestEnd <= kMaxRequestBytes) {
    client->setProperty("pending", pending);
    return;
  }
  // Set before any answer, so later bytes cannot start a second request.
  client->setProperty("done", true);
  client->setProperty("record", static_cast<int>(requests.size()));
  requests.push_back({pending, 0, {}});
  // This reference points into the vector, so nothing may be added to requests until the request
  // is dealt with.
  RecordedRequest& record = requests.back();
  if (headEnd < 0 || requestEnd > kMaxRequestBytes) return Reply(client, 413, "Request too large\n", record);
  if (strict && !Refusal(pending, requestEnd).isEmpty()) return Reply(client, 400, "Bad request\n", record);
  Serve(client, head, pending.mid(headEnd + 4, length), record);
}

void FakeGateway::Serve(QTcpSocket* client, const QByteArray& head, const QByteArray& body, RecordedRequest& record) {
  // Trimming lets "GET /rootDesc.xml HTTP/1.1 " still split into three parts when strict is off.
  const QList<QByteArray> requestLine = UpTo(head, "\r\n").trimmed().split(' ');
  if (requestLine.size() != 3) return Reply(client, 400, "Bad request\n", record);
  const QByteArray& path = requestLine[1];
  if (requestLine[0] == "GET") {
    if (path != kDescriptionPath) return Reply(client, 404, "Not found\n", record);
    return Reply(client, 200, Description(), record);
  }
  const QList<QByteArray> listed = ListedServices(services);
  const QByteArray service = path == kPppControlPath ? kPpp : path == kIpControlPath ? kIp : QByteArray();
  if (requestLine[0] != "POST" || service.isEmpty() || !listed.contains(service)) {
    return Reply(client, 404, "Not found\n", record);
  }
  QByteArray soapAction = HeaderValue(head, "SOAPAction");
  if (soapAction.startsWith('"') && soapAction.endsWith('"') && soapAction.size() >= 2) {
    soapAction = soapAction.mid(1, soapAction.size() - 2);
  }
  const qsizetype hash = soapAction.indexOf('#');
  // Stored before the checks below, so refused actions are recorded by name as well.
  record.action = QString::fromLatin1(soapAction.mid(hash + 1));
  // The service named before the '#' must be the one whose control path was used.
  if (hash < 0 || soapAction.left(hash) != kServiceUrn + service) return Reply(client, 500, Fault(kInvalidAction), record);
  if (failPpp && service == kPpp) return Reply(client, 500, Fault(kActionFailed), record);
  int status = 200;
  const QByteArray answer = Soap(QString::fromLatin1(service), record.action, body, status);
  Reply(client, status, answer, record);
}

QByteArray FakeGateway::Soap(const QString& service, const QString& action, const QByteArray& body, int& status) {
  std::map<QString, QString> in;
  // Every early return below is a fault, so failure is the default and success is set at the end.
  status = 500;
  if (!ReadArguments(body, action, in)) return Fault(kInvalidArgs);
  const auto findMapping = [this, &in] {
    return std::find_if(mappings.begin(), mappings.end(), [&in](const PortMapping& mapping) {
      // Port and protocol alone identify a mapping; the remote host is not compared. A missing
      // argument reads as empty, or 0 as a number.
      return mapping.externalPort == in["NewExternalPort"].toInt() &&
             mapping.protocol.compare(in["NewProtocol"], Qt::CaseInsensitive) == 0;
    });
  };
  QByteArray out;
  if (action == "GetExternalIPAddress") {
    out = Element("NewExternalIPAddress", externalAddress);
  } else if (action == "AddPortMapping") {
    const PortMapping mapping{in["NewRemoteHost"],          in["NewExternalPort"].toInt(), in["NewProtocol"],
                              in["NewInternalPort"].toInt(), in["NewInternalClient"],       in["NewEnabled"] == "1",
                              in["NewPortMappingDescription"], in["NewLeaseDuration"].toInt()};
    if (refuseFiniteLease && mapping.leaseSeconds != 0) return Fault(kOnlyPermanentLeases);
    // Adding a mapping that is already there replaces it in place, so the listing order and
    // indexes stay as they were.
    if (const auto found = findMapping(); found != mappings.end()) *found = mapping;
    else mappings.push_back(mapping);
  } else if (action == "GetGenericPortMappingEntry") {
    bool numeric = false;
    const int index = in["NewPortMappingIndex"].toInt(&numeric);
    // The default refuseListingAt of -1 matches no entry, as negative indexes are refused anyway.
    if (!numeric || index < 0 || index >= static_cast<int>(mappings.size()) || index == refuseListingAt) {
      return Fault(kBadIndex);
    }
    const PortMapping& mapping = mappings[static_cast<std::size_t>(index)];
    out = Element("NewRemoteHost", mapping.remoteHost) +
          Element("NewExternalPort", QString::number(mapping.externalPort)) + Element("NewProtocol", mapping.protocol) +
          Element("NewInternalPort", QString::number(mapping.internalPort)) +
          Element("NewInternalClient", mapping.internalClient) +
          Element("NewEnabled", mapping.enabled ? QStringLiteral("1") : QStringLiteral("0")) +
          Element("NewPortMappingDescription", mapping.description) +
          Element("NewLeaseDuration", QString::number(mapping.leaseSeconds));
  } else if (action == "DeletePortMapping") {
    const auto found = findMapping();
    if (found == mappings.end()) return Fault(kNoSuchEntry);
    // Later entries move down by one index, which a client deleting while it lists will notice.
    mappings.erase(found);
  } else {
    return Fault(kInvalidAction);
  }
  status = 200;
  const QByteArray name = action.toLatin1() + "Response";
  return Envelope("<u:" + name + " xmlns:u=\"" + kServiceUrn + service.toLatin1() + "\">" + out + "</u:" + name + ">");
}

void FakeGateway::Reply(QTcpSocket* client, int status, const QByteArray& body, RecordedRequest& record) {
  // When silent, the status stays 0, the mark of an unanswered request.
  if (!silent) record.status = status;
  // Runs before the bytes are written, with the status already filled in.
  if (noted) noted(record);
  if (silent) return;
  client->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + Reason(status) +
                "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nServer: Linux UPnP/1.0 QuendaraFakeGateway/1\r\n\r\n" + body);
  // Qt sends what is still waiting to be written before it closes the connection.
  client->disconnectFromHost();
}

}  // namespace fake_gateway
