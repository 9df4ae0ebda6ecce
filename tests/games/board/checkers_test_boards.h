#pragma once
// Checkers boards drawn as text for the tests: eight rows from row 0 (White's side) down,
// '.' empty, 'w' a White man, 'W' a White king, 'b' a Black man, 'B' a Black king.
#include "games/board/checkers/checkers_rules.h"

#include <array>
#include <string>

namespace checkers::test {

inline Board BoardOf(const std::array<const char*, 8>& rows) {
  Board board(kSize);
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][c];
      const Code code = ch == 'w' ? -1 : ch == 'W' ? -2 : ch == 'b' ? 1 : ch == 'B' ? 2 : 0;
      board.set(r, c, code);
    }
  return board;
}

}  // namespace checkers::test
