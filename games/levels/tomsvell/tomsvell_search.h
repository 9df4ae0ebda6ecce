#pragma once
// A breadth-first search over (grid, ball) for the shortest key list that leaves a level: a
// wait key may stand first (it lets the pushers run before the ball moves), then arrows, with
// the pushers run to their fixed point after every key.
#include <cstddef>
#include <optional>
#include <string>

namespace tomsvell {

struct SearchResult {
  std::optional<std::string> keys;  // "W", "U", "D", "L", "R"; none when not found
  std::size_t states = 0;           // the states seen
  bool capped = false;              // the search stopped at its cap, unsettled
};

SearchResult SolveLevel(const std::string& level, std::size_t stateCap);

// Plays a key list from the level's start; true when its last key, and no earlier one, leaves
// through the exit.
bool SolvesAtLastKey(const std::string& level, const std::string& keys);

}  // namespace tomsvell
