#pragma once
// Quirkat and Murrow boards drawn as text for the tests: five rows from row 0 down, '.' empty,
// 'w' a White piece, 'b' a Black piece.
#include "games/board/quirkat/quirkat_rules.h"

#include <array>

namespace quirkat::test {

inline Board BoardOf(const std::array<const char*, kSize>& rows) {
  Board board(kSize);
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][c];
      board.set(r, c, static_cast<Code>(ch == 'w' ? -1 : ch == 'b' ? 1 : 0));
    }
  return board;
}

// A plain move from one point to another.
inline Path Step(Cell from, Code code, Cell to) { return {{from.row, from.col, code}, {to.row, to.col, 0}}; }

}  // namespace quirkat::test
