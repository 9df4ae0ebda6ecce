#include "games/levels/sokoban/sokoban_rules.h"

namespace sokoban {
namespace {

// The level table, in order; a slot not filled yet holds an empty level, which has no man and
// takes no keys.
const char* const kLevelTexts[] = {
    "  ####!###  ##!#   $ #!# #.#@#!# #$ .#!#  .$ #!##   ##! #####!& ",
};

}  // namespace

const std::vector<std::string>& BuiltInLevels() {
  static const std::vector<std::string> levels = [] {
    std::vector<std::string> texts(kLevelCount);
    for (std::size_t i = 0; i < std::size(kLevelTexts); ++i) texts[i] = kLevelTexts[i];
    return texts;
  }();
  return levels;
}

}  // namespace sokoban
