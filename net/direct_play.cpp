/*
 * Helpers for opening, filling and clearing the star of sockets between a host and its clients.
 * Typed ports are checked before a socket is opened; afterwards its addresses are looked up and
 * may lead to a port mapping. For a request, FreeElement finds a seat and AcceptOn connects it, or
 * RefuseSurplus turns the peer away. WireStar carries the sockets' events to the owner's handlers.
 */
#include "net/direct_play.h"

#include "net/net_config.h"

#include <QSignalBlocker>

namespace net {

// Unusable text is treated like the automatic choice: "70000" gives 0.
std::int32_t ListenPortChoice(bool automatic, const QString& typed) {
  if (automatic) return 0;
  return ClientPortOf(typed).value_or(0);
}

// Spaces around the number are allowed, other characters are not: " 8080 " gives 8080, while
// "80a", "0" and an empty text give nothing.
std::optional<std::int32_t> ClientPortOf(const QString& typed) {
  bool numeric = false;
  const int port = typed.trimmed().toInt(&numeric);
  if (!numeric || port < 1 || port > 65535) return std::nullopt;
  return port;
}

bool ClientFieldsUsable(const ConnectionPanel& panel) {
  return !panel.serverAddress().isEmpty() && ClientPortOf(panel.serverPort()).has_value();
}

PanelAddresses AddressesFor(IPcheckControl& check, const Socket& socket) {
  // The check has to run before its three results are read in the next line.
  check.checkIPs(socket.LocalIP());
  return {check.externalIP(), check.InternalIP(), check.OtherIPs(), socket.LocalPort()};
}

void MapPortIfPrivate(const PanelAddresses& addresses, bool host, bool tryUpnp, UpnpMapping* mapping) {
  const auto& standIn = CurrentNetConfig().upnpPortMapping;
  // The configured function goes before the mapping, so `mapping` may be null where one is
  // installed; with neither there is nothing to ask.
  if (!host || !tryUpnp || addresses.external != kIpNone || (!standIn && !mapping)) return;
  // Only the first character is tested; an empty text or one beginning with a letter is replaced
  // by 127.0.0.1.
  const bool numbered = !addresses.internal.isEmpty() && addresses.internal.at(0).isDigit();
  const QString internal = numbered ? addresses.internal : QStringLiteral("127.0.0.1");
  if (standIn) {
    standIn(internal, addresses.port);
  } else {
    mapping->HostMapping(internal, addresses.port);
  }
}

// The connections hold their own copies of the handlers and end when `context` is destroyed.
void WireStar(SocketArray& star, QObject& context, StarHandlers handlers) {
  QObject::connect(&star, &SocketEvents::ConnectionRequest, &context,
                   [request = handlers.request](std::int32_t, std::int32_t id) { request(id); });
  QObject::connect(&star, &SocketEvents::ConnectEvent, &context, handlers.connected);
  QObject::connect(&star, &SocketEvents::CloseSckEvent, &context, handlers.closed);
  QObject::connect(&star, &SocketEvents::Error, &context,
                   [failed = handlers.failed](std::int32_t index, std::int16_t, QString&, std::int32_t, const QString&,
                                              const QString&, std::int32_t, bool&) { failed(index); });
}

IntroductionDeadlines::IntroductionDeadlines(std::function<void(int index)> expired) {
  // Begins at 1 so that a timer's index is its element's number; timers_[0] stays idle.
  for (std::size_t index = 1; index < timers_.size(); ++index) {
    timers_[index].setSingleShot(true);
    QObject::connect(&timers_[index], &QTimer::timeout, [expired, index] { expired(int(index)); });
  }
}

// An index outside 1 to 4 is ignored, and starting again gives the element its full time anew.
void IntroductionDeadlines::start(int index) {
  if (index >= 1 && index < int(timers_.size())) timers_[std::size_t(index)].start(CurrentNetConfig().introductionDeadlineMs);
}

int FreeElement(SocketArray& star, int first, int last) {
  for (int index = first; index <= last; ++index) {
    // 7 is the connected state. An element in any other state counts as free, and so does one not
    // loaded, so the index returned may still need loading.
    if (!star.IsLoaded(index) || star[index].state() != 7) return index;
  }
  return -1;
}

bool AcceptOn(Socket& element, std::int32_t requestID) {
  // The element may still hold an earlier connection and its port; both are dropped before it
  // takes the request.
  element.CloseSck();
  element.SetLocalPort(0);
  {
    // What came before the request was taken waits in the socket for the host to read.
    const QSignalBlocker quiet(element);
    if (!element.Accept(requestID).ok()) return false;
  }
  // With its signals blocked the element could not report a close during Accept, so its state is
  // asked instead.
  if (element.state() == kSocketConnected) return true;
  // Gone again before it was taken in (its close or failure came with it).
  element.CloseSck();
  return false;
}

void RefuseSurplus(Socket& surplus, std::int32_t requestID) {
  surplus.CloseSck();
  {
    const QSignalBlocker quiet(surplus);
    // The result does not matter, as the element is closed next either way.
    surplus.Accept(requestID);
  }
  surplus.CloseSck();
}

// The listener must already be listening, since its port and handle are read here. Clearing first
// makes the host the first entry.
void StartLobby(LobbyHosts& lobby, const Socket& listener) {
  lobby.clear();
  lobby.add("server:" + QString::number(listener.LocalPort()), listener.SocketHandle());
}

bool ElementClosed(SocketArray& star, int index) { return !star.IsLoaded(index) || star[index].state() == 0; }

}  // namespace net
