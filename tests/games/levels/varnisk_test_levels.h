#pragma once
// Small Varnisk boards for tests, written as level texts and built as the game builds them.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/levels/varnisk/varnisk_board.h"

namespace varnisk {

using Place = std::pair<int, int>;  // row, column
using Codes = std::map<Place, std::string>;

// A level text with these codes (as stored, "=r" and all) on the board and these tray codes.
inline LevelText Level(const Codes& codes, const std::vector<std::string>& tray = {}) {
  LevelText text;
  for (int row = 1; row <= 16; ++row) {
    std::string line;
    for (int column = 1; column <= 23; ++column) {
      const auto found = codes.find({row, column});
      std::string field = found == codes.end() ? "" : found->second;
      if (field.size() < 6) field.resize(6, ' ');
      line += (column > 1 ? "." : "") + field;
    }
    text.push_back(line);
  }
  text.push_back(std::to_string(tray.size()));
  text.insert(text.end(), tray.begin(), tray.end());
  return text;
}

inline VarniskBoard Built(const LevelText& level, std::uint32_t seed = 1) {
  VarniskBoard board;
  shell::RandomSource random(seed);
  BuildLevel(board, level, random);
  return board;
}

}  // namespace varnisk
