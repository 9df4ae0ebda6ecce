/*
 * Carves wall mazes by trial: a random walk opens a path to the side opposite its entrance, and a
 * walk that gets stuck is discarded and begun again. After a successful walk, Fill opens more
 * walls at random. GenerateWallMaze starts each trial from a fully walled board, GeneratePieceMaze
 * from the board as its earlier paths left it. Walk marks keep a walk from crossing itself and are
 * cleared between walks, while path marks stay. Neighbouring cells both hold the wall between
 * them, and RemoveWall keeps the two in step.
 */
#include "games/sliding/common/wall_maze.h"

#include <cmath>

namespace sliding {
namespace {

constexpr int kWallBits[] = {kWallUp, kWallDown, kWallRight, kWallLeft};

// A walk gives up after this many beginnings; far more than any board needs.
constexpr int kMostBeginnings = 200000;

int Opposite(int direction) {
  switch (direction) {
    case kWallUp: return kWallDown;
    case kWallDown: return kWallUp;
    case kWallRight: return kWallLeft;
    default: return kWallRight;
  }
}

// Turns are as the walker sees them, with y growing downwards: heading down, its left is the
// board's right.
int TurnLeft(int heading) {
  switch (heading) {
    case kWallDown: return kWallRight;
    case kWallRight: return kWallUp;
    case kWallUp: return kWallLeft;
    default: return kWallDown;
  }
}

int TurnRight(int heading) {
  switch (heading) {
    case kWallDown: return kWallLeft;
    case kWallLeft: return kWallUp;
    case kWallUp: return kWallRight;
    default: return kWallDown;
  }
}

enum class WalkEnd { Done, DeadEnd };

// One walk from the walker's cell until it leaves through the far side with at least
// minLength steps, or runs into a dead end. openExit: the far border's wall is removed.
WalkEnd Walk(WallMaze& maze, int heading, int farSide, int minLength, bool openExit, shell::RandomSource& random) {
  for (;;) {
    // Starts afresh for each cell the walk stands on: the walk is stuck once all three turns from
    // this cell have failed. Drawing a failed turn again does no harm.
    bool tried[3] = {false, false, false};
    for (;;) {
      if (tried[0] && tried[1] && tried[2]) return WalkEnd::DeadEnd;
      const int turn = random.below(3) + 1;
      tried[turn - 1] = true;
      const int direction = turn == 1 ? TurnLeft(heading) : turn == 2 ? heading : TurnRight(heading);
      const MazeCell next = StepFrom({maze.curX, maze.curY}, direction);
      if (maze.inside(next.x, next.y)) {
        if (maze.has(next.x, next.y, kWalkMark)) continue;
        maze.RemoveWall(maze.curX, maze.curY, direction);
        maze.SetWalker(next.x, next.y);
        ++maze.pathLen;
        heading = direction;
        maze.at(maze.curX, maze.curY) |= kPathMark;
        break;
      }
      // Leaving the board counts just on the far side and after enough steps. With minLength 20, a
      // walk that meets the far border after 15 steps has to find another turn or fail.
      if (direction == farSide && maze.pathLen >= minLength) {
        if (openExit) maze.RemoveWall(maze.curX, maze.curY, direction);
        maze.at(maze.curX, maze.curY) |= kPathMark;
        return WalkEnd::Done;
      }
    }
  }
}

// A fill direction for the cell: its wall bit when the draw stays inside the board, else 0.
int DrawFillDirection(const WallMaze& maze, int x, int y, shell::RandomSource& random) {
  // The limits keep border walls from being drawn: in row 1 an upward draw gives 0, in row 2 it
  // gives the wall shared with row 1.
  switch (random.below(4) + 1) {
    case 1: return y >= 2 ? kWallUp : 0;
    case 2: return y < maze.rows ? kWallDown : 0;
    case 3: return x < maze.cols ? kWallRight : 0;
    default: return x >= 2 ? kWallLeft : 0;
  }
}

// The two fill passes; returns the direction last kept by a valid draw.
int Fill(WallMaze& maze, shell::RandomSource& random) {
  int kept = 0;
  for (int x = 1; x <= maze.cols; ++x)
    for (int y = 1; y <= maze.rows; ++y) {
      const int direction = DrawFillDirection(maze, x, y, random);
      if (direction == 0) continue;
      kept = direction;
      // The drawn wall may already be open, and then nothing changes. kept is updated even for
      // cells that are left alone here.
      if (maze.CountWalls(x, y) >= 3) maze.RemoveWall(x, y, direction);
    }
  for (int x = 1; x <= maze.cols; ++x)
    for (int y = 1; y <= maze.rows; ++y) {
      // Walls are counted again because the first pass also changed neighbouring cells; a cell
      // with three walls left is a dead end.
      if (maze.CountWalls(x, y) != 3) continue;
      const int direction = DrawFillDirection(maze, x, y, random);
      if (direction == 0) continue;
      kept = direction;
      maze.RemoveWall(x, y, direction);
    }
  return kept;
}

void Begin(WallMaze& maze, int rows, int cols) {
  maze.resize(rows, cols);
  maze.ready = true;
}

}  // namespace

void WallMaze::resize(int rowCount, int colCount) {
  rows = rowCount;
  cols = colCount;
  // The extra ring of cells lets index() take coordinates one step outside the board without
  // leaving the vector.
  cells.assign(static_cast<std::size_t>(rows + 2) * static_cast<std::size_t>(cols + 2), kAllWalls);
}

void WallMaze::RemoveWall(int x, int y, int bits, bool neighbour) {
  for (const int wall : kWallBits) {
    if ((bits & wall) == 0) continue;
    at(x, y) &= ~wall;
    if (neighbour) continue;
    const MazeCell next = StepFrom({x, y}, wall);
    // The recursion goes one level deep, since the neighbour's call has neighbour set. At the
    // border there is no cell beyond, so just this cell's wall goes.
    if (inside(next.x, next.y)) RemoveWall(next.x, next.y, Opposite(wall), true);
  }
}

int WallMaze::CountWalls(int x, int y) const {
  int count = 0;
  for (const int wall : kWallBits) count += has(x, y, wall) ? 1 : 0;
  return count;
}

void WallMaze::SetWalker(int x, int y) {
  if (x == 0 && y == 0) return;
  curX = x;
  curY = y;
  at(x, y) |= kWalkMark;
}

void WallMaze::clearBits(int bits) {
  for (std::int32_t& cell : cells) cell &= ~bits;
}

MazeCell StepFrom(MazeCell cell, int direction) {
  switch (direction) {
    case kWallUp: return {cell.x, cell.y - 1};
    case kWallDown: return {cell.x, cell.y + 1};
    case kWallRight: return {cell.x + 1, cell.y};
    default: return {cell.x - 1, cell.y};
  }
}

int MinPathLength(int rows, int cols, double lengthFactor) {
  // Rounds to the nearest whole step, halves upwards: 5 rows, 6 columns and a factor of 0.5 give
  // 5.5, hence 6.
  return static_cast<int>(std::lround((rows + cols) * lengthFactor));
}

bool GenerateWallMaze(WallMaze& maze, int rows, int cols, double lengthFactor, shell::RandomSource& random,
                      const RestartHook& restarted) {
  Begin(maze, rows, cols);
  const int minLength = MinPathLength(rows, cols, lengthFactor);
  for (int beginning = 0; beginning < kMostBeginnings; ++beginning) {
    if (beginning > 0 && restarted) restarted();
    std::fill(maze.cells.begin(), maze.cells.end(), kAllWalls);
    maze.pathLen = 0;
    int heading = kWallDown;
    if (random.below(2) == 1) {
      maze.entX = 1;
      maze.entY = random.below(rows) + 1;
      maze.RemoveWall(maze.entX, maze.entY, kWallLeft);
      heading = kWallRight;
    } else {
      maze.entX = random.below(cols) + 1;
      maze.entY = 1;
      maze.RemoveWall(maze.entX, maze.entY, kWallUp);
    }
    maze.ClearWalkMarks();
    maze.ClearPathMarks();
    maze.SetWalker(maze.entX, maze.entY);
    maze.at(maze.entX, maze.entY) |= kPathMark;
    // The first heading points away from the entrance border, so it also names the far side to
    // leave through.
    if (Walk(maze, heading, heading, minLength, true, random) == WalkEnd::DeadEnd) continue;
    maze.exitX = maze.curX;
    maze.exitY = maze.curY;
    const int kept = Fill(maze, random);
    maze.ClearWalkMarks();
    if (kept != 0) maze.RemoveWall(maze.exitX, maze.exitY, kept);
    maze.ClearWalkMarks();
    return true;
  }
  maze.ready = false;
  return false;
}

bool GeneratePieceMaze(WallMaze& maze, int rows, int cols, double lengthFactor, int paths,
                       shell::RandomSource& random, const RestartHook& restarted) {
  Begin(maze, rows, cols);
  const int minLength = MinPathLength(rows, cols, lengthFactor);
  maze.entrances.fill({});
  for (int k = 0; k < paths && k < kMostPaths; ++k) {
    // Taken once for each path, before its first trial: restoring it undoes a stuck walk but keeps
    // the passages and path marks of the paths already laid.
    const std::vector<std::int32_t> saved = maze.cells;
    bool laid = false;
    for (int beginning = 0; beginning < kMostBeginnings && !laid; ++beginning) {
      if (beginning > 0 && restarted) restarted();
      maze.cells = saved;
      maze.pathLen = 0;
      // Compares one coordinate with the other paths' entrances, whichever border they lie on.
      // Entrances not drawn yet are (0, 0) and match nothing, since draws start at 1; path k's own
      // entrance from a stuck trial is skipped.
      auto taken = [&](auto coordinate, int value) {
        for (int other = 0; other < kMostPaths; ++other)
          if (other != k && coordinate(maze.entrances[static_cast<std::size_t>(other)]) == value) return true;
        return false;
      };
      MazeCell entrance;
      int heading = kWallDown;
      // Each coordinate has more values than there are paths, so the draws end.
      if (random.below(2) == 1) {
        entrance.x = 1;
        do entrance.y = random.below(rows) + 1;
        while (taken([](const MazeCell& c) { return c.y; }, entrance.y));
        heading = kWallRight;
      } else {
        entrance.y = 1;
        do entrance.x = random.below(cols) + 1;
        while (taken([](const MazeCell& c) { return c.x; }, entrance.x));
      }
      maze.entrances[static_cast<std::size_t>(k)] = entrance;
      maze.ClearWalkMarks();
      maze.SetWalker(entrance.x, entrance.y);
      maze.at(entrance.x, entrance.y) |= kPathMark;
      if (Walk(maze, heading, heading, minLength, false, random) == WalkEnd::DeadEnd) continue;
      Fill(maze, random);
      maze.ClearWalkMarks();
      laid = true;
    }
    if (!laid) {
      maze.ready = false;
      return false;
    }
  }
  maze.ClearWalkMarks();
  return true;
}

}  // namespace sliding
