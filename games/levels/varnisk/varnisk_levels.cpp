#include "games/levels/varnisk/varnisk_board.h"

namespace varnisk {

// Levels 1 to 23 by index 0 to 22. Only level 3 is laid out so far; the others are still to
// be made, and build as an empty framed board.
const std::array<LevelText, kLevelCount>& VarniskLevels() {
  static const std::array<LevelText, kLevelCount> levels = {
      LevelText{},
      LevelText{},
      // Level 3.
      LevelText{
          "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .      .      .      .LR_1:3.      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .LR_1:4.      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .      .      .      .RF_3=r.      .MR_8=r.      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .RF_3=r.RF_3=r.      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .MR_8=r.      .      .      .      .      .CO_7  .      .CO_5  .      .      .      .RF_3=r.      .      .LR_3:2.      .      .      .      .      ",
          "      .      .      .      .      .      .      .CO_7  .      .CO_5  .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .CO_7  .      .CO_5  .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .MR_8=r.      .      .      .      .      .      .      .      .MR_8=r.      .      .      .      .      .      .      .      ",
          "      .      .MR_8=r.      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .MR_8=r.      .      .      .LR_5:2.      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      .      ",
          "0",
      },
  };
  return levels;
}

}  // namespace varnisk
