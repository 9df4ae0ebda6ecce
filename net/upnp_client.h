#pragma once
// The wire side of a window's UPnP client on its socket control WinsockSOAP: the SSDP search,
// the fetch of the gateway's device description and the SOAP requests, one request at a time.
// The socket's Connect event sends the request of the current step; the reply is collected
// as it comes (the whole reply so far stays in UpnpReplyText) and UpnpReplyDue is raised when
// the owner should read it: after an SSDP answer, when the gateway closes, and after an error.
// Reading the replies and choosing the next step is the owner's.
#include "net/socket_control.h"
#include "net/upnp_messages.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace net {

class UpnpClient : public QObject {
  Q_OBJECT

 public:
  explicit UpnpClient(QObject* parent = nullptr);

  // The state, as the mapping code reads and sets it.
  std::int32_t UpnpStep = kUpnpIdle;
  QString UpnpReplyText;
  std::int16_t UpnpErrorMark = 0;  // 2 after an error, a reply past the cap included
  QString GatewayHost;
  std::int32_t GatewayPort = 0;
  QString DescriptionPath;
  std::array<QString, 2> ServiceTypes;
  std::array<QString, 2> ControlUrls;
  std::int16_t ServiceIndex = 0;
  std::array<QString, 4> SearchTargets;
  std::int16_t TargetIndex = 0;
  QString SoapRequest;
  QString MappingTag;
  QString MappingProtocol = QStringLiteral("TCP");
  QString InternalClient;      // the address the mapping forwards to
  std::int32_t LeaseSeconds = 0;
  // Where the last SSDP answer came from.
  QHostAddress AnswerSender;
  // While it answers true (the window's reset mark), a connection sends nothing.
  std::function<bool()> ResetMarkSet;

  // Both the gateway's host and port are known.
  bool GatewayKnown() const;

  // Searches for the current target; with a known gateway asks for the external address at once.
  void UpnpSearch();
  // Follows a trusted LOCATION of an SSDP answer to the device description; any other
  // answer changes nothing.
  void FetchUpnpDescription(const QString& answer);
  // Fills ControlUrls and chooses ServiceIndex.
  void FindControlUrl(const QString& description);
  // Builds the current step's request into SoapRequest and connects to the gateway; a step
  // without an action sends nothing.
  void UpnpSendSoap(const QString& argument);

  Socket& WinsockSOAP() { return socket_; }

 signals:
  void UpnpReplyDue();

 private:
  void OnConnect();
  void OnDataArrival();
  void OnError(std::int16_t number);
  void ConnectToGateway();

  Socket socket_;
};

}  // namespace net
