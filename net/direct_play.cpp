#include "net/direct_play.h"

#include "net/net_config.h"

namespace net {

std::int32_t ListenPortChoice(bool automatic, const QString& typed) {
  if (automatic) return 0;
  return ClientPortOf(typed).value_or(0);
}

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
  check.checkIPs(socket.LocalIP());
  return {check.externalIP(), check.InternalIP(), check.OtherIPs(), socket.LocalPort()};
}

void MapPortIfPrivate(const PanelAddresses& addresses, bool host, bool tryUpnp) {
  const auto& mapping = CurrentNetConfig().upnpPortMapping;
  if (!host || !tryUpnp || addresses.external != kIpNone || !mapping) return;
  const bool numbered = !addresses.internal.isEmpty() && addresses.internal.at(0).isDigit();
  mapping(numbered ? addresses.internal : QStringLiteral("127.0.0.1"), addresses.port);
}

}  // namespace net
