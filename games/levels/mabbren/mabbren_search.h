#pragma once
// A depth-first search for a way out of a Mabbren board: from each cell of the bottom row,
// through neighbours of the working colour, changers and jewels, to a jewel, trying the
// neighbours nearest a jewel first. It gives up after nodeCap cells taken, so on a large board
// with many dead ends a way may exist that it does not find; a way it finds is a true click path.
#include <optional>
#include <string>
#include <vector>

#include "games/levels/mabbren/mabbren_rules.h"

namespace mabbren {

struct WaySearch {
  std::optional<std::vector<int>> path;  // the clicks, bottom row first, the jewel last
  long nodes = 0;                        // cells taken on the way
  bool capped = false;                   // stopped at the node cap before an answer
};

WaySearch FindWayOut(const ColourBoard& board, const std::string& sequence, long nodeCap);

}  // namespace mabbren
