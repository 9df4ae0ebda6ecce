/*
 * Builds the tables of straight lines for both cube sizes and lists a cube's cells. Both use the
 * shared cell numbers, so a line's entries index HemrolCube::cells directly.
 */
#include "games/lineup/hemrol3d/hemrol3d_cube.h"

namespace hemrol3d {
namespace {

// Adds 3 x n x n axis lines, 6 x n plane diagonals and 4 space diagonals: 27 + 18 + 4 = 49 for n =
// 3 and 48 + 24 + 4 = 76 for n = 4.
std::vector<Line> MakeLines(int n) {
  std::vector<Line> lines;
  const auto line = [&](auto cellAt) {
    Line cells;
    for (int i = 0; i < n; ++i) cells.push_back(IndexOf(cellAt(i)));
    lines.push_back(cells);
  };
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      line([&](int i) { return Cell{a, b, i}; });
      line([&](int i) { return Cell{a, i, b}; });
      line([&](int i) { return Cell{i, a, b}; });
    }
  const int last = n - 1;
  for (int a = 0; a < n; ++a) {
    line([&](int i) { return Cell{a, i, i}; });
    line([&](int i) { return Cell{a, i, last - i}; });
    line([&](int i) { return Cell{i, a, i}; });
    line([&](int i) { return Cell{i, a, last - i}; });
    line([&](int i) { return Cell{i, i, a}; });
    line([&](int i) { return Cell{i, last - i, a}; });
  }
  line([&](int i) { return Cell{i, i, i}; });
  line([&](int i) { return Cell{i, i, last - i}; });
  line([&](int i) { return Cell{i, last - i, i}; });
  line([&](int i) { return Cell{i, last - i, last - i}; });
  return lines;
}

}  // namespace

// Both tables are built on the first call and kept, so the reference stays valid. A side other
// than 3 gets the large one.
const std::vector<Line>& LinesOf(int side) {
  static const std::vector<Line> small = MakeLines(3), large = MakeLines(4);
  return side == 3 ? small : large;
}

// The small cube's numbers have gaps: layer 0 holds 0-2, 4-6 and 8-10, and layer 1 begins at 16.
std::vector<int> HemrolCube::indexes() const {
  std::vector<int> all;
  for (int layer = 0; layer < side; ++layer)
    for (int row = 0; row < side; ++row)
      for (int column = 0; column < side; ++column) all.push_back(IndexOf({layer, row, column}));
  return all;
}

}  // namespace hemrol3d
