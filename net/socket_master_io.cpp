// Sending and receiving of CSocketMaster.
#include "net/socket_master.h"

#include "net/dotted_address.h"
#include "net/loopback_guard.h"
#include "net/net_config.h"
#include "net/qt_socket_parts.h"

#include <QSignalBlocker>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>

namespace net {

namespace {

SocketResult TooLong() { return RaisedSystem(kErrMessageTooLong, "RecvData"); }

// A peer's message ends with this byte; only the message not yet ended counts against the
// cap, so that a burst of whole messages is all kept for the reader, however many came at
// once. The whole messages a reader leaves unread are bounded too.
constexpr char kMessageEnd = '|';
constexpr qsizetype kWholeMessagesCaps = 4;

}  // namespace

SocketResult CSocketMaster::SendBytes(const QByteArray& bytes) {
  if (protocol_ == kProtocolUdp) {
    if (state_ == 0) {
      if (SocketResult bound = BindInternal(std::nullopt, std::nullopt); !bound.ok()) return bound;
      SetState(1);
    }
    if (state_ != 1) return Raised(kErrWrongProtocolOrState, kTextWrongProtocolOrState, "SendData");
    if (bytes.isEmpty()) return {};
    return SendBufferedDataUDP(bytes);
  }
  if (state_ != 7) return Raised(kErrWrongProtocolOrState, kTextWrongProtocolOrState, "SendData");
  if (bytes.isEmpty()) return {};
  // One send may be long; what piles up unsent behind a peer that does not read may not.
  const std::int32_t cap = CurrentNetConfig().peerSendCap;
  if (tcp_->bytesToWrite() > cap && !HandOverUnsent()) return SendFailed();
  if (tcp_->bytesToWrite() > cap) {
    DropUnreadingPeer();
    return RaisedSystem(kErrNoBufferSpace, "SendData");
  }
  // Qt's socket keeps what the system has not taken yet and sends it as the system can.
  if (tcp_->write(bytes) < 0) return SendFailed();
  return {};
}

// Qt hands its buffer to the system only from the event loop, so a run of sends without it
// hands it over here: a reading peer's system takes it. What Qt would report of it meanwhile
// (bytes written, a failure) would run handlers inside this send, which could send again
// ahead of it or close the socket under it; the count is taken here instead.
bool CSocketMaster::HandOverUnsent() {
  const qint64 unsent = tcp_->bytesToWrite();
  {
    const QSignalBlocker quiet(tcp_);
    tcp_->flush();
  }
  if (tcp_->state() != QAbstractSocket::ConnectedState) return false;
  sendCount_ += static_cast<std::int32_t>(unsent - tcp_->bytesToWrite());
  return true;
}

SocketResult CSocketMaster::SendFailed() {
  std::int32_t code = SocketErrorCode(tcp_->error());
  // Qt refuses to write to a link the peer has already ended without a code of its own.
  if (code == 0 && tcp_->state() != QAbstractSocket::ConnectedState) code = kErrNotConnected;
  // The handlers may close or destroy this socket: nothing of it is touched after the event.
  RaiseErrorEvent(code, "SendBufferedData");
  return RaisedSystem(code, "SendBufferedData");
}

// A peer that stops reading would make the sender keep all it is sent. Its connection ends at
// once, and its owner hears of it as of the peer's close, from the event loop, so that no
// sender's loop meets the close halfway through.
void CSocketMaster::DropUnreadingPeer() {
  SetState(8);
  tcp_->abort();
  QMetaObject::invokeMethod(
      this, [this] { if (state_ == 8) emit CloseSckEvent(); }, Qt::QueuedConnection);
}

void CSocketMaster::OnBytesWritten(qint64 bytes) {
  if (state_ != 7) return;
  sendCount_ += static_cast<std::int32_t>(bytes);
  const auto remaining = static_cast<std::int32_t>(tcp_->bytesToWrite());
  if (remaining > 0) {
    Raise([&] { emit SendProgress(sendCount_, remaining); });
    return;
  }
  const std::int32_t sent = sendCount_;
  sendCount_ = 0;
  if (!Raise([&] { emit SendProgress(sent, 0); })) return;
  Raise([this] { emit SendComplete(); });
}

SocketResult CSocketMaster::SendBufferedDataUDP(const QByteArray& bytes) {
  // A datagram goes to a dotted address only: nothing blocks on a look-up.
  if (!IsDottedIPv4(remoteHost_)) return Raised(kErrBadArgument, kTextInvalidArgument, "SendBufferedDataUDP");
  const QHostAddress target(remoteHost_);
  if (!PassesLoopbackGuard(target, SocketSource("SendBufferedDataUDP"))) {
    RaiseErrorEvent(kErrNetworkUnreachable, "SendBufferedDataUDP");
    return RaisedSystem(kErrNetworkUnreachable, "SendBufferedDataUDP");
  }
  if (udp_->writeDatagram(bytes, target, static_cast<quint16>(remotePort_)) >= 0) return {};
  const std::int32_t code = SocketErrorCode(udp_->error());
  if (code != kErrWouldBlock) RaiseErrorEvent(code, "SendBufferedDataUDP");
  return RaisedSystem(code, "SendBufferedDataUDP");
}

bool CSocketMaster::HasHeadDatagram() {
  if (!head_ && udp_ && udp_->hasPendingDatagrams()) {
    head_ = udp_->receiveDatagram();
    ++headSerial_;
  }
  return head_.has_value();
}

SocketResult CSocketMaster::ReadText(QString& data, std::optional<std::int32_t> maxLen, bool peek) {
  std::optional<QByteArray> bytes;
  SocketResult result = Receive(bytes, maxLen, peek, 0);
  if (bytes) data = FromWireBytes(*bytes);
  return result;
}

SocketResult CSocketMaster::ReadBytes(QByteArray& data, std::optional<std::int32_t> maxLen, bool peek) {
  std::optional<QByteArray> bytes;
  SocketResult result = Receive(bytes, maxLen, peek, 0);
  if (bytes) data = *bytes;
  return result;
}

SocketResult CSocketMaster::Receive(std::optional<QByteArray>& out, std::optional<std::int32_t> maxLen, bool peek,
                                    int fixedWidth) {
  const char* operation = peek ? "PeekData" : "GetData";
  const bool udp = protocol_ == kProtocolUdp;
  const bool allowed = udp ? state_ == 1 : state_ == 7 || (holder_ && !peek);
  if (!allowed) return Raised(kErrWrongProtocolOrState, kTextWrongProtocolOrState, operation);
  if (maxLen && *maxLen < 0) return Raised(kErrBadArgument, kTextOutOfRange, operation);
  // Without a datagram, and with too few bytes for a value, the caller's variable stays as it was.
  if (udp && !HasHeadDatagram()) return {};

  const QByteArray& source = udp ? head_->data() : receiveBuffer_;
  const auto available = static_cast<std::int32_t>(source.size());
  std::int32_t wanted = available;
  if (fixedWidth > 0) {
    if (available < fixedWidth) return {};
    wanted = fixedWidth;
  } else if (maxLen && (available == 0 || *maxLen == 0)) {
    out = QByteArray();
    if (!udp) return {};
    // Room for nothing: the datagram is lost.
    head_.reset();
    return TooLong();
  } else if (maxLen) {
    wanted = std::min(*maxLen, available);
  }

  out = source.left(wanted);
  SocketResult result;
  result.count = wanted;
  if (udp) {
    remotePort_ = head_->senderPort();
    remoteHostIP_ = head_->senderAddress().toString();
    // A datagram longer than what was asked for is cut, as the system cuts it.
    if (wanted < available) result.error = TooLong().error;
    if (!peek) head_.reset();
  } else if (!peek) {
    receiveBuffer_.remove(0, wanted);
  }
  return result;
}

void CSocketMaster::HoldReading(bool held) {
  readingHeld_ = held;
  if (!held) QMetaObject::invokeMethod(this, [this] { OnTcpReadyRead(); }, Qt::QueuedConnection);
}

std::int32_t CSocketMaster::BytesUnsent() const { return tcp_ ? static_cast<std::int32_t>(tcp_->bytesToWrite()) : 0; }

void CSocketMaster::OnTcpReadyRead() {
  // Qt announces nothing of what arrives while a DataArrival handler runs the event loop (a
  // wait that yields to input); it is taken here, or it would lie unread until the peer
  // sends again.
  while (!readingHeld_ && state_ == 7 && tcp_ && tcp_->bytesAvailable() > 0) {
    const std::int64_t before = bytesReceived_;
    if (!RecvDataToBuffer() || bytesReceived_ == before) return;
  }
}

bool CSocketMaster::RecvDataToBuffer() {
  const qint64 available = tcp_->bytesAvailable();
  if (available <= 0) return true;
  if (UnfinishedAfterRead(available) > receiveCap_ || receiveBuffer_.size() + available > kWholeMessagesCaps * receiveCap_) {
    // The peer sends more than any of its messages can be, or more than its reader takes;
    // what it sends is no longer kept (Qt's own buffer stops at the cap, so the system holds
    // the rest back).
    holderFailure_ = {kErrNoBufferSpace, "RecvDataToBuffer"};
    RaiseErrorEvent(kErrNoBufferSpace, "RecvDataToBuffer");
    return false;
  }
  const qsizetype kept = receiveBuffer_.size();
  receiveBuffer_.resize(kept + available);
  const qint64 got = tcp_->read(receiveBuffer_.data() + kept, available);
  receiveBuffer_.resize(kept + std::max<qint64>(got, 0));
  bytesReceived_ += std::max<qint64>(got, 0);
  if (got < 0) {
    holderFailure_ = {SocketErrorCode(tcp_->error()), "RecvDataToBuffer"};
    RaiseErrorEvent(holderFailure_->first, "RecvDataToBuffer");
    return false;
  }
  if (got == 0) return true;
  return Raise([this] { emit DataArrival(static_cast<std::int32_t>(receiveBuffer_.size())); });
}

qsizetype CSocketMaster::UnfinishedAfterRead(qint64 available) const {
  const QByteArray coming = tcp_->peek(available);
  const qsizetype endComing = coming.lastIndexOf(kMessageEnd);
  if (endComing >= 0) return coming.size() - endComing - 1;
  return receiveBuffer_.size() - (receiveBuffer_.lastIndexOf(kMessageEnd) + 1) + coming.size();
}

void CSocketMaster::OnUdpReadyRead() {
  while (state_ == 1 && HasHeadDatagram()) {
    const std::int64_t announced = headSerial_;
    const auto size = static_cast<std::int32_t>(head_->data().size());
    if (!Raise([&] { emit DataArrival(size); })) return;
    // A datagram the handler left unread is dropped, so the next one can come.
    if (head_ && headSerial_ == announced) head_.reset();
  }
}

}  // namespace net
