#pragma once
// Network play as the tests run it: every address on 127.0.0.1, waits a hundred times
// shorter, a fixed clock, and a browser that only notes what it was asked to open.
#include "net/net_config.h"

#include <QStringList>

namespace shell_test {

net::NetConfig LoopbackNetConfig(QStringList* openedAddresses = nullptr);

// Installs the loopback configuration (or the one given) for its lifetime.
class ScopedNetConfig {
 public:
  ScopedNetConfig() : ScopedNetConfig(LoopbackNetConfig(&opened)) {}
  explicit ScopedNetConfig(net::NetConfig config) : saved_(net::InstallNetConfig(std::move(config))) {}
  ~ScopedNetConfig() { net::InstallNetConfig(std::move(saved_)); }
  ScopedNetConfig(const ScopedNetConfig&) = delete;
  ScopedNetConfig& operator=(const ScopedNetConfig&) = delete;

  QStringList opened;  // what the browser was asked to open

 private:
  net::NetConfig saved_;
};

}  // namespace shell_test
