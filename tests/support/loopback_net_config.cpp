/*
 * Builds a network configuration whose listening, discovery and gateway addresses are all the
 * local host, and whose lookups and clock are lambdas with fixed answers.
 */
#include "support/loopback_net_config.h"

namespace shell_test {

net::NetConfig LoopbackNetConfig(QStringList* openedAddresses) {
  const QHostAddress loopback(QHostAddress::LocalHost);
  net::NetConfig config;
  config.listenAddress = loopback;
  config.ssdpTarget = loopback;
  config.ssdpBindAddress = loopback;
  config.gameServerListUrl = [] { return QStringLiteral("https://localhost/GS/QD_GameServer_105.txt"); };
  config.addressProvider = [] { return std::optional<QStringList>(QStringList{QStringLiteral("127.0.0.1")}); };
  // The lambda keeps the raw pointer, so the list must outlive every copy of the configuration
  // that may still call it. With null the address is dropped, and the caller is told of success
  // either way.
  config.openBrowser = [openedAddresses](const QString& address) {
    if (openedAddresses) openedAddresses->append(address);
    return true;
  };
  config.gatewayNetworks = {{loopback, 32}};
  config.timingScale = 0.01;
  config.clock = [] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0)); };
  return config;
}

}  // namespace shell_test
