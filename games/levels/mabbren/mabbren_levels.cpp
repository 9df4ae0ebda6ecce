/*
 * Keeps the level texts and their solution paths in function-local statics, built on the first
 * call and returned by reference after that. The .inc files are compiled into the initialisers.
 */
#include "games/levels/mabbren/mabbren_rules.h"

namespace mabbren {

const LevelTable& MabbrenLevels() {
  // Level 1 as the game has always had it; 2 to 20 made by tools/mabbren_levels.
  static const LevelTable levels = {
      {"0000000009000000000", "0000000047400000000", "0000000774340000000", "0000007444222000000",
       "0000048782414200000", "0000447266684210000", "0001148644468444000", "0014186444555424400",
       "0184413542222277420", "1111111111111111811", "14731564266344447111", "5", "4", "0", "0", "0", "0", "0", "0",
       "0", "0"},
#include "data/mabbren/levels.inc"
  };
  return levels;
}

// Entry k solves the level at index k of MabbrenLevels, so both data files must keep the same
// order.
const std::vector<std::vector<int>>& MabbrenSolutions() {
  static const std::vector<std::vector<int>> solutions = {
#include "data/mabbren/solutions.inc"
  };
  return solutions;
}

}  // namespace mabbren
