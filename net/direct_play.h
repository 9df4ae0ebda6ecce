#pragma once
// What the card and Yamb windows' direct play share: reading the typed ports, filling the
// panel with this computer's addresses, and asking for a UPnP mapping when the host has no
// public address.
#include "net/connection_panel.h"
#include "net/ip_check_control.h"
#include "net/lobby_hosts.h"
#include "net/socket_control.h"
#include "net/upnp_mapping.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

namespace net {

// The own port to listen on: the typed number from 1 to 65535 unless the system chooses
// (automatic), else 0 so that the system chooses.
std::int32_t ListenPortChoice(bool automatic, const QString& typed);
// A client's port for the host: a whole number from 1 to 65535, else nothing.
std::optional<std::int32_t> ClientPortOf(const QString& typed);
// A client with no address or no usable port only beeps.
bool ClientFieldsUsable(const ConnectionPanel& panel);

// The addresses for the socket just opened, looked up through the IP check.
PanelAddresses AddressesFor(IPcheckControl& check, const Socket& socket);
// On a host with no public address and UPnP tried: the window's mapping (or the configured
// stand-in, where one is installed) asked to map the port to the internal address (127.0.0.1
// when that is no address).
void MapPortIfPrivate(const PanelAddresses& addresses, bool host, bool tryUpnp, UpnpMapping* mapping);

// The star's events that direct play answers, each with the element.
struct StarHandlers {
  std::function<void(std::int32_t requestID)> request;
  std::function<void(int index)> connected, closed, failed;
};
void WireStar(SocketArray& star, QObject& context, StarHandlers handlers);
// A client introduces itself this long after its connection is made.
inline constexpr int kIntroductionMs = 3000;

// The host's deadline for each client element's introduction (elements 1 to 4): a
// connection that is still silent when it runs out holds no place in the lobby any longer.
// The owner, told of the element, drops it unless it has introduced itself since.
class IntroductionDeadlines {
 public:
  explicit IntroductionDeadlines(std::function<void(int index)> expired);
  void start(int index);

 private:
  std::array<QTimer, 5> timers_;
};

// The first client element from `first` to `last` that holds no connection; -1 for none.
int FreeElement(SocketArray& star, int first, int last);
// The request accepted on a fresh element; false when it could not be, or the peer was gone
// again. No event of the element is raised meanwhile: what the peer sent waits unread until
// the host, having taken the connection in, reads it.
bool AcceptOn(Socket& element, std::int32_t requestID);
// A request with every seat taken: connected on the surplus element and closed at once,
// nothing of it read.
void RefuseSurplus(Socket& surplus, std::int32_t requestID);
// The lobby list begins with the host's entry, "server:" and its listening port.
void StartLobby(LobbyHosts& lobby, const Socket& listener);
// A client whose link to its host has gone: the element closed or never made.
bool ElementClosed(SocketArray& star, int index);

// The connection panel a port makes: it belongs to the window once placed there, else to
// the port.
class PortPanel {
 public:
  PortPanel() : panel_(new ConnectionPanel) {}
  ~PortPanel() {
    if (panel_ && !panel_->parent()) delete panel_;
  }
  PortPanel(const PortPanel&) = delete;
  PortPanel& operator=(const PortPanel&) = delete;
  ConnectionPanel* operator->() const { return panel_; }
  ConnectionPanel& operator*() const { return *panel_; }
  ConnectionPanel* get() const { return panel_; }

 private:
  QPointer<ConnectionPanel> panel_;
};

}  // namespace net
