#include "games/logic/tangram/tangram_rules.h"

namespace tangram {

// Levels 1 and 2 as the game has always had them, levels 3 to 40 made by tools/tangram_levels,
// which lists every arrangement it finds of each outline.
const std::array<const char*, kLevelCount>& LevelTexts() {
  static const std::array<const char*, kLevelCount> texts = {{
#include "data/tangram/levels.inc"
  }};
  return texts;
}

// For each level the arrangement its target picture is drawn from.
const std::array<Arrangement, kLevelCount>& LevelArrangements() {
  static const std::array<Arrangement, kLevelCount> arrangements = {{
#include "data/tangram/arrangements.inc"
  }};
  return arrangements;
}

}  // namespace tangram
