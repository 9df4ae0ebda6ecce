#pragma once
// A witness for each stored Varnisk level, as tools/varnisk_levels writes them: where each
// tray piece goes, in tray order, and the code every turned piece ends with.
#include <iterator>
#include <utility>
#include <vector>

#include "games/levels/varnisk/varnisk_board.h"

namespace varnisk {

struct WitnessTurn {
  int row, column;
  const char* code;
};
struct LevelWitness {
  std::vector<std::pair<int, int>> targets;  // row, column
  std::vector<WitnessTurn> turns;
  bool empty() const { return targets.empty() && turns.empty(); }
};
inline const LevelWitness kWitnesses[] = {
#include "data/varnisk/solutions.inc"
};
static_assert(std::size(kWitnesses) == kLevelCount);

// Where tray piece i stands when a level starts: 16 a column, from column 23 leftwards.
inline std::pair<int, int> TrayPlace(std::size_t i) { return {1 + int(i) % 16, kTrayColumn - int(i) / 16}; }

}  // namespace varnisk
