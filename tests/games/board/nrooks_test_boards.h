#pragma once
// N-Rooks boards for tests, and a search for rooks that satisfy a board's clues.
#include "chess_puzzle_test_boards.h"
#include "games/board/nrooks/nrooks_rules.h"

#include <algorithm>
#include <functional>

namespace nrooks::test {

using chesspuzzle::test::Drop;

// 'R' a rook (marked afresh by the game), '.' an empty field.
inline chesspuzzle::Cells BoardOf(const std::vector<std::string>& rows) {
  return chesspuzzle::test::CellsOf(rows, {{'R', kAttackedRook}, {'.', kEmpty}}, kEmpty);
}

// The cells of n rooks, one a row and a column, the fixed rook among them, none on a clue and
// one beside every clue, found by search row by row; empty when there are none.
inline std::vector<int> PlaceRooks(const RooksGame& game) {
  const int n = game.side(), fixed = game.fixedRook();
  std::vector<int> column(static_cast<std::size_t>(n), -1);
  std::vector<bool> used(static_cast<std::size_t>(n), false);
  const auto rookAt = [&](int r, int c) { return r >= 0 && r < n && column[static_cast<std::size_t>(r)] == c; };
  // Every clue of the row is beside a rook of the rows around it, all of them placed.
  const auto cluesMet = [&](int row) {
    for (int c = 0; c < n; ++c)
      if (game.clue(row * n + c) != Clue::None &&
          !(rookAt(row, c - 1) || rookAt(row, c + 1) || rookAt(row - 1, c) || rookAt(row + 1, c)))
        return false;
    return true;
  };
  const std::function<bool(int)> place = [&](int row) {
    if (row == n) return cluesMet(n - 1);
    for (int c = 0; c < n; ++c) {
      const int cell = row * n + c;
      const bool fixedHere = chesspuzzle::RowOf(n, fixed) == row;
      if (fixedHere ? cell != fixed : used[static_cast<std::size_t>(c)] || game.clue(cell) != Clue::None ||
                                          chesspuzzle::ColumnOf(n, fixed) == c)
        continue;
      column[static_cast<std::size_t>(row)] = c;
      used[static_cast<std::size_t>(c)] = true;
      if ((row == 0 || cluesMet(row - 1)) && place(row + 1)) return true;
      used[static_cast<std::size_t>(c)] = false;
      column[static_cast<std::size_t>(row)] = -1;
    }
    return false;
  };
  if (!place(0)) return {};
  std::vector<int> cells;
  for (int r = 0; r < n; ++r) cells.push_back(r * n + column[static_cast<std::size_t>(r)]);
  return cells;
}

// The drops that bring the movable rooks onto the other cells of a placement: each empty cell
// of it takes a rook that stands off it.
inline std::vector<Drop> DropsToPlacement(const RooksGame& game, const std::vector<int>& placement) {
  const int count = game.cellCount();
  std::vector<std::int16_t> at(game.cells().begin(), game.cells().begin() + count);
  const auto inPlacement = [&](int c) { return std::find(placement.begin(), placement.end(), c) != placement.end(); };
  std::vector<Drop> drops;
  for (int target : placement) {
    if (at[static_cast<std::size_t>(target)] != kEmpty) continue;
    for (int source = 0; source < count; ++source)
      if (at[static_cast<std::size_t>(source)] != kEmpty && !inPlacement(source)) {
        drops.push_back({source, target});
        std::swap(at[static_cast<std::size_t>(source)], at[static_cast<std::size_t>(target)]);
        break;
      }
  }
  return drops;
}

}  // namespace nrooks::test
