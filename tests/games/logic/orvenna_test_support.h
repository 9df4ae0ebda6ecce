#pragma once
// What the Orvenna tests share: finding the cells that spell a word on the grid.
#include <string>
#include <vector>

#include "games/logic/orvenna/orvenna_rules.h"

namespace orvenna_test {

struct Cell {
  int x, y;
};

// The cell of each letter of the spelling, in order (each letter's first untaken cell).
inline std::vector<Cell> CellsSpelling(const orvenna::OrvennaGame& g, const std::string& spelling) {
  std::vector<Cell> cells;
  std::vector<bool> used(orvenna::kCells);
  for (char letter : spelling)
    for (int i = 0; i < orvenna::kCells; ++i)
      if (!used[static_cast<std::size_t>(i)] && g.cell(i % 3, i / 3) == std::string(1, letter)) {
        used[static_cast<std::size_t>(i)] = true;
        cells.push_back({i % 3, i / 3});
        break;
      }
  return cells;
}

}  // namespace orvenna_test
