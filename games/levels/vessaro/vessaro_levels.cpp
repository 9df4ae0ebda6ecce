#include "games/levels/vessaro/vessaro_rules.h"

namespace vessaro {

// Level 3 as the game has always had it; the others made by tools/vessaro_levels.
const LevelTable& VessaroLevels() {
  static const LevelTable levels = {{
#include "data/vessaro/levels.inc"
  }};
  return levels;
}

}  // namespace vessaro
