#include "games/tiles/mahjong/mahjong_levels.h"

namespace mahjong {
namespace {

// Made by the build from data/mahjong/levels.txt (tools/mahjong_level_texts.cpp).
#include "games/tiles/mahjong/mahjong_level_texts.inc"

}  // namespace

const std::vector<std::string>& FillLevelTable() {
  static const std::vector<std::string> table(std::begin(kLevelTexts), std::end(kLevelTexts));
  return table;
}

}  // namespace mahjong
