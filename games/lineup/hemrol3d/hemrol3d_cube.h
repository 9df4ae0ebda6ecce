#pragma once
// The Hemrol 3D cube: 3 x 3 x 3 or 4 x 4 x 4 cells by layer, row and column, each empty, a
// Green or Brown coin, or white (a coin of a line just completed, which leaves the board at
// once), and the straight lines through it: along each axis, the diagonals of the planes
// across each axis, and the four space diagonals (49 lines in the small cube, 76 in the large).
#include <array>
#include <vector>

namespace hemrol3d {

inline constexpr int kEmptyCell = -1;
inline constexpr int kGreen = 0;
inline constexpr int kBrown = 1;
inline constexpr int kWhite = 2;
inline constexpr int kMaxSide = 4;
inline constexpr int kMaxCells = kMaxSide * kMaxSide * kMaxSide;

struct Cell {
  int layer = 0;
  int row = 0;
  int column = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Cells are numbered 16 x layer + 4 x row + column in both cubes.
constexpr int IndexOf(Cell cell) { return 16 * cell.layer + 4 * cell.row + cell.column; }
constexpr Cell CellOf(int index) { return {index / 16, index / 4 % 4, index % 4}; }

using Line = std::vector<int>;
// The lines of the cube of that side (3 or 4), as cell indexes.
const std::vector<Line>& LinesOf(int side);

struct HemrolCube {
  explicit HemrolCube(int side = kMaxSide) : side(side) { cells.fill(kEmptyCell); }

  int side;
  std::array<int, kMaxCells> cells;

  int& at(Cell cell) { return cells[IndexOf(cell)]; }
  int at(Cell cell) const { return cells[IndexOf(cell)]; }
  bool free(int index) const { return cells[index] == kEmptyCell || cells[index] == kWhite; }
  // The cube's cells in the order layer by layer, row by row, column by column.
  std::vector<int> indexes() const;
};

}  // namespace hemrol3d
