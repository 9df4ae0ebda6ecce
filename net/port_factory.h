#pragma once
// Where a networked window gets its port: from the network installed (the network layer, or
// a test's fake network), else a port with no network behind it.
#include <functional>
#include <memory>
#include <utility>

namespace net {

template <class Port, class Side>
class PortFactory {
 public:
  using Make = std::function<std::unique_ptr<Port>(Side&)>;

  static std::unique_ptr<Port> Create(Side& side) { return make() ? make()(side) : std::make_unique<Port>(side); }
  // An empty one brings back the port without a network.
  static void Install(Make factory) { make() = std::move(factory); }

 private:
  static Make& make() {
    static Make factory;
    return factory;
  }
};

}  // namespace net
