#include "games/levels/pellwick/pellwick_rules.h"

namespace pellwick {

// Levels 1 and 15 as the game has always had them; level 15's text is ten cells short, and
// those cells read as "A". The levels between are not made yet.
const LevelTable& PellwickLevels() {
  static const LevelTable levels = [] {
    LevelTable table(kLevelCount);
    table[0] = "                                              #*  *****A***DB***";
    table[14] = "                        #******" " CCKAAECCDDHJLLLMML*JNN";
    return table;
  }();
  return levels;
}

}  // namespace pellwick
