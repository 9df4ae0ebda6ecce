#pragma once
// A stand-in for a home Internet gateway, for the UPnP client's tests and for runs by hand:
// a UDP socket that answers SSDP searches, and an HTTP server with the device description and
// the four SOAP actions of a WAN connection service. It listens on the address it is given
// (127.0.0.1 in tests and in its program); the addresses it names in its answers are text
// only. It records every request, and can be told to misbehave as real gateways do.
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUdpSocket>

#include <functional>
#include <vector>

class QTcpSocket;

namespace fake_gateway {

struct PortMapping {
  QString remoteHost;
  int externalPort = 0;
  QString protocol = QStringLiteral("TCP");
  int internalPort = 0;
  QString internalClient;
  bool enabled = true;
  QString description;
  int leaseSeconds = 0;
};

// Which WAN connection services the description lists, in its order.
enum class Services { PppThenIp, IpThenPpp, PppOnly, IpOnly };

inline constexpr const char* kDescriptionPath = "/rootDesc.xml";
inline constexpr const char* kPppControlPath = "/ctl/PPPConn";
inline constexpr const char* kIpControlPath = "/ctl/IPConn";

// One request as it came, and the status it was answered with (0 while unanswered).
struct RecordedRequest {
  QByteArray bytes;
  int status = 0;
  QString action;  // the SOAP action, empty for a GET
};

class FakeGateway : public QObject {
 public:
  FakeGateway();
  ~FakeGateway() override;

  // Both sockets on the address, each on the port given (0: one the system picks).
  bool Start(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost), quint16 ssdpPort = 0,
             quint16 httpPort = 0);
  quint16 ssdpPort() const { return udp_.localPort(); }
  quint16 httpPort() const { return http_.serverPort(); }

  // What it is told.
  QStringList answeredTargets;  // the search targets it answers; all four at first
  QString locationHost = QStringLiteral("127.0.0.1");  // the host its LOCATION names
  Services services = Services::PppThenIp;
  bool failPpp = false;          // every action of the PPP service answers 500
  QString externalAddress = QStringLiteral("203.0.113.7");
  std::vector<PortMapping> mappings;
  int refuseListingAt = -1;      // the entry index refused besides those past the table
  bool refuseFiniteLease = false;  // AddPortMapping with a lease other than 0 gets error 725
  bool silent = false;           // no search is answered, no request gets a reply
  bool strict = false;           // refuses what strict gateways refuse (see Refusal)
  int descriptionPadding = 0;    // bytes of comment added to the description

  // What it saw.
  QList<QByteArray> searches;          // each datagram received
  std::vector<RecordedRequest> requests;
  int closedConnections = 0;           // connections the client side has closed or lost
  // Runs for each request once it is answered (or, when silent, once it came).
  std::function<void(const RecordedRequest&)> noted;

  // Why a strict gateway refuses a request, or empty when it takes it: a space after the
  // request line's version, an unquoted SOAPaction, or bytes after the request's end.
  static QString Refusal(const QByteArray& request, qsizetype requestEnd);

  QByteArray Description() const;

 private:
  void AnswerSearches();
  void Read(QTcpSocket* client);
  void Serve(QTcpSocket* client, const QByteArray& head, const QByteArray& body, RecordedRequest& record);
  void Reply(QTcpSocket* client, int status, const QByteArray& body, RecordedRequest& record);
  QByteArray Soap(const QString& service, const QString& action, const QByteArray& body, int& status);

  QUdpSocket udp_;
  QTcpServer http_;
};

}  // namespace fake_gateway
