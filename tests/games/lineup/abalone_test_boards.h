#pragma once
// Abalone boards for the tests, drawn as the hexagon's nine rows from the top, each cell one
// of "R" (red), "B" (blue) or "." (empty); blanks are only there to make the rows read as a
// hexagon. A row holds the cells x = max(0, 4 - y) .. min(8, 12 - y).
#include "games/lineup/abalone/abalone_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace abalone_test {

using Rows = std::array<const char*, abalone::kSide>;

inline abalone::AbaloneBoard BoardOf(const Rows& rows, int toMove = abalone::kBlue) {
  abalone::AbaloneBoard board;
  for (int y = 0; y < abalone::kSide; ++y) {
    int x = std::max(0, 4 - y);
    for (const char* c = rows[std::size_t(y)]; *c; ++c) {
      if (*c == ' ') continue;
      EXPECT_TRUE(abalone::IsBoardCell(x, y)) << "row " << y << " is too long";
      board.Set({x, y}, *c == 'R' ? abalone::kRed : *c == 'B' ? abalone::kBlue : abalone::kEmpty);
      ++x;
    }
    EXPECT_EQ(x, std::min(8, 12 - y) + 1) << "row " << y << " is too short";
  }
  board.abToMove = toMove;
  return board;
}

// The board's cells as text, rows joined by "/", for comparing two boards readably.
inline std::string PictureOf(const abalone::AbaloneBoard& board) {
  std::string text;
  for (int y = 0; y < abalone::kSide; ++y) {
    if (y > 0) text += '/';
    for (int x = std::max(0, 4 - y); x <= std::min(8, 12 - y); ++x) {
      const int code = board.AbaloneCellAt(x, y);
      text += code == abalone::kRed ? 'R' : code == abalone::kBlue ? 'B' : '.';
    }
  }
  return text;
}

// Row 4, the long middle row x = 0..8, as a line of nine cells; the rest of the board empty.
inline abalone::AbaloneBoard MiddleRow(const std::string& row, int toMove = abalone::kBlue) {
  abalone::AbaloneBoard board;
  for (int x = 0; x < abalone::kSide; ++x)
    board.Set({x, 4}, row[std::size_t(x)] == 'R' ? abalone::kRed : row[std::size_t(x)] == 'B' ? abalone::kBlue : abalone::kEmpty);
  board.abToMove = toMove;
  return board;
}

inline std::string MiddleRowOf(const abalone::AbaloneBoard& board) {
  std::string row;
  for (int x = 0; x < abalone::kSide; ++x) {
    const int code = board.AbaloneCellAt(x, 4);
    row += code == abalone::kRed ? 'R' : code == abalone::kBlue ? 'B' : '.';
  }
  return row;
}

}  // namespace abalone_test
