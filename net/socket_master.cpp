/*
 * Drives a socket through its states: binding, looking up a host, connecting, listening, closing
 * and failing. Calls check the state and their arguments first, then hand the work to a Qt socket
 * or server whose signals come back to the On... methods. These compare state_ before they act, so
 * a late signal does nothing. Events are raised after the members are up to date, because a
 * handler may close or destroy the socket.
 */
#include "net/socket_master.h"

#include "net/dotted_address.h"
#include "net/loopback_guard.h"
#include "net/net_config.h"
#include "net/qt_socket_parts.h"
#include "shell/media/xpbox.h"

#include <QHostInfo>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <limits>

namespace net {

namespace {

constexpr int kListenBacklog = 5;
constexpr int kCloseLingerMs = 5000;
constexpr int kMaxHostNameBytes = 256;

// Takes 64 bits so that an oversized number is refused before it is narrowed. The lowest port is 0
// where the system may choose one, and 1 where a peer is to be reached.
bool IsPort(std::int64_t n, std::int64_t lowest) { return n >= lowest && n <= 65535; }

}  // namespace

// Handles are never used twice while the program runs, so a stale one never names a new socket.
std::int32_t CSocketMaster::NewHandle() {
  static std::int32_t next = 1000;
  if (next == std::numeric_limits<std::int32_t>::max()) next = 1000;
  return next++;
}

// " 80 " gives 80. "-1" counts as a number and is refused later by the range check (40014), while
// "80a" is not numeric and is refused as an unsupported type (40018).
PortValue::PortValue(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
  const QString trimmed = text.trimmed();
  numeric_ = whole.match(trimmed).hasMatch();
  if (!numeric_) return;
  bool fits = false;
  number_ = trimmed.toLongLong(&fits);
  // A number too long for 64 bits is still a number, and out of any port's range.
  if (!fits) number_ = std::numeric_limits<std::int64_t>::max();
}

CSocketMaster::CSocketMaster(QObject* parent)
    : QObject(parent), receiveCap_(CurrentNetConfig().peerBufferCap) {}

CSocketMaster::~CSocketMaster() { DropSocket(); }

SocketResult CSocketMaster::SetRemotePort(std::int32_t lngPort) {
  // TCP's remote end is fixed once the socket leaves state 0; a UDP socket may change it while
  // open.
  if (protocol_ != kProtocolUdp && state_ != 0) return Raised(kErrWrongState, kTextWrongState, "RemotePort");
  if (!IsPort(lngPort, 0)) return Raised(kErrBadArgument, kTextOutOfRange, "RemotePort");
  remotePort_ = lngPort;
  return {};
}

SocketResult CSocketMaster::SetRemoteHost(const QString& strHost) {
  if (protocol_ != kProtocolUdp && state_ != 0) return Raised(kErrWrongState, kTextWrongState, "RemoteHost");
  remoteHost_ = strHost;
  return {};
}

SocketResult CSocketMaster::SetLocalPort(std::int32_t lngPort) {
  if (state_ != 0) return Raised(kErrWrongState, kTextWrongState, "LocalPort");
  if (!IsPort(lngPort, 0)) return Raised(kErrBadArgument, kTextOutOfRange, "LocalPort");
  localPort_ = lngPort;
  return {};
}

SocketResult CSocketMaster::SetProtocol(std::int32_t enmProtocol) {
  if (state_ != 0) return Raised(kErrWrongState, kTextWrongState, "Protocol");
  protocol_ = enmProtocol;
  return {};
}

void CSocketMaster::SetReceiveCap(std::int32_t bytes) {
  receiveCap_ = bytes;
  // A socket made later gets the cap in SocketExists; one that already exists must be told here.
  if (tcp_) tcp_->setReadBufferSize(bytes);
}

QString CSocketMaster::LocalHostName() const { return QHostInfo::localHostName().left(kMaxHostNameBytes); }

QString CSocketMaster::LocalIP(std::optional<SocketError>* failure) const {
  if (state_ == 7) return localIP_;
  const auto& provider = CurrentNetConfig().addressProvider;
  const std::optional<QStringList> addresses = provider ? provider() : std::nullopt;
  if (!addresses) {
    // Written on failure only, so a caller should pass in an empty value to tell the two cases
    // apart.
    if (failure) *failure = RaisedSystem(kErrHostNotFound, "GetLocalIP").error;
    return {};
  }
  // A computer without a network still has its loopback address.
  return addresses->isEmpty() ? QStringLiteral("127.0.0.1") : addresses->first();
}

std::int32_t CSocketMaster::BytesReceived() const {
  if (protocol_ != kProtocolUdp) return static_cast<std::int32_t>(receiveBuffer_.size());
  // For UDP the answer is the size of one datagram, not the sum of those waiting; the one already
  // looked at comes before those still pending.
  if (head_) return static_cast<std::int32_t>(head_->data().size());
  if (udp_ && udp_->hasPendingDatagrams()) return static_cast<std::int32_t>(udp_->pendingDatagramSize());
  return 0;
}

SocketResult CSocketMaster::CloseSck() {
  // Without a handle there is nothing to close. This is why each path into state 9 needs a handle
  // first.
  if (handle_ == -1) return {};
  SetState(8);
  // A look-up under way is forgotten: its answer finds no match and is dropped. (Aborting it
  // would leave Qt's answer object behind.)
  lookupId_ = -1;
  DropSocket();
  // The system's choice of port is forgotten, but localPort_, remoteHost_ and remotePort_ stay, so
  // that Connect can be called again without arguments.
  boundPort_ = 0;
  remoteHostIP_.clear();
  receiveBuffer_.clear();
  sendCount_ = 0;
  readingHeld_ = false;
  SetState(0);
  return {};
}

void CSocketMaster::SocketExists() {
  // An existing socket is kept. Otherwise the protocol decides which one of tcp_ and udp_ is made.
  if (handle_ != -1) return;
  handle_ = NewHandle();
  if (protocol_ == kProtocolUdp) {
    udp_ = new QUdpSocket;
    PrepareQtSocket(udp_);
    WatchUdp();
  } else {
    tcp_ = new QTcpSocket;
    PrepareQtSocket(tcp_);
    tcp_->setReadBufferSize(receiveCap_);
    WatchTcp();
  }
}

// Whatever the socket still sends goes out in the background; nothing of it reaches us again.
void CSocketMaster::DropSocket() {
  const int linger = CurrentNetConfig().ScaledMs(kCloseLingerMs);
  ReleaseQtSocket(tcp_, this, linger);
  ReleaseQtSocket(udp_, this, linger);
  ReleaseQtServer(server_, this);
  tcp_ = nullptr;
  udp_ = nullptr;
  server_ = nullptr;
  head_.reset();
  // state_ is left alone here: a caller that needs another state sets it itself.
  handle_ = -1;
}

SocketResult CSocketMaster::Connect() { return ConnectWith(std::nullopt, std::nullopt); }
SocketResult CSocketMaster::Connect(const QString& remoteHost) { return ConnectWith(remoteHost, std::nullopt); }
SocketResult CSocketMaster::Connect(const QString& remoteHost, PortValue remotePort) {
  return ConnectWith(remoteHost, remotePort);
}

SocketResult CSocketMaster::ConnectWith(const std::optional<QString>& host, const std::optional<PortValue>& port) {
  if (state_ != 0) return Raised(kErrWrongState, kTextWrongState, "Connect");
  // Both port checks come before anything is stored, so a refused call leaves the remote host and
  // port as they were.
  if (port && !port->numeric()) return Raised(kErrUnsupportedType, kTextUnsupportedType, "Connect");
  if (port && !IsPort(port->number(), 1)) return Raised(kErrBadArgument, kTextOutOfRange, "Connect");
  if (host) remoteHost_ = *host;
  if (port) remotePort_ = static_cast<std::int32_t>(port->number());
  if (SocketResult bound = BindInternal(std::nullopt, std::nullopt); !bound.ok()) return bound;
  if (protocol_ == kProtocolUdp) {
    // UDP has no connection to wait for: the socket is open at once and no ConnectEvent follows.
    SetState(1);
    return {};
  }
  return ResolveIfHostname();
}

SocketResult CSocketMaster::Bind() { return Bind(localPort_, QString()); }
SocketResult CSocketMaster::Bind(PortValue localPort) { return Bind(localPort, QString()); }
SocketResult CSocketMaster::Bind(PortValue localPort, const QString& localIP) {
  if (state_ != 0) return Raised(kErrWrongState, kTextWrongState, "Bind");
  if (SocketResult bound = BindInternal(localPort, localIP); !bound.ok()) return bound;
  SetState(1);
  return {};
}

SocketResult CSocketMaster::BindInternal(const std::optional<PortValue>& port, const std::optional<QString>& address) {
  if (state_ == 1) return {};
  if (port && !port->numeric()) return Raised(kErrUnsupportedType, kTextUnsupportedType, "BindInternal");
  if (port && !IsPort(port->number(), 0)) return Raised(kErrBadArgument, kTextOutOfRange, "BindInternal");
  const auto asked = port ? static_cast<std::int32_t>(port->number()) : localPort_;
  QHostAddress where = CurrentNetConfig().listenAddress;
  if (address && !address->isEmpty()) {
    if (!IsDottedIPv4(*address)) return Raised(kErrBadArgument, kTextInvalidArgument, "BindInternal");
    where = QHostAddress(*address);
  }
  // The socket exists before anything can fail into state 9, so that CloseSck can leave it.
  SocketExists();
  if (!PassesLoopbackGuard(where, SocketSource("BindInternal"))) {
    // A handler may destroy this socket during the event, so the return below uses no member.
    RaiseErrorEvent(kErrNetworkUnreachable, "BindInternal");
    return RaisedSystem(kErrNetworkUnreachable, "BindInternal");
  }
  QAbstractSocket* socket = tcp_ ? static_cast<QAbstractSocket*>(tcp_) : udp_;
  if (!socket->bind(where, static_cast<quint16>(asked))) {
    // The code is read before DropSocket gives the socket up. The state is still 0 afterwards, so
    // the caller may try again at once.
    const std::int32_t code = SocketErrorCode(socket->error());
    DropSocket();
    return RaisedSystem(code, "BindInternal");
  }
  boundAddress_ = where;
  // Asked for 7000, localPort_ becomes 7000. Asked for 0, the system's choice goes to boundPort_
  // alone, so that after CloseSck the next bind uses localPort_ again and not that choice.
  if (asked != 0) localPort_ = asked;
  else boundPort_ = socket->localPort();
  return {};
}

SocketResult CSocketMaster::ResolveIfHostname() {
  // A dotted address needs no look-up and goes from state 0 straight to 6.
  if (IsDottedIPv4(remoteHost_)) return ConnectToIP(QHostAddress(remoteHost_));
  // The name is checked before the look-up starts, so a refused name is never asked for.
  if (!PassesLoopbackGuard(remoteHost_, SocketSource("ConnectToIP"))) {
    RaiseErrorEvent(kErrNetworkUnreachable, "ConnectToIP");
    return RaisedSystem(kErrNetworkUnreachable, "ConnectToIP");
  }
  SetState(4);
  lookupId_ = QHostInfo::lookupHost(remoteHost_, this, [this](const QHostInfo& info) { FinishHostLookup(info); });
  return {};
}

void CSocketMaster::FinishHostLookup(const QHostInfo& info) {
  // A look-up that CloseSck cancelled, or one of an earlier connection, is forgotten.
  if (info.lookupId() != lookupId_) return;
  lookupId_ = -1;
  if (state_ != 4) return;
  if (info.error() != QHostInfo::NoError) {
    RaiseErrorEvent(kErrHostNotFound, "ConnectToIP");
    return;
  }
  for (const QHostAddress& address : info.addresses()) {
    if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
    // state() passes on to 6 or 9 at once, but the queued StateChanged events still show 5 in
    // between.
    SetState(5);
    // The result can be dropped, because a refusal has already been raised as the Error event.
    ConnectToIP(address);
    return;
  }
  RaiseErrorEvent(kErrNoAddressRecord, "ConnectToIP");
}

SocketResult CSocketMaster::ConnectToIP(const QHostAddress& address) {
  // Checked again for a looked-up host, since its name says nothing about the address it resolves
  // to.
  if (!PassesLoopbackGuard(address, SocketSource("ConnectToIP"))) {
    RaiseErrorEvent(kErrNetworkUnreachable, "ConnectToIP");
    return RaisedSystem(kErrNetworkUnreachable, "ConnectToIP");
  }
  // Set before the connect call: OnSocketError ignores errors in state 0, and OnConnected accepts
  // state 6 only.
  SetState(6);
  // A refusal may come back from inside this call, as the Error event.
  tcp_->connectToHost(address, static_cast<quint16>(remotePort_));
  return {};
}

SocketResult CSocketMaster::Listen() {
  if (state_ != 0 && state_ != 1) return Raised(kErrWrongState, kTextWrongState, "Listen");
  if (protocol_ == kProtocolUdp) return RaisedSystem(kErrOperationNotSupported, "Listen");
  QHostAddress where = CurrentNetConfig().listenAddress;
  std::int32_t port = localPort_;
  if (state_ == 1) {
    // The bound socket gives its address and port to the listening one.
    where = boundAddress_;
    // LocalPort gives the port really bound, even if the system chose it. The bound socket is then
    // released so that the server can take the same port.
    port = LocalPort();
    ReleaseQtSocket(tcp_, this, 0);
    tcp_ = nullptr;
  }
  // A socket after Bind keeps its handle. Without one, the guard's failure below would leave state
  // 9 with CloseSck returning early, and no way out.
  if (handle_ == -1) handle_ = NewHandle();
  if (!PassesLoopbackGuard(where, SocketSource("Listen"))) {
    RaiseErrorEvent(kErrNetworkUnreachable, "Listen");
    return RaisedSystem(kErrNetworkUnreachable, "Listen");
  }
  server_ = new QTcpServer;
  server_->setListenBacklogSize(kListenBacklog);
  server_->setProxy(QNetworkProxy::NoProxy);
  if (!server_->listen(where, static_cast<quint16>(port))) {
    const std::int32_t code = SocketErrorCode(server_->serverError());
    DropSocket();
    // The socket from Bind was released above, so state 1 would no longer be true.
    if (state_ == 1) SetState(0);
    // The address and port are taken when the socket is bound, before it listens.
    const bool bindFailure = code == kErrAddressInUse || code == kErrAddressNotAvailable || code == kErrAccessDenied;
    return RaisedSystem(code, bindFailure ? "BindInternal" : "Listen");
  }
  if (port == 0) boundPort_ = server_->serverPort();
  // New connections are announced from the event loop, so none is missed by connecting after
  // listen.
  connect(server_, &QTcpServer::newConnection, this, &CSocketMaster::OnNewConnection);
  connect(server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
    // The first accept error moves the socket to state 9, so later ones raise nothing more.
    if (state_ == 2) RaiseErrorEvent(SocketErrorCode(error), "PostSocket");
  });
  SetState(2);
  return {};
}

void CSocketMaster::WatchTcp() {
  connect(tcp_, &QTcpSocket::connected, this, &CSocketMaster::OnConnected);
  connect(tcp_, &QTcpSocket::readyRead, this, &CSocketMaster::OnTcpReadyRead);
  connect(tcp_, &QTcpSocket::bytesWritten, this, &CSocketMaster::OnBytesWritten);
  connect(tcp_, &QTcpSocket::errorOccurred, this, &CSocketMaster::OnSocketError);
  // A peer's close can show up both here and as an error. OnPeerClosed leaves state 7, so
  // whichever comes second raises no further CloseSckEvent.
  connect(tcp_, &QTcpSocket::disconnected, this, [this] {
    if (state_ == 7) OnPeerClosed();
  });
}

void CSocketMaster::WatchUdp() {
  connect(udp_, &QUdpSocket::readyRead, this, &CSocketMaster::OnUdpReadyRead);
  connect(udp_, &QUdpSocket::errorOccurred, this, &CSocketMaster::OnSocketError);
}

void CSocketMaster::OnConnected() {
  if (state_ != 6) return;
  SizeSendBuffer(tcp_);
  boundPort_ = tcp_->localPort();
  localIP_ = tcp_->localAddress().toString();
  remotePort_ = tcp_->peerPort();
  remoteHostIP_ = tcp_->peerAddress().toString();
  // The state and the addresses are set before the event, so that a handler finds the socket
  // connected. Nothing may follow the event, as the handler may destroy the socket.
  SetState(7);
  Raise([this] { emit ConnectEvent(); });
}

void CSocketMaster::OnSocketError() {
  QAbstractSocket* socket = tcp_ ? static_cast<QAbstractSocket*>(tcp_) : udp_;
  if (!socket) return;
  const QAbstractSocket::SocketError error = socket->error();
  // The peer's close (or reset) of a connection is its close, not a failure.
  if (error == QAbstractSocket::RemoteHostClosedError && (state_ == 7 || state_ == 8)) {
    if (state_ == 7) OnPeerClosed();
    return;
  }
  // A closed socket has nothing to report, and one in state 9 has already raised its error.
  if (state_ == 0 || state_ == 9) return;
  RaiseErrorEvent(SocketErrorCode(error), "PostSocket");
}

void CSocketMaster::OnPeerClosed() {
  // What the peer sent before it closed comes first.
  if (tcp_->bytesAvailable() > 0 && !RecvDataToBuffer()) return;
  // Reading may have run a handler that closed the socket or an error that ended it; then the
  // close event is left out.
  if (state_ != 7) return;
  SetState(8);
  Raise([this] { emit CloseSckEvent(); });
}

void CSocketMaster::SetState(std::int32_t state) {
  if (state == state_) return;
  state_ = state;
  // The state is captured by value, so a quick run such as 8 then 0 arrives as both steps. With
  // this as the context, Qt drops the calls still queued when the object is destroyed.
  QMetaObject::invokeMethod(this, [this, state] { emit StateChanged(state); }, Qt::QueuedConnection);
}

bool CSocketMaster::RaiseErrorEvent(std::int32_t code, const char* operation) {
  SetState(9);
  QString description = GetErrorDescription(code);
  const QString source = SocketSource(operation);
  bool cancelDisplay = true;
  const bool alive = Raise([&] {
    emit Error(static_cast<std::int16_t>(code), description, 0, source, QString(), 0, cancelDisplay);
  });
  // Handlers may have changed both values through their references. They are locals, so the box
  // can be shown even if the socket was destroyed; the caller learns of that from the result.
  if (!cancelDisplay) shell::XPBox(description, source, 0);
  return alive;
}

}  // namespace net
