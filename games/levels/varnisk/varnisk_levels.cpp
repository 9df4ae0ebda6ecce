#include "games/levels/varnisk/varnisk_board.h"

namespace varnisk {

// Levels 1 to 23 by index 0 to 22, written by tools/varnisk_levels.
const std::array<LevelText, kLevelCount>& VarniskLevels() {
  static const std::array<LevelText, kLevelCount> levels = {
#include "data/varnisk/levels.inc"
  };
  return levels;
}

}  // namespace varnisk
