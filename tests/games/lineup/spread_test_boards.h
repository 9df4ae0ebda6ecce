#pragma once
// Spreading boards written as text, one row per a and one character per b over the scanned
// range: '.' empty, 'B' Blue, 'R' Red, '#' blocked; on the hexagonal grid ' ' stands for the
// places outside the chosen hexagon.
#include "games/lineup/common/spread_board.h"

#include <string>
#include <vector>

namespace spread_test {

using Rows = std::vector<std::string>;

inline lineup::SpreadBoard BoardFromRows(lineup::SpreadGrid grid, int size, const Rows& rows) {
  using namespace lineup;
  SpreadBoard board(grid);
  const SpreadCodes& codes = board.codes();
  if (grid == SpreadGrid::Hex) board.spRadius = size;
  else board.spSize = size;
  for (int a = 0; a < kSpreadArraySide; ++a)
    for (int b = 0; b < kSpreadArraySide; ++b) {
      const int d = HexDistance(a - kSpreadHexCentre, b - kSpreadHexCentre);
      board.Set({a, b}, grid == SpreadGrid::Hex && d > 4 ? codes.beyond : codes.blocked);
    }
  const int first = board.ScanFirst();
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      const SpreadCell c{first + int(i), first + int(j)};
      switch (rows[i][j]) {
        case '.': board.Set(c, codes.empty); break;
        case 'B': board.Set(c, codes.piece[kSpreadBlue]); break;
        case 'R': board.Set(c, codes.piece[kSpreadRed]); break;
        default: break;
      }
    }
  board.CountPlayable();
  return board;
}

inline Rows RowsOf(const lineup::SpreadBoard& board) {
  using namespace lineup;
  Rows rows;
  for (int a = board.ScanFirst(); a <= board.ScanLast(); ++a) {
    std::string row;
    for (int b = board.ScanFirst(); b <= board.ScanLast(); ++b) {
      const SpreadCell c{a, b};
      const int owner = board.OwnerAt(c);
      const bool inside = board.grid() == SpreadGrid::Square ||
                          HexDistance(a - kSpreadHexCentre, b - kSpreadHexCentre) <= board.spRadius;
      row += owner == kSpreadBlue ? 'B' : owner == kSpreadRed ? 'R' : board.EmptyAt(c) ? '.' : inside ? '#' : ' ';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace spread_test
