#pragma once
// The pack's own game server on 127.0.0.1 and a free port, logging each raw request; its
// faults make it answer 500, drop acknowledgements, stall, cut the final "|", change regpon
// or end games with ":sys15Por".
#include "support/loopback_net_config.h"
#include "tools/game_server/game_server_http.h"

#include <QString>
#include <gtest/gtest.h>

#include <optional>

namespace net_test {

class GameServerFixture : public game_server::GameServerHttp {
 public:
  explicit GameServerFixture(game_server::ServerLimits limits = {}, game_server::GameServerCore::Clock clock = {})
      : GameServerHttp(limits, std::move(clock)) {
    logRequests = true;
    EXPECT_TRUE(Listen(QHostAddress::LocalHost, 0));
  }
  QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path); }
  QString ListUrl() const { return Url(game_server::kListPath); }
};

// Loopback network play with the game-server list at that address, and the waits scaled as
// given (the loopback scale otherwise).
inline net::NetConfig WithServerList(const QString& listUrl, std::optional<double> timingScale = {}) {
  net::NetConfig config = shell_test::LoopbackNetConfig();
  config.gameServerListUrl = [listUrl] { return listUrl; };
  if (timingScale) config.timingScale = *timingScale;
  return config;
}

}  // namespace net_test
