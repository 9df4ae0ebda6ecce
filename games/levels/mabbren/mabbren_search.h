#pragma once
// A depth-first search for a way out of a Mabbren board: from each cell of the bottom row,
// through neighbours of the working colour, changers and jewels, to a jewel. A state once left
// behind (a head cell at a queue position) is not searched again, which keeps the search small
// on a whole board; a way it finds is a true click path, a way it misses may still exist.
#include <optional>
#include <string>
#include <vector>

#include "games/levels/mabbren/mabbren_rules.h"

namespace mabbren {

struct WaySearch {
  std::optional<std::vector<int>> path;  // the clicks, bottom row first, the jewel last
  long nodes = 0;                        // states searched
  bool capped = false;                   // stopped at the node cap before an answer
};

WaySearch FindWayOut(const ColourBoard& board, const std::string& sequence, long nodeCap);

}  // namespace mabbren
