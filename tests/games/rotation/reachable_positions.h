#pragma once
// A breadth-first walk over a puzzle's positions, for tests that prove starts solvable: every
// position reachable from `start`, by the key that names it. `next(position)` gives the
// positions one move away; the walk stops after `limit` positions.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

namespace rotation_test {

template <class Position, class KeyOf, class Next>
std::unordered_set<std::uint64_t> ReachableKeys(const Position& start, KeyOf keyOf, Next next,
                                                std::size_t limit = 1'000'000) {
  std::unordered_set<std::uint64_t> seen{keyOf(start)};
  std::deque<Position> open{start};
  while (!open.empty() && seen.size() < limit) {
    const Position at = open.front();
    open.pop_front();
    for (const Position& then : next(at))
      if (seen.insert(keyOf(then)).second) open.push_back(then);
  }
  return seen;
}

// A position of small codes (0 to 3) as one number, two bits a place.
template <class Codes>
std::uint64_t TwoBitKey(const Codes& codes) {
  std::uint64_t key = 0;
  for (const auto code : codes) key = key << 2 | std::uint64_t(code & 3);
  return key;
}

}  // namespace rotation_test
