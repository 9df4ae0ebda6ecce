#include "games/levels/falvrin/falvrin_rules.h"

namespace falvrin {

// Levels 1 to 50 by index 0 to 49. The entries left empty are still to be designed; an empty
// level shows no board and takes no keys.
const LevelTable& FalvrinLevels() {
  static const LevelTable levels = [] {
    LevelTable table{};
    // Guide and follower change places around the wall in the middle.
    table[4] = {"1, 1, 1, 1, 1", "1, 1, 3, 1, 1", "1, 1, 0, 1, 1", "1, 1, 2, 1, 1", "1, 1, 1, 1, 1",
                "guide, 1, 2, 2", "follower, 3, 2, 2"};
    // Three arrows on the bottom row, the guide listed last.
    table[11] = {"2, 3, 3, 1, 1", "1, 1, 1, 1, 1", "1, 1, 0, 1, 1", "1, 1, 1, 1, 1", "1, 1, 1, 1, 1",
                 "follower, 4, 2, 1", "follower, 4, 3, 1", "guide, 4, 4, 1"};
    return table;
  }();
  return levels;
}

}  // namespace falvrin
