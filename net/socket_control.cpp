/*
 * Repeats the events of a socket master under an element number and lets a control array pass on
 * those of its elements as its own. An event climbs from the master through a lambda that adds the
 * index, then through a signal-to-signal connection to the array. Elements enter the map through
 * operator[] and leave it through Unload.
 */
#include "net/socket_control.h"

namespace net {

// The setters' results can be ignored: a fresh master is in state 0 and port 0 is in range, so
// none of them fails.
Socket::Socket(std::int32_t index, QObject* parent) : SocketEvents(parent), index_(index) {
  // The saved properties with their defaults, through the setters as a loaded design applies them.
  master_.SetLocalPort(0);
  master_.SetProtocol(kProtocolTcp);
  master_.SetRemoteHost(QString());
  master_.SetRemotePort(0);
  master_.SetTag(QString());

  connect(&master_, &CSocketMaster::CloseSckEvent, this, [this] { emit CloseSckEvent(index_); });
  connect(&master_, &CSocketMaster::ConnectEvent, this, [this] { emit ConnectEvent(index_); });
  connect(&master_, &CSocketMaster::ConnectionRequest, this,
          [this](std::int32_t requestID) { emit ConnectionRequest(index_, requestID); });
  connect(&master_, &CSocketMaster::DataArrival, this,
          [this](std::int32_t bytesTotal) { emit DataArrival(index_, bytesTotal); });
  // Description and CancelDisplay stay the handler's to change.
  connect(&master_, &CSocketMaster::Error, this,
          [this](std::int16_t number, QString& description, std::int32_t sCode, const QString& source,
                 const QString& helpFile, std::int32_t helpContext, bool& cancelDisplay) {
            emit Error(index_, number, description, sCode, source, helpFile, helpContext, cancelDisplay);
          });
  connect(&master_, &CSocketMaster::SendComplete, this, [this] { emit SendComplete(index_); });
  connect(&master_, &CSocketMaster::SendProgress, this, [this](std::int32_t sent, std::int32_t remaining) {
    emit SendProgress(index_, sent, remaining);
  });
  connect(&master_, &CSocketMaster::StateChanged, this,
          [this](std::int32_t state) { emit StateChanged(index_, state); });
}

SocketArray::SocketArray(QObject* parent) : SocketEvents(parent) {}

SocketArray::~SocketArray() = default;

Socket& SocketArray::operator[](std::int32_t index) {
  // A missing index gets a null slot, and the reference lets the new socket be stored straight
  // into it.
  Socket*& element = elements_[index];
  if (element) return *element;
  element = new Socket(index, this);
  connect(element, &Socket::CloseSckEvent, this, &SocketArray::CloseSckEvent);
  connect(element, &Socket::ConnectEvent, this, &SocketArray::ConnectEvent);
  connect(element, &Socket::ConnectionRequest, this, &SocketArray::ConnectionRequest);
  connect(element, &Socket::DataArrival, this, &SocketArray::DataArrival);
  // Description and CancelDisplay pass through as references, which needs direct connections: a
  // handler's changes must be there when the master's emit returns.
  connect(element, &Socket::Error, this, &SocketArray::Error);
  connect(element, &Socket::SendComplete, this, &SocketArray::SendComplete);
  connect(element, &Socket::SendProgress, this, &SocketArray::SendProgress);
  connect(element, &Socket::StateChanged, this, &SocketArray::StateChanged);
  return *element;
}

void SocketArray::Unload(std::int32_t index) {
  const auto found = elements_.find(index);
  if (found == elements_.end()) return;
  Socket* element = found->second;
  // Erased first, so that the number is free at once and the next operator[] makes a fresh
  // element.
  elements_.erase(found);
  element->CloseSck();
  // CloseSck has just queued its StateChanged events. Without the disconnect they would still come
  // out of the array, under a number that a new element may already have.
  disconnect(element, nullptr, this, nullptr);
  // It may be unloaded from inside one of its own events.
  element->deleteLater();
}

}  // namespace net
