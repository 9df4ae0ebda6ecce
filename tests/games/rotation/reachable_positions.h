#pragma once
// A breadth-first walk over a puzzle's positions, for tests that prove starts solvable: every
// position reachable from `start`, named by a key below `keySpace`. `next(position, visit)`
// calls visit with each position one move away.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace rotation_test {

struct ReachedPositions {
  std::vector<bool> seen;
  std::size_t count = 0;
  bool contains(std::uint64_t key) const { return key < seen.size() && seen[key]; }
};

template <class Position, class KeyOf, class Next>
ReachedPositions Reachable(const Position& start, std::uint64_t keySpace, KeyOf keyOf, Next next) {
  ReachedPositions reached{std::vector<bool>(keySpace), 0};
  std::deque<Position> open;
  auto visit = [&](const Position& position) {
    const std::uint64_t key = keyOf(position);
    if (reached.seen[key]) return;
    reached.seen[key] = true;
    ++reached.count;
    open.push_back(position);
  };
  visit(start);
  while (!open.empty()) {
    const Position at = open.front();
    open.pop_front();
    next(at, visit);
  }
  return reached;
}

// A position of codes 0 to base - 1 as one number, a digit a place.
template <class Codes>
std::uint64_t DigitKey(const Codes& codes, int base) {
  std::uint64_t key = 0;
  for (const auto code : codes) key = key * std::uint64_t(base) + std::uint64_t(code);
  return key;
}

}  // namespace rotation_test
