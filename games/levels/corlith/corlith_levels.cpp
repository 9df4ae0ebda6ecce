#include "games/levels/corlith/corlith_rules.h"

namespace corlith {

// Levels 1 and 2 as the game has always had them; the others made by tools/corlith_levels.
const LevelTable& CorlithLevels() {
  static const LevelTable levels = {
#include "data/corlith/levels.inc"
  };
  return levels;
}

const LevelTable& CorlithSolutions() {
  static const LevelTable solutions = {
#include "data/corlith/solutions.inc"
  };
  return solutions;
}

}  // namespace corlith
