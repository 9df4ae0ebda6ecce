// Incoming connections of CSocketMaster. Each one is taken at once by a holder, which keeps
// what arrives (and notes the peer's close) until an owner accepts it during the
// ConnectionRequest event. A request nobody accepts is closed when the event returns.
#include "net/socket_master.h"

#include "net/qt_socket_parts.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <memory>

namespace net {

namespace {

// The holders waiting for an owner, by request id. They live here, not in the listening
// socket, so that a listener closed inside its own event (to accept on itself) loses nothing.
std::map<std::int32_t, std::unique_ptr<CSocketMaster>>& WaitingConnections() {
  static std::map<std::int32_t, std::unique_ptr<CSocketMaster>> waiting;
  return waiting;
}

std::unique_ptr<CSocketMaster> TakeWaiting(std::int32_t requestID) {
  auto& waiting = WaitingConnections();
  const auto found = waiting.find(requestID);
  if (found == waiting.end()) return nullptr;
  std::unique_ptr<CSocketMaster> holder = std::move(found->second);
  waiting.erase(found);
  return holder;
}

}  // namespace

void CSocketMaster::OnNewConnection() {
  while (state_ == 2 && server_ && server_->hasPendingConnections()) {
    if (!HoldIncoming(server_->nextPendingConnection())) return;
  }
}

bool CSocketMaster::HoldIncoming(QTcpSocket* peer) {
  if (!peer) return true;
  peer->setParent(nullptr);
  auto holder = std::make_unique<CSocketMaster>();
  holder->TakeAsHolder(peer, receiveCap_);
  const std::int32_t requestID = holder->handle_;
  WaitingConnections()[requestID] = std::move(holder);

  const std::int32_t savedPort = remotePort_;
  const QString savedHostIP = remoteHostIP_;
  const QString savedHost = remoteHost_;
  remoteHost_.clear();
  remotePort_ = peer->peerPort();
  remoteHostIP_ = peer->peerAddress().toString();
  const bool alive = Raise([&] { emit ConnectionRequest(requestID); });

  // Not accepted during the event: refused.
  if (std::unique_ptr<CSocketMaster> unaccepted = TakeWaiting(requestID)) unaccepted->CloseSck();
  if (!alive) return false;
  if (state_ == 2) {
    remotePort_ = savedPort;
    remoteHostIP_ = savedHostIP;
    remoteHost_ = savedHost;
  }
  return true;
}

void CSocketMaster::TakeAsHolder(QTcpSocket* peer, std::int32_t cap) {
  holder_ = true;
  protocol_ = kProtocolTcp;
  handle_ = NewHandle();
  receiveCap_ = cap;
  tcp_ = peer;
  tcp_->setReadBufferSize(cap);
  SizeSendBuffer(tcp_);
  boundPort_ = tcp_->localPort();
  localIP_ = tcp_->localAddress().toString();
  remotePort_ = tcp_->peerPort();
  remoteHostIP_ = tcp_->peerAddress().toString();
  WatchTcp();
  state_ = 7;
}

SocketResult CSocketMaster::Accept(std::int32_t requestID) {
  if (state_ != 0) return Raised(kErrWrongState, kTextWrongState, "Accept");
  std::unique_ptr<CSocketMaster> holder = TakeWaiting(requestID);
  // Not waiting: already accepted by another socket, or no request at all.
  if (!holder) return Raised(kErrWrongProtocolOrState, kTextWrongProtocolOrState, "Accept");
  // What the system already holds for the connection reaches the holder first.
  TakeArrivedBytes(holder->tcp_, [&] { return holder->state_ == 7; });

  DropSocket();
  protocol_ = kProtocolTcp;
  handle_ = requestID;
  readingHeld_ = false;
  tcp_ = holder->tcp_;
  holder->tcp_ = nullptr;
  QObject::disconnect(tcp_, nullptr, holder.get(), nullptr);
  tcp_->setReadBufferSize(receiveCap_);
  WatchTcp();
  boundPort_ = holder->boundPort_;
  localIP_ = holder->localIP_;
  remotePort_ = holder->remotePort_;
  remoteHostIP_ = holder->remoteHostIP_;
  receiveBuffer_ = std::move(holder->receiveBuffer_);
  const std::int32_t holderState = holder->state_;
  const auto holderFailure = holder->holderFailure_;
  holder.reset();
  SetState(7);

  // What came while the connection waited, and its close, are raised before Accept returns.
  if (!receiveBuffer_.isEmpty() &&
      !Raise([this] { emit DataArrival(static_cast<std::int32_t>(receiveBuffer_.size())); })) {
    return {};
  }
  if (state_ != 7) return {};
  if (holderState == 8) {
    SetState(8);
    Raise([this] { emit CloseSckEvent(); });
  } else if (holderState == 9 && holderFailure) {
    RaiseErrorEvent(holderFailure->first, holderFailure->second);
  }
  return {};
}

}  // namespace net
