/*
 * Fills in one LevelVariant with the names and refusal rules the arrow-key games share, leaving
 * each caller its window, level count and item groups.
 */
#include "games/sliding/common/arrow_levels.h"

namespace sliding {

shell::LevelVariant ArrowLevelVariant(std::string window, int levelCount, std::vector<shell::LevelItemGroup> groups) {
  shell::LevelVariant v;
  v.window = std::move(window);
  v.levelCount = levelCount;
  v.goToName = "defrfr";
  v.groups = std::move(groups);
  v.nextName = "gtnm", v.randomName = "trl", v.retryName = "tsm";
  v.meanwhile = shell::LevelCommandsMeanwhile::Refused, v.refusalBeeps = true;
  v.solvedSoundWaits = true;
  return v;
}

}  // namespace sliding
