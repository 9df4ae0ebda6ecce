#pragma once
// Searches a Corlith level's cells, in the game's own adjacency, for an order of eating that
// takes every black piece.
#include <cstdint>
#include <optional>
#include <vector>

#include "games/levels/corlith/corlith_rules.h"

namespace corlith {

// The clicks that eat every black piece, the white piece's cell left out; none when no order does.
std::optional<std::vector<int>> EatingOrder(const LevelCells& level);

// How many lines from the start get stuck before all is eaten, counted up to `most`: how easily
// a player goes wrong.
std::int64_t DeadEnds(const LevelCells& level, std::int64_t most);

}  // namespace corlith
