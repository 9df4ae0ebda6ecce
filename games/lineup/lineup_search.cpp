/*
 * Supplies the steady clock that searches use by default and a wrapper that limits how often they
 * let input in.
 */
#include "games/lineup/lineup_search.h"

#include <chrono>
#include <utility>

namespace lineup {
namespace {

class SteadyClock final : public SearchClock {
 public:
  double Seconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace

SearchClock& SteadySearchClock() {
  static SteadyClock clock;
  return clock;
}

std::function<void()> ThrottledYield(std::function<void()> yield, double interval) {
  double last = SteadySearchClock().Seconds();
  return [yield = std::move(yield), interval, last]() mutable {
    if (SteadySearchClock().Seconds() - last < interval) return;
    if (yield) yield();
    // Read again after the yield, so the time spent in it does not count: a yield of 0.05 seconds
    // is still followed by a full interval of 0.01 before the next.
    last = SteadySearchClock().Seconds();
  };
}

}  // namespace lineup
