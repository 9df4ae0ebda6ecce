#pragma once
// Small boards for the Clarvenn tests: rows from the top, laid over a full board whose pictures
// 25 and 26 alternate like a chessboard, so that only what a test lays can form a group. In a
// row 'A'..'Z' is picture 1..26, '.' an empty cell and '-' keeps the picture beneath.
#include <string>
#include <vector>

#include "games/tiles/clarvenn/clarvenn_rules.h"

namespace clarvenn::test {

inline std::int16_t Filler(int cell) { return static_cast<std::int16_t>((cell / kSide + cell % kSide) % 2 ? 26 : 25); }

inline Cells Laid(const std::vector<std::string>& rows) {
  Cells b;
  for (int i = 0; i < kCells; ++i) b[i] = Filler(i);
  for (int r = 0; r < kSide && r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kSide && c < static_cast<int>(rows[r].size()); ++c) {
      const char ch = rows[r][c];
      if (ch == '.') b[r * kSide + c] = kEmpty;
      else if (ch != '-') b[r * kSide + c] = static_cast<std::int16_t>(ch - 'A' + 1);
    }
  return b;
}

constexpr int Cell(int row, int column) { return row * kSide + column; }

}  // namespace clarvenn::test
