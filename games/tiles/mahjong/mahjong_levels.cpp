#include "games/tiles/mahjong/mahjong_levels.h"

namespace mahjong {
namespace {

// Written by tools/mahjong_levels.py from data/mahjong/levels.txt.
#include "games/tiles/mahjong/mahjong_level_texts.inc"

}  // namespace

const std::vector<std::string>& FillLevelTable() {
  static const std::vector<std::string> table(std::begin(kLevelTexts), std::end(kLevelTexts));
  return table;
}

}  // namespace mahjong
