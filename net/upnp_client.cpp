/*
 * Drives one socket through the UPnP exchange: a UDP search first, then a new TCP connection for
 * the description and for each SOAP request. UpnpStep ties the events together: it is set before
 * the socket is used, OnConnect picks the request to send by it, and OnDataArrival decides by it
 * how to read. Replies gather in UpnpReplyText, and UpnpReplyDue tells the owner to read them and
 * set the next step.
 */
#include "net/upnp_client.h"

#include "net/net_config.h"
#include "net/socket_errors.h"

namespace net {

namespace {

template <std::size_t N>
void Fill(std::array<QString, N>& texts, const std::array<const char*, N>& from) {
  for (std::size_t i = 0; i < N; ++i) texts[i] = QString::fromLatin1(from[i]);
}

}  // namespace

UpnpClient::UpnpClient(QObject* parent) : QObject(parent), socket_(-1, this) {
  Fill(ServiceTypes, kUpnpServiceTypes);
  Fill(SearchTargets, kUpnpSearchTargets);
  connect(&socket_, &Socket::ConnectEvent, this, &UpnpClient::OnConnect);
  connect(&socket_, &Socket::DataArrival, this, &UpnpClient::OnDataArrival);
  // The gateway's close marks the end of a TCP reply, so it is passed straight on as the signal.
  connect(&socket_, &Socket::CloseSckEvent, this, &UpnpClient::UpnpReplyDue);
  connect(&socket_, &Socket::Error, this, [this](std::int32_t, std::int16_t number) { OnError(number); });
}

bool UpnpClient::GatewayKnown() const { return !GatewayHost.isEmpty() && GatewayPort != 0; }

void UpnpClient::UpnpSearch() {
  if (GatewayKnown()) {
    UpnpStep = kUpnpGetExternalAddress;
    UpnpSendSoap(QString());
    return;
  }
  Fill(SearchTargets, kUpnpSearchTargets);
  // Idle until the bind succeeds: after a failed bind the step stays idle and OnDataArrival
  // ignores whatever comes.
  UpnpStep = kUpnpIdle;
  const NetConfig& config = CurrentNetConfig();
  socket_.CloseSck();
  socket_.SetProtocol(kProtocolUdp);
  socket_.SetLocalPort(0);
  if (!socket_.Bind(0, config.ssdpBindAddress.toString()).ok()) return;
  socket_.SetRemoteHost(config.ssdpTarget.toString());
  socket_.SetRemotePort(config.ssdpPort);
  UpnpStep = kUpnpAwaitSearchAnswer;
  socket_.SendData(SsdpSearchDatagram(SearchTargets[TargetIndex]));
}

void UpnpClient::FetchUpnpDescription(const QString& answer) {
  const std::optional<UpnpLocation> location = ReadUpnpLocation(answer);
  // AnswerSender was stored by OnDataArrival with this answer, so call this before another
  // datagram replaces it. On refusal the gateway fields and the step keep their values.
  if (!location || !UpnpLocationTrusted(*location, AnswerSender, CurrentNetConfig())) return;
  GatewayHost = location->host;
  GatewayPort = location->port;
  DescriptionPath = location->path;
  UpnpStep = kUpnpAwaitDescription;
  ConnectToGateway();
}

void UpnpClient::FindControlUrl(const QString& description) {
  // The net:: prefix is needed: inside the class the plain name finds this one-argument member
  // instead.
  ServiceIndex = net::FindControlUrl(description, ControlUrls);
}

// The caller sets UpnpStep first, since it selects the action here and lets OnConnect send the
// result.
void UpnpClient::UpnpSendSoap(const QString& argument) {
  SoapRequest.clear();
  UpnpSoapCall call;
  call.serviceType = ServiceTypes[ServiceIndex];
  call.controlUrl = ControlUrls[ServiceIndex];
  call.gatewayHost = GatewayHost;
  call.gatewayPort = GatewayPort;
  call.argument = argument;
  call.internalClient = InternalClient;
  call.mappingTag = MappingTag;
  call.mappingProtocol = MappingProtocol;
  call.leaseSeconds = LeaseSeconds;
  SoapRequest = UpnpSoapRequest(UpnpStep, call);
  if (SoapRequest.isEmpty()) return;
  ConnectToGateway();
}

void UpnpClient::ConnectToGateway() {
  // The same socket served the search or an earlier request, so it is closed before its protocol
  // changes.
  socket_.CloseSck();
  socket_.SetProtocol(kProtocolTcp);
  socket_.SetLocalPort(0);
  // A gateway's reply is bounded: past the cap the socket fails, and the reply with it.
  socket_.SetReceiveCap(CurrentNetConfig().replyBufferCap);
  socket_.Connect(GatewayHost, GatewayPort);
}

void UpnpClient::OnConnect() {
  if (ResetMarkSet && ResetMarkSet()) return;
  if (UpnpStep == kUpnpAwaitDescription) {
    socket_.SendData(UpnpDescriptionRequest(DescriptionPath, GatewayHost, GatewayPort));
  } else if (UpnpStep >= kUpnpGetExternalAddress && UpnpStep <= kUpnpDeleteMapping && !SoapRequest.isEmpty()) {
    socket_.SendData(SoapRequest);
  }
}

void UpnpClient::OnDataArrival() {
  if (UpnpStep == kUpnpAwaitSearchAnswer) {
    QString datagram;
    if (!socket_.GetData(datagram).ok()) return;
    AnswerSender = QHostAddress(socket_.RemoteHostIP());
    UpnpReplyText = datagram;
    emit UpnpReplyDue();
    return;
  }
  if (UpnpStep == kUpnpIdle) return;
  // The whole reply so far stays in the socket, so the buffer always holds all of it.
  socket_.PeekData(UpnpReplyText);
}

void UpnpClient::OnError(std::int16_t number) {
  // Set before the signal, so the owner's handler already sees the failure. After other errors,
  // the text received so far stays readable.
  UpnpErrorMark = 2;
  if (number == kErrNoBufferSpace) {
    // A reply past the cap counts as failed: nothing of it is read.
    UpnpReplyText.clear();
    socket_.CloseSck();
  }
  emit UpnpReplyDue();
}

}  // namespace net
