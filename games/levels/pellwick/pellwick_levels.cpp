#include "games/levels/pellwick/pellwick_rules.h"

namespace pellwick {

// Made by tools/pellwick_levels; level 1 is the game's own of old.
const LevelTable& PellwickLevels() {
  static const LevelTable levels = {
#include "data/pellwick/levels.inc"
  };
  return levels;
}

}  // namespace pellwick
