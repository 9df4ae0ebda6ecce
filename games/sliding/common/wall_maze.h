#pragma once
// The wall maze: a grid of cells with four walls each. A random walk carves one long main path
// from one side of the board to the opposite side, and two fill passes open walls around it at
// random. Maze plays it with an entrance and an exit; Harrowin lays one closed path for each
// of its white pieces. x counts columns from 1 at the left, y rows from 1 at the top.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "shell/core/random.h"

namespace sliding {

// Wall bits, which also name the four directions.
inline constexpr int kWallUp = 1;
inline constexpr int kWallDown = 2;
inline constexpr int kWallRight = 4;
inline constexpr int kWallLeft = 8;
inline constexpr int kAllWalls = 15;
inline constexpr int kWalkMark = 16;  // on the walk being laid; in Maze, a visited cell
inline constexpr int kPathMark = 64;  // on a main path

// Whether the direction is one of the four wall bits.
inline constexpr bool IsArrow(int direction) {
  return direction == kWallUp || direction == kWallDown || direction == kWallLeft || direction == kWallRight;
}

struct MazeCell {
  int x = 0;
  int y = 0;
  friend bool operator==(const MazeCell&, const MazeCell&) = default;
};

inline constexpr int kMostPaths = 4;

struct WallMaze {
  int rows = 0;
  int cols = 0;
  std::vector<std::int32_t> cells;  // (cols + 2) x (rows + 2), only 1..cols by 1..rows used
  int curX = 0;
  int curY = 0;
  int entX = 0;
  int entY = 0;
  int exitX = 0;
  int exitY = 0;
  int pathLen = 0;
  bool ready = false;
  std::array<MazeCell, kMostPaths> entrances{};  // one a path, in Harrowin

  void resize(int rowCount, int colCount);
  bool inside(int x, int y) const { return x >= 1 && x <= cols && y >= 1 && y <= rows; }
  std::int32_t& at(int x, int y) { return cells[index(x, y)]; }
  std::int32_t at(int x, int y) const { return cells[index(x, y)]; }
  bool has(int x, int y, int bits) const { return (at(x, y) & bits) != 0; }

  // Clears each of the wall bits present in the cell, and unless neighbour is set the
  // opposite wall of the cell on that side that lies inside the board.
  void RemoveWall(int x, int y, int bits, bool neighbour = false);
  int CountWalls(int x, int y) const;
  void ClearWalkMarks() { clearBits(kWalkMark); }
  void ClearPathMarks() { clearBits(kPathMark); }
  void SetWalker(int x, int y);

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(cols + 2) + static_cast<std::size_t>(x);
  }
  void clearBits(int bits);
};

// The cell next to cell in the direction.
MazeCell StepFrom(MazeCell cell, int direction);

// The main path's least length for a board and length factor.
int MinPathLength(int rows, int cols, double lengthFactor);

// Called at each new beginning of a walk that ran into a dead end, so that the window can
// serve its input.
using RestartHook = std::function<void()>;

// Lays a maze with an entrance on the top or left border and an exit through the far border.
// Returns false only when the walk found no way in the bounded number of beginnings (the
// maze is then not ready).
bool GenerateWallMaze(WallMaze& maze, int rows, int cols, double lengthFactor, shell::RandomSource& random,
                      const RestartHook& restarted = {});

// Harrowin's form: paths closed main paths, each from its own entrance (kept in entrances) on
// the top row or the left column; no border wall is opened.
bool GeneratePieceMaze(WallMaze& maze, int rows, int cols, double lengthFactor, int paths,
                       shell::RandomSource& random, const RestartHook& restarted = {});

}  // namespace sliding
