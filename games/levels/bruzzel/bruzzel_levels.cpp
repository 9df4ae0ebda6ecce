#include "games/levels/bruzzel/bruzzel_rules.h"

namespace bruzzel {

// Level 1 and levels 2 to 38 made by tools/bruzzel_levels, each with a shortest solution.
const TextTable& BruzzelLevels() {
  static const TextTable levels = {{
#include "data/bruzzel/levels.inc"
  }};
  return levels;
}

const TextTable& BruzzelSolutions() {
  static const TextTable solutions = {{
#include "data/bruzzel/solutions.inc"
  }};
  return solutions;
}

}  // namespace bruzzel
