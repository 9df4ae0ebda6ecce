#pragma once
// One Klotski level on its grid: walls, the master, green bricks and barriers, each a group of
// cells that move (or stay) together, and the destination the master must cover. A step moves
// a whole group one cell or not at all; the master lights the barrier cells it touches, and a
// barrier whose cells are all lit can be removed.
#include <cstdint>
#include <utility>
#include <vector>

#include "games/sliding/klotski/klotski_level.h"

namespace klotski {

enum Direction { kLeft = 0, kRight = 2, kUp = 3, kDown = 4 };

// One cell of a brick, or of the destination.
struct CBrick {
  std::int16_t XCoord = 0;
  std::int16_t YCoord = 0;
  std::int16_t BrickType = kEmpty;
  std::int16_t GroupID = 0;
  bool locked = false;  // a barrier cell not lit yet
};

struct BoardCell {
  int brick = -1;  // index of the occupying brick cell, or -1
  std::int16_t group = -1;
  std::int16_t kind = kEmpty;
  std::int16_t targetGroup = -1;
};

class KlotskiBoard {
 public:
  KlotskiBoard() = default;
  explicit KlotskiBoard(const LevelLayout& layout);

  int boardCols() const { return cols_; }
  int boardRows() const { return rows_; }
  int groupCount() const { return static_cast<int>(brickGroups_.size()) - 1; }

  // (kind, group) of a cell; (-1, -1) outside the grid.
  std::pair<std::int16_t, std::int16_t> GetCell(int column, int row) const;
  // The brick cell occupying a cell; null for none and outside the grid.
  const CBrick* BrickAt(int column, int row) const;
  const BoardCell& cell(int column, int row) const { return cells_[Index(column, row)]; }

  // The cells of group 1..groupCount, in the level's order (empty for any other number).
  std::vector<const CBrick*> group(int number) const;
  const std::vector<int>& groupIndices(int number) const;
  const CBrick& brick(int index) const { return bricks_[static_cast<std::size_t>(index)]; }
  const std::vector<CBrick>& targetBricks() const { return targetBricks_; }
  // The kind of a group's cells; kEmpty for a group without cells.
  std::int16_t groupKind(int number) const;

  // Whether every cell of the group can go one cell that way: inside the grid, into its own
  // group's cells, a destination or an empty cell.
  bool CanStep(int number, Direction direction) const;
  // Moves the group one cell (the caller has tested CanStep); a moved master lights the
  // barrier cells it touches. The groups whose cells were lit by this step.
  std::vector<int> MoveGroup(int number, Direction direction);
  // A barrier group whose every cell is lit.
  bool BarrierOpen(int number) const;
  // Takes an open barrier off the board; false (and nothing changes) otherwise.
  bool RemoveBarrier(int number);
  bool IsSolved() const;

  // Which barrier cells are still locked, in brick order; for a search that takes a step back.
  std::vector<bool> lockState() const;
  void setLockState(const std::vector<bool>& locks);

 private:
  std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row * cols_ + column); }
  bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < cols_ && row < rows_; }
  void LightAround(const CBrick& master, std::vector<int>& lit);
  void Light(int number, std::vector<int>& lit);

  int cols_ = 0, rows_ = 0;
  std::vector<BoardCell> cells_;
  std::vector<CBrick> bricks_;
  std::vector<std::vector<int>> brickGroups_{1};  // [0] unused
  std::vector<CBrick> targetBricks_;
};

}  // namespace klotski
