#include "games/levels/sokoban/sokoban_rules.h"

namespace sokoban {
namespace {

// Made by tools/sokoban_levels into data/sokoban; level 1 first.
const char* const kLevelTexts[] = {
#include "data/sokoban/levels.inc"
};
static_assert(std::size(kLevelTexts) == kLevelCount);

}  // namespace

const std::vector<std::string>& BuiltInLevels() {
  static const std::vector<std::string> levels(std::begin(kLevelTexts), std::end(kLevelTexts));
  return levels;
}

}  // namespace sokoban
