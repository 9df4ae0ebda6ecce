#pragma once
// The socket control the two networked game windows place, singly and in control arrays.
// Each control owns one CSocketMaster, hands every call to it unchanged and raises its events
// again with the control's element number. It has no face.
#include "net/socket_master.h"

#include <QObject>

#include <map>
#include <memory>

namespace net {

// The events of a socket control, each with the control's element number; a control array
// raises its elements' events with the same signals.
class SocketEvents : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void CloseSckEvent(std::int32_t Index);
  void ConnectEvent(std::int32_t Index);
  void ConnectionRequest(std::int32_t Index, std::int32_t requestID);
  void DataArrival(std::int32_t Index, std::int32_t bytesTotal);
  void Error(std::int32_t Index, std::int16_t Number, QString& Description, std::int32_t sCode, const QString& Source,
             const QString& HelpFile, std::int32_t HelpContext, bool& CancelDisplay);
  void SendComplete(std::int32_t Index);
  void SendProgress(std::int32_t Index, std::int32_t bytesSent, std::int32_t bytesRemaining);
  void StateChanged(std::int32_t Index, std::int32_t state);
};

class Socket : public SocketEvents {
  Q_OBJECT

 public:
  // index: the element number in its control array; -1 for a control on its own.
  explicit Socket(std::int32_t index = -1, QObject* parent = nullptr);

  std::int32_t Index() const { return index_; }

  std::int32_t RemotePort() const { return master_.RemotePort(); }
  SocketResult SetRemotePort(std::int32_t lngPort) { return master_.SetRemotePort(lngPort); }
  QString RemoteHost() const { return master_.RemoteHost(); }
  SocketResult SetRemoteHost(const QString& strHost) { return master_.SetRemoteHost(strHost); }
  QString RemoteHostIP() const { return master_.RemoteHostIP(); }
  std::int32_t LocalPort() const { return master_.LocalPort(); }
  SocketResult SetLocalPort(std::int32_t lngPort) { return master_.SetLocalPort(lngPort); }
  std::int32_t state() const { return master_.state(); }
  QString LocalHostName() const { return master_.LocalHostName(); }
  QString LocalIP(std::optional<SocketError>* failure = nullptr) const { return master_.LocalIP(failure); }
  std::int32_t BytesReceived() const { return master_.BytesReceived(); }
  std::int32_t SocketHandle() const { return master_.SocketHandle(); }
  QString Tag() const { return master_.Tag(); }
  void SetTag(const QString& strTag) { master_.SetTag(strTag); }
  std::int32_t Protocol() const { return master_.Protocol(); }
  SocketResult SetProtocol(std::int32_t enmProtocol) { return master_.SetProtocol(enmProtocol); }

  std::int32_t ReceiveCap() const { return master_.ReceiveCap(); }
  void SetReceiveCap(std::int32_t bytes) { master_.SetReceiveCap(bytes); }
  void HoldReading(bool held) { master_.HoldReading(held); }
  std::int32_t BytesUnsent() const { return master_.BytesUnsent(); }

  SocketResult Accept(std::int32_t requestID) { return master_.Accept(requestID); }
  SocketResult Bind() { return master_.Bind(); }
  SocketResult Bind(PortValue localPort) { return master_.Bind(localPort); }
  SocketResult Bind(PortValue localPort, const QString& localIP) { return master_.Bind(localPort, localIP); }
  SocketResult CloseSck() { return master_.CloseSck(); }
  SocketResult Connect() { return master_.Connect(); }
  SocketResult Connect(const QString& remoteHost) { return master_.Connect(remoteHost); }
  SocketResult Connect(const QString& remoteHost, PortValue remotePort) { return master_.Connect(remoteHost, remotePort); }
  SocketResult Listen() { return master_.Listen(); }
  template <class Data>
  SocketResult GetData(Data& data, std::optional<std::int32_t> maxLen = {}) {
    return master_.GetData(data, maxLen);
  }
  template <class Data>
  SocketResult PeekData(Data& data, std::optional<std::int32_t> maxLen = {}) {
    return master_.PeekData(data, maxLen);
  }
  template <class Data>
  SocketResult SendData(const Data& data) {
    return master_.SendData(data);
  }

 private:
  std::int32_t index_;
  CSocketMaster master_;
};

// A control array of sockets: an element is made the first time it is asked for, and every
// element's events come out of the array with the element's number.
class SocketArray : public SocketEvents {
  Q_OBJECT

 public:
  explicit SocketArray(QObject* parent = nullptr);
  ~SocketArray() override;

  Socket& operator[](std::int32_t index);
  bool IsLoaded(std::int32_t index) const { return elements_.count(index) != 0; }
  // Closes the element and lets it go; asking for it again makes a fresh one.
  void Unload(std::int32_t index);

 private:
  std::map<std::int32_t, Socket*> elements_;  // children of the array
};

}  // namespace net
