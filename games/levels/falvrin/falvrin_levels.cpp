#include "games/levels/falvrin/falvrin_rules.h"

namespace falvrin {

// Levels 1 to 50 by index 0 to 49, made by tools/falvrin_levels.
const LevelTable& FalvrinLevels() {
  static const LevelTable levels = {{
#include "data/falvrin/levels.inc"
  }};
  return levels;
}

}  // namespace falvrin
