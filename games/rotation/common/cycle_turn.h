#pragma once
// Turning a ring of places by one: every place of the cycle takes what the next place (or the
// previous one) held, so the contents move one place along the ring and the last comes round.
#include <array>
#include <cstddef>

namespace rotation {

enum class CycleWay { FromNext, FromPrevious };

template <class Values, std::size_t N>
void TurnCycle(Values& values, const std::array<int, N>& cycle, CycleWay way) {
  static_assert(N >= 2);
  auto at = [&](std::size_t k) -> auto& { return values[static_cast<std::size_t>(cycle[k])]; };
  if (way == CycleWay::FromNext) {
    const auto first = at(0);
    for (std::size_t k = 0; k + 1 < N; ++k) at(k) = at(k + 1);
    at(N - 1) = first;
  } else {
    const auto last = at(N - 1);
    for (std::size_t k = N - 1; k > 0; --k) at(k) = at(k - 1);
    at(0) = last;
  }
}

}  // namespace rotation
