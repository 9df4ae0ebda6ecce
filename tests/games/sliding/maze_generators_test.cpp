// The maze generators: the track maze a tree over all its cells, the wall maze a long main
// path from its entrance out through the far border with the rest of the border closed, and
// Harrowin's closed board of paths from distinct entrances.
#include "games/sliding/common/track_maze.h"
#include "games/sliding/common/wall_maze.h"

#include <gtest/gtest.h>

#include <queue>

namespace sliding {
namespace {

// Border openings of a wall maze, as (cell, wall) pairs.
std::vector<std::pair<MazeCell, int>> BorderGaps(const WallMaze& m) {
  // Every border side of a cell is tested on its own, so a corner cell open on two sides gives two
  // pairs. Cells count from 1, which is why the last column is cols and not cols - 1.
  std::vector<std::pair<MazeCell, int>> gaps;
  for (int x = 1; x <= m.cols; ++x)
    for (int y = 1; y <= m.rows; ++y) {
      if (y == 1 && !m.has(x, y, kWallUp)) gaps.push_back({{x, y}, kWallUp});
      if (y == m.rows && !m.has(x, y, kWallDown)) gaps.push_back({{x, y}, kWallDown});
      if (x == 1 && !m.has(x, y, kWallLeft)) gaps.push_back({{x, y}, kWallLeft});
      if (x == m.cols && !m.has(x, y, kWallRight)) gaps.push_back({{x, y}, kWallRight});
    }
  return gaps;
}

// Walls agree on both sides of every inner edge.
bool WallsAgree(const WallMaze& m) {
  // Comparing just the right and lower sides covers each inner edge once, since a cell's left and
  // upper sides are compared from its neighbour. The bounds tests keep the neighbour inside the
  // maze; border walls have no partner and are not judged here.
  for (int x = 1; x <= m.cols; ++x)
    for (int y = 1; y <= m.rows; ++y) {
      if (x < m.cols && m.has(x, y, kWallRight) != m.has(x + 1, y, kWallLeft)) return false;
      if (y < m.rows && m.has(x, y, kWallDown) != m.has(x, y + 1, kWallUp)) return false;
    }
  return true;
}

TEST(TrackMaze, IsATreeOverEveryCellJoiningOnlyNeighbours) {
  for (const int size : {10, 20, 30}) {
    shell::RandomSource random(static_cast<std::uint32_t>(size));
    TrackMaze maze;
    maze.generate(size, random);
    const int count = maze.cellCount();
    // One passage fewer than cells, together with the search below reaching every cell, is what
    // makes the maze a tree: at size 10, 99 passages for 100 cells leave no room for a loop.
    ASSERT_EQ(static_cast<int>(maze.passages().size()), count - 1);
    int joins = 0;
    for (const auto& [a, b] : maze.passages()) {
      EXPECT_TRUE(maze.neighbours(a, b));
      EXPECT_TRUE(maze.joined(a, b) && maze.joined(b, a));
    }
    // Looking right and down from every cell meets each pair once. At a row's end a + 1 is the
    // next row's first cell, so a passage wrapping round would also raise the count.
    for (int a = 0; a < count; ++a)
      for (const int b : {a + 1, a + size})
        if (b < count && maze.joined(a, b)) ++joins;
    EXPECT_EQ(joins, count - 1) << "no passage but the carved ones";
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    std::queue<int> todo;
    todo.push(0);
    seen[0] = true;
    int reached = 1;
    while (!todo.empty()) {
      const int cell = todo.front();
      todo.pop();
      // These numbers may fall off the board, such as -1 from cell 0. The search relies on
      // joined() answering false for them, because seen is indexed only after that test.
      for (const int next : {cell - size, cell - 1, cell + 1, cell + size})
        if (maze.joined(cell, next) && !seen[static_cast<std::size_t>(next)]) {
          seen[static_cast<std::size_t>(next)] = true;
          ++reached;
          todo.push(next);
        }
    }
    EXPECT_EQ(reached, count);
    EXPECT_FALSE(maze.joined(size - 1, size)) << "a row's end never joins the next row's start";
    EXPECT_LT(maze.exitColumn(), size);
    EXPECT_LT(maze.startColumn(), size);
  }
}

TEST(WallMaze, RemoveWallOpensBothSidesAndNeverAddsOne) {
  WallMaze m;
  m.resize(3, 3);
  EXPECT_EQ(m.CountWalls(2, 2), 4);
  m.RemoveWall(2, 2, kWallRight);
  EXPECT_FALSE(m.has(2, 2, kWallRight));
  EXPECT_FALSE(m.has(3, 2, kWallLeft));
  // Puts back the neighbour's bit alone, so the two sides of the edge disagree before the next
  // removal.
  m.at(3, 2) |= kWallLeft;
  m.RemoveWall(2, 2, kWallRight);  // already open here: the neighbour's side still opens
  EXPECT_FALSE(m.has(3, 2, kWallLeft));
  m.RemoveWall(1, 1, kWallUp | kWallLeft);  // the border: only the cell's own walls
  // The two walls were passed as one mask, and both went: 4 - 2 = 2.
  EXPECT_EQ(m.CountWalls(1, 1), 2);
  EXPECT_TRUE(WallsAgree(m));
}

TEST(WallMaze, HasALongMainPathOutAndAClosedBorderButForTheEntranceAndExit) {
  for (const int size : {20, 30, 42}) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      shell::RandomSource random(seed * 31u + static_cast<std::uint32_t>(size));
      WallMaze m;
      ASSERT_TRUE(GenerateWallMaze(m, size, size, 2, random));
      EXPECT_TRUE(m.ready);
      EXPECT_TRUE(WallsAgree(m));
      int pathCells = 0;
      for (int x = 1; x <= size; ++x)
        for (int y = 1; y <= size; ++y) {
          pathCells += m.has(x, y, kPathMark) ? 1 : 0;
          // The generator must leave the walk mark clear, as it belongs to the player's progress
          // and is set on the entrance once a game starts.
          EXPECT_FALSE(m.has(x, y, kWalkMark));
        }
      EXPECT_GE(pathCells, MinPathLength(size, size, 2) + 1);
      // The entrance lies on the top or left border. An open upper wall in row 1 decides for the
      // top; otherwise the left wall is taken.
      const int entranceWall = m.entY == 1 && !m.has(m.entX, m.entY, kWallUp) ? kWallUp : kWallLeft;
      int exits = 0;
      for (const auto& [cell, wall] : BorderGaps(m)) {
        // Cell and wall must both match, so a second opening in the entrance cell is not skipped.
        if (cell == MazeCell{m.entX, m.entY} && wall == entranceWall) continue;
        EXPECT_EQ(cell, (MazeCell{m.exitX, m.exitY})) << "only the exit cell opens the border further";
        ++exits;
      }
      EXPECT_GE(exits, 1);
      // An exit in the bottom right corner may be open both down and right, which counts as two
      // gaps.
      EXPECT_LE(exits, 2);
    }
  }
}

TEST(WallMaze, HarrowinsBoardIsClosedWithDistinctEntrances) {
  for (const int paths : {1, 2, 3, 4}) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      shell::RandomSource random(seed * 101u + static_cast<std::uint32_t>(paths));
      WallMaze m;
      ASSERT_TRUE(GeneratePieceMaze(m, 20, 20, 2, paths, random));
      EXPECT_TRUE(BorderGaps(m).empty());
      EXPECT_TRUE(WallsAgree(m));
      for (int k = 0; k < paths; ++k) {
        const MazeCell e = m.entrances[static_cast<std::size_t>(k)];
        EXPECT_TRUE(e.x == 1 || e.y == 1);
        EXPECT_TRUE(m.has(e.x, e.y, kPathMark));
        // Comparing with the earlier entrances is enough to cover every pair.
        for (int other = 0; other < k; ++other) EXPECT_NE(e, m.entrances[static_cast<std::size_t>(other)]);
      }
    }
  }
}

}  // namespace
}  // namespace sliding
