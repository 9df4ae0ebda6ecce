#pragma once
// What the card and Yamb windows' direct play share: reading the typed ports, filling the
// panel with this computer's addresses, and asking for a UPnP mapping when the host has no
// public address.
#include "net/connection_panel.h"
#include "net/ip_check_control.h"
#include "net/socket_control.h"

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
// On a host with no public address and UPnP tried: the configured UPnP client asked to map
// the port to the internal address (127.0.0.1 when that is no address).
void MapPortIfPrivate(const PanelAddresses& addresses, bool host, bool tryUpnp);

}  // namespace net
