#include "games/levels/tomsvell/tomsvell_rules.h"

namespace tomsvell {

// Level 1 stands first; levels 2 to 16 and every key list are made by tools/tomsvell_levels.
const std::vector<std::string>& TomsvellLevels() {
  static const std::vector<std::string> levels = {
      "AABBAAABBAAAAAAEAAAAAAAEAAAEAAAAAAAEAAAAEAAAAAAAACACAEACAEACABDAAAAAAAACABADABAAABDAAAAAAAACAEACAEACEAAAAAAAA"
      "CAAAAAEAAAAAAAEAAAEAAAAAAAEAAAAABBAAAABBA",
#include "data/tomsvell/levels.inc"
  };
  return levels;
}

const std::vector<std::string>& TomsvellSolutions() {
  static const std::vector<std::string> solutions = {
#include "data/tomsvell/solutions.inc"
  };
  return solutions;
}

}  // namespace tomsvell
