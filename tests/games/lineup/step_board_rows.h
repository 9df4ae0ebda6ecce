#pragma once
// Boards of the small line-up games drawn as rows from the top: 'W' White, 'B' Black, '.'
// empty; the pieces numbered in reading order, the rest off the board.
#include <array>
#include <cstdint>

#include "games/lineup/lineup_step_board.h"

namespace lineup_test {

enum class Coordinates { ColumnRow, RowColumn };

template <class Board>
Board BoardFromRows(const std::array<const char*, Board::kSize>& rows, Coordinates order) {
  Board board;
  std::array<int, 2> next{};
  for (int row = 0; row < Board::kSize; ++row)
    for (int column = 0; column < Board::kSize; ++column) {
      const char ch = rows[row][column];
      if (ch == '.') continue;
      const int side = ch == 'B' ? 1 : 0;
      const lineup::Spot at = order == Coordinates::ColumnRow ? lineup::Spot{column, row} : lineup::Spot{row, column};
      board.cells[at.a][at.b] = static_cast<std::int8_t>(side);
      board.pieces[side][next[side]++] = at;
    }
  return board;
}

}  // namespace lineup_test
