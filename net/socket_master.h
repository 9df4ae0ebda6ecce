#pragma once
// One socket of network play, TCP or UDP over IPv4, that never blocks: it connects (looking a
// host name up on the side), listens and hands incoming connections over, sends and
// receives, and reports what happens through its events. Every socket of the two networked
// games is one of these, owned by a Socket control.
//
// States: 0 closed, 1 open (UDP bound, or any socket after Bind), 2 listening, 3 never
// entered, 4 resolving a host name, 5 resolved, 6 connecting, 7 connected, 8 closing (the
// peer closed), 9 error. State 9 is left only through CloseSck.
//
// A call that fails gives back its failure (number, description, source) and changes
// nothing more; what fails later is the Error event, which puts the socket in state 9.
// Handlers may close, connect, accept or destroy the socket inside any event.
#include "net/socket_errors.h"
#include "net/wire_text.h"
#include "net/wire_values.h"

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>

class QHostInfo;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

namespace net {

// The state of a connected socket (see above).
constexpr std::int32_t kSocketConnected = 7;

inline constexpr std::int32_t kProtocolTcp = 0;
inline constexpr std::int32_t kProtocolUdp = 1;

// A port as a caller gives it: a number, or a text that is taken when it holds a whole
// decimal number.
class PortValue {
 public:
  PortValue(std::int32_t number) : number_(number) {}
  PortValue(const QString& text);
  PortValue(const char* text) : PortValue(QString::fromUtf8(text)) {}

  bool numeric() const { return numeric_; }
  std::int64_t number() const { return number_; }

 private:
  bool numeric_ = true;
  std::int64_t number_ = 0;
};

class CSocketMaster : public QObject {
  Q_OBJECT

 public:
  explicit CSocketMaster(QObject* parent = nullptr);
  ~CSocketMaster() override;

  // Properties: get, and Set for let. The lets fail with 40020 in a state that forbids them
  // and with 40014 for a port outside 0..65535.
  std::int32_t RemotePort() const { return remotePort_; }
  SocketResult SetRemotePort(std::int32_t lngPort);
  QString RemoteHost() const { return remoteHost_; }
  SocketResult SetRemoteHost(const QString& strHost);
  QString RemoteHostIP() const { return remoteHostIP_; }
  // The port actually bound once it is known, else the requested one.
  std::int32_t LocalPort() const { return boundPort_ != 0 ? boundPort_ : localPort_; }
  SocketResult SetLocalPort(std::int32_t lngPort);
  std::int32_t state() const { return state_; }
  QString LocalHostName() const;
  // Connected: the local end's address; otherwise this computer's first address.
  QString LocalIP(std::optional<SocketError>* failure = nullptr) const;
  std::int32_t BytesReceived() const;
  std::int32_t SocketHandle() const { return handle_; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& strTag) { tag_ = strTag; }
  std::int32_t Protocol() const { return protocol_; }
  SocketResult SetProtocol(std::int32_t enmProtocol);

  SocketResult CloseSck();
  SocketResult Connect();
  SocketResult Connect(const QString& remoteHost);
  SocketResult Connect(const QString& remoteHost, PortValue remotePort);
  // Binds to a dotted address, or to the listen address of the configuration.
  SocketResult Bind();
  SocketResult Bind(PortValue localPort);
  SocketResult Bind(PortValue localPort, const QString& localIP);
  SocketResult Listen();
  SocketResult Accept(std::int32_t requestID);

  // Texts go out in the wire code page; an empty text or array sends nothing.
  SocketResult SendData(const QString& data) { return SendBytes(ToWireBytes(data)); }
  SocketResult SendData(const char* data) { return SendData(QString::fromUtf8(data)); }
  SocketResult SendData(const QByteArray& data) { return SendBytes(data); }
  template <WireValue T>
  SocketResult SendData(T data) {
    return SendBytes(WireImage(data));
  }

  // Text and byte arrays take everything available, or at most maxLen bytes; a fixed-size
  // value takes its width, or nothing while fewer bytes are there. The result's count is
  // the number of bytes taken. PeekData leaves them where they are.
  SocketResult GetData(QString& data, std::optional<std::int32_t> maxLen = {}) { return ReadText(data, maxLen, false); }
  SocketResult GetData(QByteArray& data, std::optional<std::int32_t> maxLen = {}) {
    return ReadBytes(data, maxLen, false);
  }
  template <WireValue T>
  SocketResult GetData(T& data, std::optional<std::int32_t> maxLen = {}) {
    return ReadValue(data, maxLen, false);
  }
  SocketResult PeekData(QString& data, std::optional<std::int32_t> maxLen = {}) { return ReadText(data, maxLen, true); }
  SocketResult PeekData(QByteArray& data, std::optional<std::int32_t> maxLen = {}) {
    return ReadBytes(data, maxLen, true);
  }
  template <WireValue T>
  SocketResult PeekData(T& data, std::optional<std::int32_t> maxLen = {}) {
    return ReadValue(data, maxLen, true);
  }

  // What a TCP socket keeps unread before it gives up with Error 10055; the configuration's
  // peer cap unless set. Its accepted connections are held with the same cap.
  std::int32_t ReceiveCap() const { return receiveCap_; }
  void SetReceiveCap(std::int32_t bytes);
  // TCP: while held, nothing more is read from the peer, which the system then holds back;
  // let go, what came meanwhile arrives from the event loop.
  void HoldReading(bool held);
  // TCP: what was sent and the system has not taken yet.
  std::int32_t BytesUnsent() const;

 signals:
  // The events. The two that share a name with a method carry "Event".
  void CloseSckEvent();
  void ConnectEvent();
  void ConnectionRequest(std::int32_t requestID);
  void DataArrival(std::int32_t bytesTotal);
  // A handler that sets CancelDisplay to false has the description shown in a message box.
  void Error(std::int16_t Number, QString& Description, std::int32_t sCode, const QString& Source,
             const QString& HelpFile, std::int32_t HelpContext, bool& CancelDisplay);
  void SendComplete();
  void SendProgress(std::int32_t bytesSent, std::int32_t bytesRemaining);
  // Every change of state, delivered from the event loop in the order they happened.
  void StateChanged(std::int32_t state);

 private:

  SocketResult ConnectWith(const std::optional<QString>& host, const std::optional<PortValue>& port);
  SocketResult BindInternal(const std::optional<PortValue>& port, const std::optional<QString>& address);
  void SocketExists();
  void DropSocket();
  SocketResult ResolveIfHostname();
  void FinishHostLookup(const QHostInfo& info);
  SocketResult ConnectToIP(const QHostAddress& address);

  SocketResult SendBytes(const QByteArray& bytes);
  bool HandOverUnsent();
  // A TCP send the system refused: the Error event, and the failure for the caller.
  SocketResult SendFailed();
  SocketResult SendBufferedDataUDP(const QByteArray& bytes);

  SocketResult ReadText(QString& data, std::optional<std::int32_t> maxLen, bool peek);
  SocketResult ReadBytes(QByteArray& data, std::optional<std::int32_t> maxLen, bool peek);
  template <WireValue T>
  SocketResult ReadValue(T& data, std::optional<std::int32_t> maxLen, bool peek) {
    std::optional<QByteArray> image;
    SocketResult result = Receive(image, maxLen, peek, WireWidth<T>());
    if (image) data = FromWireImage<T>(*image);
    return result;
  }
  // fixedWidth 0: as many bytes as there are, or maxLen. `out` is set when the caller's
  // variable takes a value.
  SocketResult Receive(std::optional<QByteArray>& out, std::optional<std::int32_t> maxLen, bool peek,
                       int fixedWidth);
  bool HasHeadDatagram();

  void WatchTcp();
  void WatchUdp();
  void OnConnected();
  void OnTcpReadyRead();
  void OnUdpReadyRead();
  void OnBytesWritten(qint64 bytes);
  void OnSocketError();
  void OnPeerClosed();
  void OnNewConnection();
  bool RecvDataToBuffer();
  bool HoldIncoming(QTcpSocket* peer);
  void TakeAsHolder(QTcpSocket* peer, std::int32_t cap);

  static std::int32_t NewHandle();
  void SetState(std::int32_t state);
  // Puts the socket in state 9 and raises Error; false when a handler destroyed the socket.
  // RecvDataToBuffer and the other event steps answer false when nothing more may follow.
  bool RaiseErrorEvent(std::int32_t code, const char* operation);
  // Ends the connection of a peer that left too much unsent, as the peer's close.
  void DropUnreadingPeer();
  // The bytes after the last message end once `available` more are read.
  qsizetype UnfinishedAfterRead(qint64 available) const;
  // Emits one event; false when a handler destroyed the socket, which then must not be touched.
  template <class Emit>
  bool Raise(Emit&& emitEvent) {
    QPointer<CSocketMaster> self(this);
    emitEvent();
    return !self.isNull();
  }

  std::int32_t handle_ = -1;
  std::int32_t state_ = 0;
  QString tag_;
  QString remoteHost_;
  std::int32_t remotePort_ = 0;
  QString remoteHostIP_;
  std::int32_t localPort_ = 0;
  std::int32_t boundPort_ = 0;
  QHostAddress boundAddress_;
  QString localIP_;
  std::int32_t protocol_ = kProtocolTcp;
  std::int32_t receiveCap_;
  bool holder_ = false;
  bool readingHeld_ = false;
  int lookupId_ = -1;
  std::int32_t sendCount_ = 0;
  QByteArray receiveBuffer_;
  std::int64_t bytesReceived_ = 0;  // every byte read from the TCP socket so far
  // The holder of an accepted connection remembers why it failed, for the one that accepts it.
  std::optional<std::pair<std::int32_t, const char*>> holderFailure_;

  QTcpSocket* tcp_ = nullptr;
  QUdpSocket* udp_ = nullptr;
  QTcpServer* server_ = nullptr;
  // The datagram at the head of the queue once it has been looked at, and its number.
  std::optional<QNetworkDatagram> head_;
  std::int64_t headSerial_ = 0;
};

}  // namespace net
