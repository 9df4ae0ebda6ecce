#pragma once
// Small Minesweeper boards drawn as text for the rules' tests: '*' a mine, any other
// character a safe cell; and what a board shows, drawn back as text the same way.
#include <map>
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

// What a board shows, row by row: the mark of each tile `marks` lists, else the tile's digit.
template <class Tile, class ShownAt>
Rows ShownRows(int side, const std::map<Tile, char>& marks, ShownAt shownAt) {
  Rows rows;
  for (int r = 0; r < side; ++r) {
    std::string row;
    for (int c = 0; c < side; ++c) {
      const Tile tile = shownAt(r, c);
      row += marks.count(tile) ? marks.at(tile) : static_cast<char>('0' + static_cast<int>(tile));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace minesweeper_test
