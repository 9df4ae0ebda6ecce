#pragma once
// Small boards for Teshu's tests: ten rows of ten characters, '1'..'9' kinds 1..9, letters
// the kinds from 10 on ('a' = 10). Quiet() fills the rows left out with a pattern of kinds
// 1..4 in which no two neighbours are equal, so that only the rows given make groups.
#include <map>
#include <string>
#include <vector>

#include "games/tiles/teshu/teshu_rules.h"

namespace teshu::test {

inline Board BoardOf(const std::vector<std::string>& rows) {
  Board board{};
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const char ch = rows[r][c];
      board[r * kSide + c] = static_cast<std::int16_t>(ch >= 'a' ? ch - 'a' + 10 : ch - '0');
    }
  return board;
}

inline std::vector<std::string> Quiet(std::map<int, std::string> rows) {
  std::vector<std::string> out;
  for (int r = 0; r < kSide; ++r) {
    std::string row;
    for (int c = 0; c < kSide; ++c) row += static_cast<char>('1' + (r % 2) * 2 + (c % 2));
    out.push_back(row);
  }
  for (auto& [r, text] : rows) out[r] = text;
  return out;
}

}  // namespace teshu::test
