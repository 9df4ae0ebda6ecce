#pragma once
// Small Minesweeper boards drawn as text for the rules' tests: '*' a mine, any other
// character a safe cell; and what a board shows, drawn back as text the same way.
#include <string>
#include <vector>

namespace minesweeper_test {

using Rows = std::vector<std::string>;

inline std::vector<bool> MinesOf(const Rows& rows) {
  std::vector<bool> mines;
  for (const std::string& row : rows)
    for (char cell : row) mines.push_back(cell == '*');
  return mines;
}

inline int SideOf(const Rows& rows) { return static_cast<int>(rows.size()); }

}  // namespace minesweeper_test
