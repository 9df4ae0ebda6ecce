// Writes Gulvane's levels 2 to 9: gulvane_levels <out folder> makes levels.inc.
//
// Each level keeps its start cell and wall count. Walls are laid at random off the start, the
// ten pieces on cells the piece passes on some slide from the start, and a draw is kept only
// when a search takes all ten. Of the draws of one level the one whose shortest solution lies
// nearest the level's target length is kept, so the levels grow harder from 2 to 9.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "games/sliding/gulvane/gulvane_rules.h"

namespace {

using gulvane::GulvaneLevel;
using gulvane::kPieceCount;
using gulvane::kSide;
using gulvane::MazeCell;
using gulvane::WallGrid;

struct Plan {
  MazeCell start;
  int walls;
  int targetKeys;  // the length of the shortest solution wanted
};

const Plan kPlans[] = {
    {{8, 18}, 16, 14}, {{0, 0}, 11, 16}, {{5, 9}, 18, 18}, {{0, 0}, 13, 21},
    {{1, 17}, 19, 23}, {{0, 18}, 20, 26}, {{0, 18}, 21, 29}, {{1, 11}, 16, 32},
};
constexpr int kDrawsPerLevel = 2000;

constexpr int kDirections[] = {sliding::kWallLeft, sliding::kWallUp, sliding::kWallRight, sliding::kWallDown};

// Every cell the piece occupies on some slide from the start.
std::vector<MazeCell> PassedCells(const GulvaneLevel& level) {
  const WallGrid walls(level);
  std::vector<bool> rested(kSide * kSide, false), passed(kSide * kSide, false);
  std::deque<MazeCell> queue{level.start};
  rested[WallGrid::Index(level.start)] = true;
  while (!queue.empty()) {
    const MazeCell at = queue.front();
    queue.pop_front();
    for (int direction : kDirections) {
      const std::vector<MazeCell> path = gulvane::SlidePath(walls, at, direction);
      for (MazeCell cell : path) passed[WallGrid::Index(cell)] = true;
      if (!rested[WallGrid::Index(path.back())]) {
        rested[WallGrid::Index(path.back())] = true;
        queue.push_back(path.back());
      }
    }
  }
  std::vector<MazeCell> cells;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (passed[WallGrid::Index({x, y})] && !(MazeCell{x, y} == level.start)) cells.push_back({x, y});
  return cells;
}

// A random draw of the plan's level; its walls empty when too few cells are passed.
GulvaneLevel Draw(const Plan& plan, std::mt19937& random) {
  GulvaneLevel level;
  level.start = plan.start;
  level.wallCount = plan.walls;
  std::vector<MazeCell> free;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (!(MazeCell{x, y} == plan.start)) free.push_back({x, y});
  std::shuffle(free.begin(), free.end(), random);
  std::copy_n(free.begin(), plan.walls, level.walls.begin());
  std::vector<MazeCell> passed = PassedCells(level);
  if (static_cast<int>(passed.size()) < kPieceCount) {
    level.wallCount = 0;
    return level;
  }
  std::shuffle(passed.begin(), passed.end(), random);
  std::copy_n(passed.begin(), kPieceCount, level.pieces.begin());
  return level;
}

std::string CellText(MazeCell cell) { return "{" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "}"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gulvane_levels <out folder>\n";
    return 2;
  }
  std::ofstream out(std::string(argv[1]) + "/levels.inc");
  out << "// Made by tools/gulvane_levels: levels 2 to 9, each its start, its wall count, its walls and its pieces.\n";
  for (int fixed : {1, 10})
    std::printf("level %d (fixed): solved in %zu keys\n", fixed,
                gulvane::ShortestSolution(gulvane::Levels()[static_cast<std::size_t>(fixed - 1)]).size());
  int levelNo = 2;
  for (const Plan& plan : kPlans) {
    std::mt19937 random(static_cast<unsigned>(levelNo) * 7919u);
    GulvaneLevel best;
    int bestKeys = 0;
    for (int draw = 0; draw < kDrawsPerLevel; ++draw) {
      const GulvaneLevel level = Draw(plan, random);
      if (level.wallCount == 0) continue;
      const int keys = static_cast<int>(gulvane::ShortestSolution(level).size());
      if (keys == 0) continue;
      if (bestKeys == 0 || std::abs(keys - plan.targetKeys) < std::abs(bestKeys - plan.targetKeys)) {
        best = level;
        bestKeys = keys;
      }
    }
    if (bestKeys == 0) {
      std::cerr << "level " << levelNo << ": no solvable draw\n";
      return 1;
    }
    std::printf("level %d: solved in %d keys\n", levelNo, bestKeys);
    out << "    {" << CellText(best.start) << ", " << best.wallCount << ",\n     {{";
    for (int i = 0; i < best.wallCount; ++i)
      out << (i ? ", " : "") << CellText(best.walls[static_cast<std::size_t>(i)]);
    out << "}},\n     {{";
    for (int i = 0; i < kPieceCount; ++i) out << (i ? ", " : "") << CellText(best.pieces[static_cast<std::size_t>(i)]);
    out << "}}},  // level " << levelNo << "\n";
    ++levelNo;
  }
  return 0;
}
