#pragma once
// N-Queens boards for tests, and a search for a placement of n queens.
#include "chess_puzzle_test_boards.h"
#include "games/board/nqueens/nqueens_rules.h"

#include <cstdlib>
#include <functional>

namespace nqueens::test {

using chesspuzzle::test::Drop;

// 'Q' a queen (marked afresh by the game), '.' an empty field.
inline chesspuzzle::Cells BoardOf(const std::vector<std::string>& rows) {
  return chesspuzzle::test::CellsOf(rows, {{'Q', kAttackedQueen}, {'.', kEmpty}}, kEmpty);
}

// The column of each row's queen in a placement where no two attack each other, found by
// search; empty when there is none.
inline std::vector<int> PlaceQueens(int n) {
  std::vector<int> column;
  const std::function<bool()> place = [&]() {
    const int row = static_cast<int>(column.size());
    if (row == n) return true;
    for (int c = 0; c < n; ++c) {
      bool free = true;
      for (int r = 0; r < row && free; ++r) {
        const int d = column[static_cast<std::size_t>(r)] - c;
        free = d != 0 && std::abs(d) != row - r;
      }
      if (!free) continue;
      column.push_back(c);
      if (place()) return true;
      column.pop_back();
    }
    return false;
  };
  return place() ? column : std::vector<int>{};
}

// The drops that bring the top row's queens to a placement: the queen standing on the top
// row's field of it stays, the others go to the other rows' fields.
inline std::vector<Drop> DropsToPlacement(int n, const std::vector<int>& column) {
  std::vector<Drop> drops;
  int row = 1;
  for (int c = 0; c < n; ++c)
    if (c != column[0]) {
      drops.push_back({c, row * n + column[static_cast<std::size_t>(row)]});
      ++row;
    }
  return drops;
}

}  // namespace nqueens::test
