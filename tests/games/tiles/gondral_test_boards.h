#pragma once
// Small boards for the Gondral tests: rows from the top, laid over a full board whose balls 3
// and 4 alternate like a chessboard, so that only what a test lays can form a group. In a row
// '0'..'4' is a ball, 'J' the joker, 'B' the bomb, 'H' and 'V' the ladders, 'G' the gem and
// '-' keeps the ball beneath.
#include <string>
#include <vector>

#include "games/tiles/gondral/gondral_rules.h"

namespace gondral::test {

inline std::int16_t ValueOf(char ch) {
  switch (ch) {
    case 'J': return kJoker;
    case 'B': return kBomb;
    case 'H': return kHorizontalLadder;
    case 'V': return kVerticalLadder;
    case 'G': return kGem;
    default: return static_cast<std::int16_t>(ch - '0');
  }
}

inline std::int16_t Filler(int cell) { return static_cast<std::int16_t>((cell / kSide + cell % kSide) % 2 ? 4 : 3); }

inline Cells Laid(const std::vector<std::string>& rows) {
  Cells b;
  for (int i = 0; i < kCells; ++i) b[i] = Filler(i);
  for (int r = 0; r < kSide && r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kSide && c < static_cast<int>(rows[r].size()); ++c)
      if (rows[r][c] != '-') b[r * kSide + c] = ValueOf(rows[r][c]);
  return b;
}

constexpr int Cell(int row, int column) { return row * kSide + column; }

}  // namespace gondral::test
