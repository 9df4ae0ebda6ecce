#include "games/levels/emberlin/emberlin_rules.h"

namespace emberlin {

const LevelTable& EmberlinLevels() {
  static const LevelTable levels = [] {
    // Level 1 as the game has always had it; 2 to 30 made by tools/emberlin_levels.
    LevelTable table = {{"------o-+--+-------++----", "11RDLULURDLDR"}};
    const LevelTable made = {
#include "data/emberlin/levels.inc"
    };
    table.insert(table.end(), made.begin(), made.end());
    return table;
  }();
  return levels;
}

}  // namespace emberlin
