#pragma once
// A depth-first search over Emberlin's placings and slides, small on its boards: the empty
// cells from which the whole board can be filled, a way to fill it, and how many ways end
// filled or stuck (the level maker's measure of how hard a level is).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/levels/emberlin/emberlin_rules.h"

namespace emberlin {

// The slides' letters that fill the board from the piece's cell; none when no way does.
std::optional<std::string> FillFrom(const ArrowBoard& placed);
// The empty cells (x, y) from which the board can be filled, row by row from the top.
std::vector<std::pair<int, int>> FillingStarts(const ArrowBoard& board);

struct WayCount {
  double filled = 0;  // ways of sliding that fill the board
  double stuck = 0;   // ways that end with empty cells left
};
WayCount CountWays(const ArrowBoard& placed);

}  // namespace emberlin
