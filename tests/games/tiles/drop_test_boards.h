#pragma once
// Small boards for the drop games' tests: ten rows of ten characters, '.' empty, a digit its
// value, 'J' Tandry's joker, '+' Gallendo's cross pipe. Rows left out are empty.
#include <string>
#include <vector>

#include "games/tiles/drop/drop_types.h"

namespace drop::test {

inline Cells BoardOf(const std::vector<std::string>& rows) {
  Cells b;
  b.fill(kEmpty);
  const int skip = kSide - static_cast<int>(rows.size());  // the given rows sit at the bottom
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kSide && c < static_cast<int>(rows[r].size()); ++c) {
      const char ch = rows[r][c];
      b[(r + skip) * kSide + c] = ch == '.' ? kEmpty : ch == 'J' ? kJoker : ch == '+' ? kCrossPipe
                                                                             : static_cast<std::int16_t>(ch - '0');
    }
  return b;
}

inline std::vector<std::string> RowsOf(const Cells& b) {
  std::vector<std::string> rows;
  for (int r = 0; r < kSide; ++r) {
    std::string row;
    for (int c = 0; c < kSide; ++c) {
      const std::int16_t v = b[r * kSide + c];
      row += v == kEmpty ? '.' : v == kCrossPipe ? '+' : static_cast<char>('0' + v);
    }
    rows.push_back(row);
  }
  return rows;
}

// Index of the cell at a row counted from the bottom (0 = row 9) and a column.
constexpr int At(int rowFromBottom, int col) { return (kSide - 1 - rowFromBottom) * kSide + col; }

}  // namespace drop::test
