/*
 * Supplies the network settings in use: production defaults built on first access, which can be
 * exchanged as a whole. Several settings are functions, so their values are looked up when called,
 * not when the configuration is built.
 */
#include "net/net_config.h"

#include "shell/main/web_sites.h"
#include "shell/store/pack_store.h"

#include <QNetworkInterface>

#include <algorithm>
#include <cmath>

namespace net {

namespace {

std::optional<QStringList> InterfaceAddresses() {
  QStringList addresses;
  for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
    const auto flags = nic.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
    for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
      if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) addresses << entry.ip().toString();
    }
  }
  // With no suitable interface this is an empty list, not an empty optional.
  return addresses;
}

NetConfig& Current() {
  static NetConfig config = ProductionNetConfig();
  return config;
}

}  // namespace

// The minimum of 1 keeps a small scale from giving zero: 200 ms at 0.001 rounds to 0 and becomes
// 1.
int NetConfig::ScaledMs(int ms) const { return std::max(1, static_cast<int>(std::lround(ms * timingScale))); }

bool NetConfig::GatewayAllowed(const QHostAddress& address) const {
  return std::any_of(gatewayNetworks.begin(), gatewayNetworks.end(),
                     [&](const auto& network) { return address.isInSubnet(network.first, network.second); });
}

NetConfig ProductionNetConfig() {
  NetConfig config;
  config.gameServerListUrl = [] {
    return shell::GetPackSetting("Quendara", "Settings", kGameServerListKey, kGameServerListDefault);
  };
  config.addressProvider = InterfaceAddresses;
  config.openBrowser = [](const QString& address) { return shell::OpenWebAddress(address); };
  config.gatewayNetworks = {{QHostAddress(QStringLiteral("10.0.0.0")), 8},
                            {QHostAddress(QStringLiteral("172.16.0.0")), 12},
                            {QHostAddress(QStringLiteral("192.168.0.0")), 16},
                            {QHostAddress(QStringLiteral("169.254.0.0")), 16}};
  config.clock = [] { return QDateTime::currentDateTime(); };
  return config;
}

const NetConfig& CurrentNetConfig() { return Current(); }

NetConfig InstallNetConfig(NetConfig config) {
  // After the swap the parameter holds the previous configuration, which the caller can install
  // again later. References from CurrentNetConfig stay valid and show the new values.
  std::swap(Current(), config);
  return config;
}

}  // namespace net
