/*
 * Registers a factory that builds a YambDirectPort around each YambNetSide given.
 */
#include "net/yamb_network.h"

#include "net/yamb_direct_port.h"

#include <memory>

namespace net {

void InstallYambNetwork() {
  SetYambNetPortFactory([](YambNetSide& side) { return std::make_unique<YambDirectPort>(side); });
}

}  // namespace net
