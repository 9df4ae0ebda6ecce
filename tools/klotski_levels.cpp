// Writes the 34 Klotski levels and a move list that solves each: klotski_levels <out folder>
// makes levels.inc (each level's texts, under a picture of it) and solutions.inc.
//
// Levels 4 and 12 are fixed. Every other level is built to its row of sizes and counts: a
// master placed at random, its destination at the far end of the way the walls leave it,
// barriers across that way where the master's front meets them, green bricks on and beside
// it, and the walls filled up to the level's record count and cut into its number of groups.
// Of the candidates that a search can solve, the one with the longest solution is kept.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <optional>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/sliding/klotski/klotski_board.h"
#include "games/sliding/klotski/klotski_level.h"
#include "games/sliding/klotski/klotski_solver.h"

namespace {

using klotski::KlotskiBoard;
using klotski::LevelLayout;
using klotski::LevelRecord;
using klotski::LevelRows;
using klotski::MoveList;

// One row sets what a built level must come out as. Layout refuses a candidate unless groups and
// records match exactly. A record is one cell of one group, so a cell shared by the destination
// and a green brick counts twice. emptyGroup is the number, from 1, of a group without cells, and
// 0 means there is none.
struct LevelShape {
  int level, cols, rows, groups, records, masterCells, barriers, emptyGroup;
};

// Read level 2's row as 24 columns by 12 rows, 26 groups, 186 records, a master of one cell, four
// barriers, and group 4 left empty. main walks this table both to build and to join the parts, so
// its order is the order of both output files.
constexpr LevelShape kLevelShapes[] = {
    {1, 18, 18, 17, 181, 6, 0, 0},    {2, 24, 12, 26, 186, 1, 4, 4},    {3, 18, 16, 28, 186, 4, 2, 0},
    {4, 14, 20, 7, 91, 4, 1, 0},      {5, 18, 18, 43, 183, 3, 12, 0},   {6, 12, 12, 11, 79, 1, 0, 0},
    {7, 22, 22, 13, 189, 6, 0, 0},    {8, 20, 18, 12, 95, 3, 1, 0},     {9, 18, 18, 46, 143, 3, 0, 0},
    {10, 20, 18, 34, 200, 4, 1, 0},   {11, 18, 16, 22, 139, 4, 1, 0},   {12, 10, 10, 25, 62, 1, 1, 0},
    {13, 16, 16, 16, 109, 4, 1, 0},   {14, 18, 20, 13, 112, 6, 1, 0},   {15, 14, 20, 58, 149, 16, 1, 0},
    {16, 18, 18, 27, 116, 3, 1, 0},   {17, 12, 16, 14, 81, 3, 1, 0},    {18, 16, 16, 20, 97, 3, 1, 0},
    {19, 24, 24, 10, 220, 16, 0, 0},  {20, 18, 18, 21, 110, 4, 1, 0},   {21, 20, 20, 27, 144, 9, 1, 0},
    {22, 16, 12, 19, 95, 2, 1, 0},    {23, 18, 18, 18, 108, 4, 0, 8},   {24, 12, 16, 19, 112, 4, 1, 0},
    {25, 24, 24, 62, 411, 6, 1, 0},   {26, 18, 18, 19, 110, 4, 1, 0},   {27, 18, 18, 20, 108, 4, 1, 9},
    {28, 16, 14, 19, 97, 3, 2, 0},    {29, 18, 16, 28, 134, 4, 1, 0},   {30, 18, 18, 19, 110, 4, 1, 0},
    {31, 16, 16, 20, 98, 3, 2, 0},    {32, 16, 12, 22, 109, 2, 1, 0},   {33, 18, 18, 20, 110, 4, 1, 0},
    {34, 34, 32, 145, 800, 16, 1, 0},
};

// Levels 4 and 12 as they are given: header rows, then one row per group.
const LevelRows kLevel4 = {
    "14", "20", "91", "7", "9",
    "010400001010500001010600001010700001010800001010900001011000001011100001011200001011300001020100001020200001"
    "020300001020400001020700001020800001021300001021400001021500001021600001021700001030100001031700001040100001"
    "041700001050100001050200001050300001050400001050500001050600001050700001051700001060700001061700001070700001"
    "071400001071500001071600001071700001080700001081400001090700001091400001100700001101400001110700001110800001"
    "110900001111000001111100001111200001111300001111400001",
    "030204002030304002040204002040304002",
    "030403003040403003",
    "020502004020602004030502004030602004",
    "030802005030902005031002005040902005050902005060902005070902005080902005",
    "040802006041202006050802006051202006060802006061202006070802006071202006080802006081202006090802006090902006"
    "091002006091102006091202006",
    "041401007041501007051401007051501007",
};

// BuildLevel takes these texts straight to Fixed, so for this level the table's row gives only the
// level number and the size comes from here. The header agrees with that row: 10 by 10, 62
// records, 25 groups.
const LevelRows kLevel12 = {
    "10", "10", "62", "25", "9",
    "010100001010200001010300001010400001010500001010600001010700001010800001020100001020800001030100001030800001"
    "040100001040800001050100001050800001060100001060800001070100001070800001080100001080200001080300001080400001"
    "080500001080600001080700001080800001",
    "020204002",
    "030202003", "040202004", "050202005", "060202006", "070202007", "070302008", "070402009", "070502010",
    "070602011", "060702012", "050702013", "040702014", "030702015", "020702016", "020602017", "020502018",
    "020402019", "020302020",
    "030300021030500021030600021040300021040600021050300021050600021060300021060400021060500021060600021",
    "030403022",
    "040502023",
    "050402024",
    "050501025",
};

using Cell = std::pair<int, int>;  // column, row
using Shape = std::vector<Cell>;

// Cells come column by column from {0, 0}, so Rect(2, 2) gives {0,0}, {0,1}, {1,0}, {1,1}.
Shape Rect(int w, int h) {
  Shape s;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) s.push_back({x, y});
  return s;
}

// Shapes are offsets from {0, 0}, the corner of the box around them; a placement adds one Cell to
// each. masterCells picks the shape, and two levels share their count with another shape and are
// told apart by number.
Shape MasterShape(const LevelShape& plan) {
  switch (plan.masterCells) {
    case 1: return Rect(1, 1);
    case 2: return Rect(2, 1);
    case 3: return {{0, 0}, {0, 1}, {1, 0}};
    case 4: return Rect(2, 2);
    case 6:
      // A staircase with columns of three, two and one cells. {0, 0} has to stay first, because
      // DestinationShape drops the first cell.
      if (plan.level == 25) return {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
      return Rect(3, 2);
    case 9: return Rect(3, 3);
    default:
      // The edge of a 5 by 5 square: 25 cells less the 9 inside leaves 16, the same count as the
      // solid 4 by 4 block below.
      if (plan.level == 34) {
        Shape ring;
        for (const Cell& c : Rect(5, 5))
          if (c.first == 0 || c.first == 4 || c.second == 0 || c.second == 4) ring.push_back(c);
        return ring;
      }
      return Rect(4, 4);
  }
}

// Level 25's destination is its staircase less the top step.
Shape DestinationShape(const LevelShape& plan) {
  Shape shape = MasterShape(plan);
  // This drops {0, 0}, so the master takes six records and its destination five. What remains is
  // still part of the master's shape, so it fits wherever the master fits.
  if (plan.level == 25) shape.erase(shape.begin());
  return shape;
}

// The order matters, as PlaceGreens draws among the first few entries only. The first five are
// straight pieces of up to three cells, the next two add corners, and the eighth is the 2 by 2
// block.
const Shape kGreenShapes[] = {
    {{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
};

// The ring has a mark apart from the inner walls so that FitWallCount trims only the latter and
// Layout can tell level 34's outer wall from the walls tied to it.
enum Mark : char { kFree = '.', kWallMark = '#', kRing = 'O', kBarrierMark = '%', kGreenMark = 'g', kMasterMark = 'M' };

// The board in the making, which BuildCandidate passes from step to step. It does not own plan or
// rng, so both must outlive it. As all steps draw from the one generator, adding, dropping or
// moving a draw changes every later choice for that level.
struct Candidate {
  const LevelShape* plan;
  std::mt19937* rng;
  std::vector<char> grid;
  std::vector<int> greenOf;    // green group 1.. per cell, 0 none
  std::vector<int> barrierOf;  // barrier group 1.. per cell, 0 none
  std::vector<bool> destination;
  // Both shapes are offsets and become board cells by adding masterAt or destAt. By contrast,
  // greens and barrierCells hold board cells already.
  Shape master, dest;
  Cell masterAt{}, destAt{};
  // The master's offsets from its start to its destination, both ends included, each one step from
  // the one before. It takes only the walls of that moment into account.
  std::vector<Cell> path;
  std::vector<Shape> greens;
  std::vector<Shape> barrierCells;
  std::vector<Cell> spurRoots;  // level 34: ring cells that belong to inner walls

  int cols() const { return plan->cols; }
  int rows() const { return plan->rows; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < cols() && y < rows(); }
  // There is no range check here: a column past the edge would land in a neighbouring row, so
  // callers test inside first or draw coordinates within the board.
  char& at(int x, int y) { return grid[static_cast<std::size_t>(y * cols() + x)]; }
  char at(int x, int y) const { return grid[static_cast<std::size_t>(y * cols() + x)]; }
  // n must be above zero. The remainder of mt19937's output is the same under each standard
  // library, which the standard distributions do not promise, and the levels have to come out
  // alike everywhere.
  int random(int n) { return static_cast<int>((*rng)() % static_cast<unsigned>(n)); }
  bool ring() const { return plan->level == 34 || ringWanted; }
  bool ringWanted = false;

  // A placement needs each of its cells on the board and unblocked. Barriers and green bricks
  // would block too, but the master's way is searched before either is placed.
  bool fits(const Shape& shape, Cell off) const {
    for (const Cell& c : shape) {
      const int x = c.first + off.first, y = c.second + off.second;
      if (!inside(x, y) || (at(x, y) != kFree && at(x, y) != kMasterMark)) return false;
    }
    return true;
  }
};

bool IsWall(char c) { return c == kWallMark || c == kRing; }

int GreenCellsPlanned(const std::vector<Shape>& greens) {
  int n = 0;
  for (const Shape& s : greens) n += static_cast<int>(s.size());
  return n;
}

// Placements of the master that the walls alone leave reachable from `from`, with the way back.
std::map<Cell, Cell> Reachable(const Candidate& c, Cell from) {
  // The start is its own parent, which marks it as seen. The search goes breadth first, so
  // following parents back from a placement gives a shortest way. The caller must have checked
  // that `from` itself fits.
  std::map<Cell, Cell> parent{{from, from}};
  std::queue<Cell> queue;
  queue.push(from);
  while (!queue.empty()) {
    const Cell here = queue.front();
    queue.pop();
    for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell next{here.first + d.first, here.second + d.second};
      if (parent.count(next) || !c.fits(c.master, next)) continue;
      parent[next] = here;
      queue.push(next);
    }
  }
  return parent;
}

// Draws the ring if wanted, then short straight walls until innerCells is reached or the tries run
// out. Ring cells are not counted in innerCells. The count may fall short here, since FitWallCount
// settles the exact number later.
void PlaceWalls(Candidate& c, int innerCells) {
  const int cols = c.cols(), rows = c.rows();
  if (c.ring())
    for (int x = 0; x < cols; ++x)
      for (int y = 0; y < rows; ++y)
        if (x == 0 || y == 0 || x == cols - 1 || y == rows - 1) c.at(x, y) = kRing;
  int placed = 0;
  int masterSpan = 1;
  // The longer side of the box around the master: 3 for the 3 by 2 block. The gap kept between
  // separate walls follows from it, capped at 3 except on level 34.
  for (const Cell& m : c.master) masterSpan = std::max({masterSpan, m.first + 1, m.second + 1});
  const int spacing = c.plan->level == 34 ? masterSpan : std::min(masterSpan, 3);
  // Level 34's ring is tied to inner walls at sixteen places.
  if (c.plan->level == 34) {
    int spurs = 0;
    // Each pass picks a side, a root on it at least two cells from the corners, and a direction
    // inward. The wall that grows from the root is 2 to 6 cells long besides the root itself.
    for (int tries = 0; spurs < 16 && tries < 4000; ++tries) {
      const int side = c.random(4);
      int x = 0, y = 0, dx = 0, dy = 0;
      if (side == 0) { x = 2 + c.random(cols - 4); y = 0; dy = 1; }
      if (side == 1) { x = 2 + c.random(cols - 4); y = rows - 1; dy = -1; }
      if (side == 2) { x = 0; y = 2 + c.random(rows - 4); dx = 1; }
      if (side == 3) { x = cols - 1; y = 2 + c.random(rows - 4); dx = -1; }
      bool near = false;
      // Roots keep at least four steps apart, counted along columns and rows.
      for (const Cell& r : c.spurRoots) near |= std::abs(r.first - x) + std::abs(r.second - y) < 4;
      if (near) continue;
      const int length = 2 + c.random(5);
      bool free = true;
      for (int i = 1; i <= length; ++i) free &= c.at(x + dx * i, y + dy * i) == kFree;
      if (!free) continue;
      c.spurRoots.push_back({x, y});
      // The root changes from ring to wall mark, so Layout counts it with the inner walls. Sixteen
      // roots out of a ring of 2 * (34 + 32) - 4 = 128 cells leave the 112 that Layout insists on.
      c.at(x, y) = kWallMark;
      for (int i = 1; i <= length; ++i) c.at(x + dx * i, y + dy * i) = kWallMark;
      placed += length + 1;
      ++spurs;
    }
  }
  // With a spacing of 3 this looks at the 7 by 7 square around the cell. Only wall marks count, so
  // a wall may come close to the ring, and the segment in hand is not on the grid yet, so it does
  // not block itself.
  auto clearAround = [&](int x, int y, int px, int py) {
    for (int ax = x - spacing; ax <= x + spacing; ++ax)
      for (int ay = y - spacing; ay <= y + spacing; ++ay) {
        if (!c.inside(ax, ay) || (ax == px && ay == py) || (ax == x && ay == y)) continue;
        if (c.at(ax, ay) == kWallMark) return false;
      }
    return true;
  };
  for (int tries = 0; placed < innerCells && tries < 20000; ++tries) {
    int x = c.random(cols), y = c.random(rows);
    const bool across = c.random(2) == 0;
    const int length = 2 + c.random(5);
    std::vector<Cell> segment;
    int px = -1, py = -1;
    // The segment grows right or down and ends at the first cell that is taken or too close to
    // another wall. It also ends once the cells still wanted are used up.
    for (int i = 0; i < length && placed + static_cast<int>(segment.size()) < innerCells; ++i) {
      if (!c.inside(x, y) || c.at(x, y) != kFree || !clearAround(x, y, px, py)) break;
      segment.push_back({x, y});
      px = x;
      py = y;
      (across ? x : y) += 1;
    }
    // Single cells are turned down until try 15000, which favours real walls. When just one cell
    // is still wanted, a segment cannot be longer than one, so that cell has to wait for the late
    // tries.
    if (segment.size() < 2 && tries < 15000) continue;
    for (const Cell& s : segment) c.at(s.first, s.second) = kWallMark;
    placed += static_cast<int>(segment.size());
  }
}

// Tries up to 200 random starts and needs one whose walls leave a long enough way. It fills
// masterAt, destAt and path together, or returns false and leaves them as they were.
bool PlaceMasterAndDestination(Candidate& c) {
  for (int tries = 0; tries < 200; ++tries) {
    // Values in braces are evaluated from left to right, so the column is drawn before the row
    // with each compiler. Function arguments in parentheses would not promise that order.
    const Cell start{c.random(c.cols()), c.random(c.rows())};
    if (!c.fits(c.master, start)) continue;
    const std::map<Cell, Cell> reach = Reachable(c, start);
    // The destination lies far along the master's way: a placement among the farthest.
    std::map<Cell, int> distance{{start, 0}};
    std::vector<std::pair<int, Cell>> byDistance;
    std::queue<Cell> queue;
    queue.push(start);
    while (!queue.empty()) {
      const Cell here = queue.front();
      queue.pop();
      byDistance.push_back({distance[here], here});
      for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        const Cell next{here.first + d.first, here.second + d.second};
        if (!reach.count(next) || distance.count(next)) continue;
        distance[next] = distance[here] + 1;
        queue.push(next);
      }
    }
    // Placements were taken from the queue in order of distance, so the last one is a farthest
    // one. It must be at least a third of columns plus rows away: 12 steps on an 18 by 18 board.
    const int farthest = byDistance.back().first;
    if (farthest < std::max(6, (c.cols() + c.rows()) / 3)) continue;
    std::vector<Cell> far;
    // The goal may be any placement at 80 percent of the farthest distance or more: with 20 steps
    // as the farthest, those from 16 up. The test stays in whole numbers.
    for (const auto& [d, cell] : byDistance)
      if (d * 10 >= farthest * 8) far.push_back(cell);
    const Cell goal = far[static_cast<std::size_t>(c.random(static_cast<int>(far.size())))];
    c.masterAt = start;
    c.destAt = goal;
    c.path.clear();
    // The parents lead from the goal back to the start, so the cells are collected in reverse and
    // turned round afterwards. PlaceBarriers relies on index 0 being the start.
    for (Cell at = goal; at != start; at = reach.at(at)) c.path.push_back(at);
    c.path.push_back(start);
    std::reverse(c.path.begin(), c.path.end());
    return true;
  }
  return false;
}

// Either all of the planned barriers are placed or the candidate is given up, because the count of
// barriers is fixed by the level's row. It needs path from PlaceMasterAndDestination.
bool PlaceBarriers(Candidate& c) {
  const int count = c.plan->barriers;
  const int length = static_cast<int>(c.path.size());
  if (count == 0) return true;
  if (length < 5) return false;
  // The corners of the box around the master's shape, still as offsets; front adds the place where
  // the master stands.
  int minX = 99, minY = 99, maxX = 0, maxY = 0;
  for (const Cell& m : c.master) {
    minX = std::min(minX, m.first), minY = std::min(minY, m.second);
    maxX = std::max(maxX, m.first), maxY = std::max(maxY, m.second);
  }
  // The grid does not show the master's start or the destination, so these sets are what keeps
  // barriers off them.
  std::set<Cell> masterStart, destCells;
  for (const Cell& m : c.master) masterStart.insert({m.first + c.masterAt.first, m.second + c.masterAt.second});
  for (const Cell& d : c.dest) destCells.insert({d.first + c.destAt.first, d.second + c.destAt.second});
  // The front the master meets stepping from `here` to `next`, outside the box it fills where
  // it stands: every such cell touches a master cell, so one stand lights them all.
  auto front = [&](Cell here, Cell next) {
    // For a 2 by 2 master stepping right from {3, 5}, the new cells cover columns 4 and 5, the box
    // covers 3 and 4, and so the front is {5,5} and {5,6}.
    Shape cells;
    for (const Cell& m : c.master) {
      const Cell cell{m.first + next.first, m.second + next.second};
      const bool inBox = cell.first >= here.first + minX && cell.first <= here.first + maxX &&
                         cell.second >= here.second + minY && cell.second <= here.second + maxY;
      if (!inBox) cells.push_back(cell);
    }
    return cells;
  };
  auto place = [&](const Shape& cells) {
    if (cells.empty()) return false;
    // All cells are checked before the first is written, so a refused barrier leaves nothing
    // behind on the grid.
    for (const Cell& cell : cells)
      if (!c.inside(cell.first, cell.second) || c.at(cell.first, cell.second) != kFree || masterStart.count(cell) ||
          destCells.count(cell))
        return false;
    for (const Cell& cell : cells) {
      c.at(cell.first, cell.second) = kBarrierMark;
      c.barrierOf[static_cast<std::size_t>(cell.second * c.cols() + cell.first)] =
          static_cast<int>(c.barrierCells.size()) + 1;
    }
    c.barrierCells.push_back(cells);
    return true;
  };
  // Across the way as far as it has room, one every third step; the rest beside it, where
  // the master passes and can light them.
  const int across = std::min(count, (length - 3) / 3);
  for (int b = 0; b < across; ++b) {
    // Spreads the barriers evenly and keeps clear of both ends. For a way of 20 placements and
    // four barriers, i becomes 4, 7, 11 and 14. The product comes before the division; dividing
    // first would bunch them up through rounding.
    const int i = 1 + (b + 1) * (length - 3) / (across + 1);
    if (!place(front(c.path[static_cast<std::size_t>(i)], c.path[static_cast<std::size_t>(i + 1)]))) return false;
  }
  for (int tries = 0; static_cast<int>(c.barrierCells.size()) < count && tries < 600; ++tries) {
    const Cell here = c.path[static_cast<std::size_t>(1 + c.random(length - 2))];
    const Cell d = std::vector<Cell>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}[static_cast<std::size_t>(c.random(4))];
    // A refusal does no harm here: the loop goes by the number of barriers that stand and simply
    // tries another place and direction.
    place(front(here, {here.first + d.first, here.second + d.second}));
  }
  return static_cast<int>(c.barrierCells.size()) == count;
}

// Adds one brick with `off` as its origin, or changes nothing and returns false. It does not test
// for the destination, so a brick may start on it. The group number is taken from the size of
// greens before the brick is added, so numbers start at 1.
bool PlaceGreen(Candidate& c, const Shape& shape, Cell off, const std::set<Cell>& masterStart) {
  for (const Cell& s : shape) {
    const Cell cell{s.first + off.first, s.second + off.second};
    if (!c.inside(cell.first, cell.second) || c.at(cell.first, cell.second) != kFree || masterStart.count(cell))
      return false;
  }
  Shape placed;
  for (const Cell& s : shape) {
    const Cell cell{s.first + off.first, s.second + off.second};
    c.at(cell.first, cell.second) = kGreenMark;
    c.greenOf[static_cast<std::size_t>(cell.second * c.cols() + cell.first)] = static_cast<int>(c.greens.size()) + 1;
    placed.push_back(cell);
  }
  c.greens.push_back(placed);
  return true;
}

// `biggest` is how many entries of kGreenShapes may be drawn. Fewer bricks than `count` may
// result, which is allowed: BuildCandidate and Layout work from the bricks that were placed and
// make up the rest in walls.
void PlaceGreens(Candidate& c, int count, int biggest) {
  std::set<Cell> masterStart;
  for (const Cell& m : c.master) masterStart.insert({m.first + c.masterAt.first, m.second + c.masterAt.second});
  // The ring master of the largest level meets only one brick on its way: its tunnel leaves
  // the others no room to get out of the way.
  const int onWay = c.plan->level == 34 ? 1 : std::max(1, count * 2 / 3);
  for (int tries = 0; static_cast<int>(c.greens.size()) < count && tries < 6000; ++tries) {
    const Shape& shape = kGreenShapes[static_cast<std::size_t>(c.random(biggest))];
    Cell off;
    // About two thirds of the bricks are aimed at the way, 6 out of 9 for example. After 3000
    // tries this aim is dropped, so that a way without room does not use up all the tries.
    if (static_cast<int>(c.greens.size()) < onWay && tries < 3000) {
      // On the master's way, past its first steps.
      const std::size_t from = std::min(c.path.size() - 1, std::size_t{2});
      // Takes a random placement of the way and a random cell of the master there, so the brick's
      // origin lies where the master has to pass.
      const Cell step = c.path[from + static_cast<std::size_t>(c.random(static_cast<int>(c.path.size() - from)))];
      const Cell& m = c.master[static_cast<std::size_t>(c.random(static_cast<int>(c.master.size())))];
      off = {step.first + m.first, step.second + m.second};
    } else {
      const Cell& step = c.path[static_cast<std::size_t>(c.random(static_cast<int>(c.path.size())))];
      // Up to four cells from the way in either direction; after try 4000 the place is drawn from
      // the whole board instead.
      off = {step.first + c.random(9) - 4, step.second + c.random(9) - 4};
      if (tries > 4000) off = {c.random(c.cols()), c.random(c.rows())};
    }
    PlaceGreen(c, shape, off, masterStart);
  }
}

// Brings the wall cells to exactly `wanted`, away from the master's way where it can.
bool FitWallCount(Candidate& c, int wanted) {
  // On a crowded board the way keeps a cell of room each side, for green bricks to step aside.
  const int room = c.plan->level == 34 ? 2 : c.plan->records * 10 > c.cols() * c.rows() * 6 ? 1 : 0;
  // Holds what the master covers along its whole way, widened by `room`, and the destination. Only
  // new walls are kept out of it; it has no say in which walls are taken away.
  std::set<Cell> way;
  for (const Cell& p : c.path)
    for (const Cell& m : c.master)
      for (int dx = -room; dx <= room; ++dx)
        for (int dy = -room; dy <= room; ++dy) way.insert({p.first + m.first + dx, p.second + m.second + dy});
  for (const Cell& d : c.dest) way.insert({d.first + c.destAt.first, d.second + c.destAt.second});
  // Ring cells are included, as they take records like other walls.
  int walls = 0;
  for (char g : c.grid) walls += IsWall(g);
  for (int tries = 0; walls > wanted && tries < 100000; ++tries) {
    const int x = c.random(c.cols()), y = c.random(c.rows());
    // Only inner wall cells are taken away. On level 34 the roots on the edge carry the same mark
    // and must stay, or the outer wall would have a gap.
    if (c.at(x, y) != kWallMark || (c.plan->level == 34 && (x == 0 || y == 0 || x == c.cols() - 1 || y == c.rows() - 1)))
      continue;
    c.at(x, y) = kFree;
    --walls;
  }
  // New walls thicken the old ones, so that the board keeps clear rooms and corridors.
  auto besideWall = [&c](int x, int y) {
    for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
      if (c.inside(x + d.first, y + d.second) && IsWall(c.at(x + d.first, y + d.second))) return true;
    return false;
  };
  // Up to try 60000 a new wall cell must touch an old one; after that a free cell off the way is
  // enough. Bricks and barriers are not free cells, so they are not overwritten.
  for (int tries = 0; walls < wanted && tries < 100000; ++tries) {
    const int x = c.random(c.cols()), y = c.random(c.rows());
    if (c.at(x, y) != kFree || way.count({x, y}) || (tries < 60000 && !besideWall(x, y))) continue;
    c.at(x, y) = kWallMark;
    ++walls;
  }
  return walls == wanted;
}

// Cuts the wall cells into `count` groups: touching cells together, then the largest groups
// halved or the smallest joined until the count is met.
std::vector<Shape> WallGroups(const Candidate& c, const std::vector<Cell>& cells, int count) {
  // The cells not yet in a group. Taking a cell out also marks it as seen, and erase returns
  // whether it was there, so the fill needs no second set.
  std::set<Cell> left(cells.begin(), cells.end());
  std::vector<Shape> groups;
  while (!left.empty()) {
    Shape group;
    std::queue<Cell> queue;
    queue.push(*left.begin());
    left.erase(left.begin());
    while (!queue.empty()) {
      const Cell here = queue.front();
      queue.pop();
      group.push_back(here);
      for (const Cell& d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        const Cell next{here.first + d.first, here.second + d.second};
        if (left.erase(next)) queue.push(next);
      }
    }
    groups.push_back(group);
  }
  (void)c;
  auto bySize = [](const Shape& a, const Shape& b) { return a.size() < b.size(); };
  // Joins the two smallest groups each time, even where they do not touch: sizes 1, 2 and 5 become
  // 3 and 5 for a count of two. It stops at one group whatever the count.
  while (static_cast<int>(groups.size()) > count && groups.size() >= 2) {
    std::sort(groups.begin(), groups.end(), bySize);
    groups[1].insert(groups[1].end(), groups[0].begin(), groups[0].end());
    groups.erase(groups.begin());
  }
  while (static_cast<int>(groups.size()) < count) {
    std::sort(groups.begin(), groups.end(), bySize);
    Shape& largest = groups.back();
    // Single cells cannot be cut further. The empty result has the wrong size, and Layout refuses
    // the candidate for it.
    if (largest.size() < 2) return {};
    // The cells come in the order they were reached, so the first half hangs together.
    Shape half(largest.begin(), largest.begin() + static_cast<long>(largest.size() / 2));
    // A group of 7 becomes 3 and 4. `half` must be copied before this erase, and `largest` must
    // not be used after the push_back, which can move the groups in memory.
    largest.erase(largest.begin(), largest.begin() + static_cast<long>(largest.size() / 2));
    groups.push_back(half);
  }
  return groups;
}

struct Built {
  LevelLayout layout;
  MoveList solution;
  std::string picture;
};

// Turns the finished grid and placements into numbered records, or gives nullopt if they do not
// meet the level's row. The grid supplies only the walls; the other cells come from the
// candidate's lists.
std::optional<LevelLayout> Layout(Candidate& c) {
  const LevelShape& plan = *c.plan;
  std::vector<Cell> inner, outer;
  for (int x = 0; x < c.cols(); ++x)
    for (int y = 0; y < c.rows(); ++y) {
      if (!IsWall(c.at(x, y))) continue;
      const bool onRing = x == 0 || y == 0 || x == c.cols() - 1 || y == c.rows() - 1;
      // Only on level 34 is the edge a group of its own. On other levels the ring goes in with the
      // inner walls and may be cut up with them.
      if (plan.level == 34 && onRing && c.at(x, y) == kRing) outer.push_back({x, y});
      else inner.push_back({x, y});
    }
  // The 2 stands for the destination and the master. Level 1 has 17 groups and no barriers, so
  // with 8 green bricks its walls are cut into 17 - 2 - 8 = 7 groups.
  const int fixedGroups = 2 + plan.barriers + static_cast<int>(c.greens.size()) + (plan.emptyGroup ? 1 : 0) +
                          (plan.level == 34 ? 1 : 0);
  const std::vector<Shape> walls = WallGroups(c, inner, plan.groups - fixedGroups);
  if (static_cast<int>(walls.size()) != plan.groups - fixedGroups) return std::nullopt;
  // Groups in order: walls, the destination, barriers, greens, the master; level 34's outer
  // wall comes last; an empty group takes its number and moves the rest up.
  std::vector<std::pair<klotski::BrickKind, Shape>> ordered;
  for (const Shape& w : walls) ordered.push_back({klotski::kWall, w});
  Shape dest, master;
  for (const Cell& d : c.dest) dest.push_back({d.first + c.destAt.first, d.second + c.destAt.second});
  for (const Cell& m : c.master) master.push_back({m.first + c.masterAt.first, m.second + c.masterAt.second});
  ordered.push_back({klotski::kDestination, dest});
  for (const Shape& b : c.barrierCells) ordered.push_back({klotski::kBarrier, b});
  for (const Shape& g : c.greens) ordered.push_back({klotski::kGreen, g});
  ordered.push_back({klotski::kMaster, master});
  if (plan.level == 34) ordered.push_back({klotski::kWall, outer});
  // On level 2 emptyGroup is 4, so the entry goes in at index 3 and what was group 4 becomes group
  // 5. It has no records but counts towards groupCount.
  if (plan.emptyGroup) ordered.insert(ordered.begin() + (plan.emptyGroup - 1), {klotski::kEmpty, Shape{}});
  LevelLayout layout{plan.cols, plan.rows, static_cast<int>(ordered.size()), {}};
  for (std::size_t g = 0; g < ordered.size(); ++g) {
    Shape cells = ordered[g].second;
    // Cells are ordered by column, then row, within each group, whatever order the fill or the
    // placement gave them.
    std::sort(cells.begin(), cells.end());
    for (const Cell& cell : cells)
      layout.records.push_back({static_cast<std::int16_t>(cell.first), static_cast<std::int16_t>(cell.second),
                                static_cast<std::int16_t>(ordered[g].first), static_cast<std::int16_t>(g + 1)});
  }
  if (plan.level == 34 && outer.size() != 112) return std::nullopt;
  // The last check of the exact counts, after which BuildCandidate may rely on the layout matching
  // its row.
  if (layout.groupCount != plan.groups || static_cast<int>(layout.records.size()) != plan.records) return std::nullopt;
  return layout;
}

std::string Picture(const LevelLayout& layout) {
  std::vector<std::string> rows(static_cast<std::size_t>(layout.rows), std::string(static_cast<std::size_t>(layout.cols), '.'));
  // The destination is kept apart from the letters, since a brick or the master can stand on it
  // and both have to show in one character.
  std::vector<std::vector<bool>> dest(static_cast<std::size_t>(layout.rows), std::vector<bool>(static_cast<std::size_t>(layout.cols)));
  std::map<int, char> greenLetter;
  for (const LevelRecord& r : layout.records) {
    char& cell = rows[static_cast<std::size_t>(r.y)][static_cast<std::size_t>(r.x)];
    switch (r.kind) {
      case klotski::kWall: cell = '#'; break;
      case klotski::kMaster: cell = 'M'; break;
      case klotski::kBarrier: cell = '%'; break;
      case klotski::kGreen:
        // The right side is evaluated before the left in C++17, so size does not yet count the new
        // entry and the first brick gets 'a'. Letters start over after 26 bricks.
        if (!greenLetter.count(r.group)) greenLetter[r.group] = static_cast<char>('a' + greenLetter.size() % 26);
        cell = greenLetter[r.group];
        break;
      default: dest[static_cast<std::size_t>(r.y)][static_cast<std::size_t>(r.x)] = true;
    }
  }
  std::string text;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      char& cell = rows[y][x];
      // On the destination '.' becomes '*', 'M' becomes 'm' and a brick 'a' becomes 'A'; toupper
      // leaves signs such as '#' unchanged.
      if (!dest[y][x]) continue;
      cell = cell == '.' ? '*' : cell == 'M' ? 'm' : static_cast<char>(std::toupper(static_cast<unsigned char>(cell)));
    }
    text += "//   " + rows[y] + "\n";
  }
  return text;
}

// Counts why candidates were dropped: 0 no long enough way, 1 barriers, 2 wall count, 3 layout, 4
// no solution found. The counts are not reset between levels, so in a full run each report
// includes the levels before it.
int gFailures[6];

// The order of steps matters: walls define the way, barriers and bricks are placed along it, and
// only when their cells are known can the walls be brought to the number that fills up the
// records.
std::optional<Built> BuildCandidate(const LevelShape& plan, std::mt19937& rng) {
  Candidate c;
  c.plan = &plan;
  c.rng = &rng;
  c.grid.assign(static_cast<std::size_t>(plan.cols * plan.rows), kFree);
  c.greenOf.assign(c.grid.size(), 0);
  c.barrierOf.assign(c.grid.size(), 0);
  c.master = MasterShape(plan);
  c.dest = DestinationShape(plan);
  const int fixedGroups = 2 + plan.barriers + (plan.emptyGroup ? 1 : 0) + (plan.level == 34 ? 1 : 0);
  const int groupsLeft = plan.groups - fixedGroups;
  const int area = plan.cols * plan.rows;
  // Level 1 has 15 groups left and 324 cells, so it asks for 3 + 5 plus 0 to 2, that is 8 to 10
  // bricks. The limit of groupsLeft - 1 keeps one group for the walls.
  const int greens = std::clamp(std::min(groupsLeft - 1, 3 + area / 60 + c.random(3)), 1, 14);
  const int biggest = plan.masterCells >= 9 ? 8 : plan.masterCells >= 4 ? 7 : 5;
  const int barrierGuess = plan.barriers * std::max(1, static_cast<int>(std::sqrt(plan.masterCells)));
  // An estimate with two cells to a brick. For level 1 with 8 bricks it is 181 - 12 - 0 - 16 =
  // 153.
  const int wallGuess = plan.records - static_cast<int>(c.master.size() + c.dest.size()) - barrierGuess - greens * 2;
  const int ringCells = 2 * (plan.cols + plan.rows) - 4;
  // The ring is drawn only if enough walls remain beside it. Level 1's ring takes 68 cells and
  // needs 68 + 17 = 85, so an estimate of 153 allows it and leaves 85 inner cells.
  c.ringWanted = wallGuess >= ringCells + std::max(8, ringCells / 4);
  // A crowded board is first given its way, then walled in around it.
  const bool crowded = plan.records * 10 > area * 6;
  const int innerGuess = wallGuess - (c.ring() ? ringCells : 0);
  PlaceWalls(c, crowded ? innerGuess / 4 : innerGuess);
  // Keep the master's cells for the placement search.
  if (!PlaceMasterAndDestination(c)) return ++gFailures[0], std::nullopt;
  if (!PlaceBarriers(c)) return ++gFailures[1], std::nullopt;
  PlaceGreens(c, greens, biggest);
  int barrierCells = 0;
  for (const Shape& b : c.barrierCells) barrierCells += static_cast<int>(b.size());
  // The exact number now replaces the estimate, from the barriers and bricks that really stand.
  const int wallCells = plan.records - static_cast<int>(c.master.size() + c.dest.size()) - barrierCells -
                        GreenCellsPlanned(c.greens);
  if (!FitWallCount(c, wallCells)) return ++gFailures[2], std::nullopt;
  std::optional<LevelLayout> layout = Layout(c);
  if (!layout) return ++gFailures[3], std::nullopt;
  const KlotskiBoard board(*layout);
  // Among the levels built here only level 34, with 34 * 32 = 1088 cells, is above 700 and gets
  // the smaller budget.
  const std::size_t limit = area > 700 ? 40000 : 60000;
  std::optional<MoveList> solution = klotski::SolveBoard(board, limit, klotski::MasterDistance(board), 2);
  if (!solution) return ++gFailures[4], std::nullopt;
  return Built{*layout, *solution, Picture(*layout)};
}

// Replays the solution on a board of its own and counts the moves that shift a green brick. The
// kind has to be read before ApplyMove, which changes what stands at that cell.
int GreenMoves(const LevelLayout& layout, const MoveList& moves) {
  KlotskiBoard board(layout);
  int count = 0;
  for (const klotski::SolveMove& m : moves) {
    count += board.GetCell(m.column, m.row).first == klotski::kGreen;
    klotski::ApplyMove(board, m);
  }
  return count;
}

// `rows` must be texts that ReadLevel accepts, as its result is used at once. Without a solution
// the program ends, for a fixed level has no other candidate to try.
Built Fixed(const LevelRows& rows) {
  const LevelLayout layout = *klotski::ReadLevel(rows);
  std::optional<MoveList> solution = klotski::SolveBoard(KlotskiBoard(layout), 2000000);
  if (!solution) {
    std::cerr << "a fixed level has no solution\n";
    std::exit(1);
  }
  return {layout, *solution, Picture(layout)};
}

// Each level is kept in a part file of its own while the set is made, so that one level can be
// made again alone; the two files are put together once every part is there.
std::string PartPath(int level, const char* what) {
  // Gives names such as level7 and moves7 in a folder under the system's temporary one. Parts from
  // earlier runs stay there, and main reads them again.
  return (std::filesystem::temp_directory_path() / "klotski_levels" / (std::string(what) + std::to_string(level)))
      .string();
}

// Replaces both parts of the level. The layout goes out as a brace list of quoted texts and the
// moves as one quoted text, each ending in a comma so that the parts can simply be strung
// together.
void WritePart(int level, const Built& b) {
  std::filesystem::create_directories(std::filesystem::temp_directory_path() / "klotski_levels");
  const LevelRows rows = klotski::WriteLevel(b.layout);
  std::ofstream text(PartPath(level, "level"));
  text << "// Level " << level << "\n" << b.picture << "{";
  for (std::size_t r = 0; r < rows.size(); ++r) text << (r ? ",\n \"" : "\"") << rows[r] << "\"";
  text << "},\n";
  std::ofstream moves(PartPath(level, "moves"));
  moves << "\"" << klotski::MovesText(b.solution) << "\",\n";
}

// Returns the best of the solved candidates, or nullopt if the tries run out without one.
std::optional<Built> BuildLevel(const LevelShape& plan) {
  if (plan.level == 4 || plan.level == 12) return Fixed(plan.level == 4 ? kLevel4 : kLevel12);
  // The seed depends on the level alone, 7936 for level 1, so a level made by itself comes out the
  // same as in a full run.
  std::mt19937 rng(static_cast<unsigned>(7919 * plan.level + 17));
  std::optional<Built> best;
  int bestScore = -1, tried = 0, solved = 0;
  // A count of tries, never a clock, so that the same levels come out on every machine. The
  // largest level's candidates rarely solve within the search's budget: its first one is kept.
  const int enough = plan.level == 34 ? 1 : 12;
  while (tried < (plan.level == 34 ? 3000 : 400) && solved < enough) {
    ++tried;
    std::optional<Built> candidate = BuildCandidate(plan, rng);
    if (!candidate) continue;
    ++solved;
    // Length is not the only measure: each green move counts four more. A solution of 40 moves
    // with 5 green ones scores 60 and beats one of 55 moves without them.
    const int score = static_cast<int>(candidate->solution.size()) + 4 * GreenMoves(candidate->layout, candidate->solution);
    // An equal score does not replace the earlier candidate, and the start at -1 lets the first
    // solved one in whatever it scores.
    if (score > bestScore) {
      bestScore = score;
      best = std::move(candidate);
    }
  }
  std::cerr << "level " << plan.level << ": " << (best ? best->solution.size() : 0) << " moves, " << solved << "/"
            << tried << " (" << gFailures[0] << " " << gFailures[1] << " " << gFailures[2] << " " << gFailures[3]
            << " " << gFailures[4] << ")\n";
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: klotski_levels <out folder> [level]\n";
    return 2;
  }
  // Zero means all levels, and atoi also gives zero for text that is not a number.
  const int only = argc > 2 ? std::atoi(argv[2]) : 0;
  for (const LevelShape& plan : kLevelShapes) {
    if (only && plan.level != only) continue;
    const std::optional<Built> built = BuildLevel(plan);
    // A level without a result writes nothing, so a part left by an earlier run stays in use.
    if (built) WritePart(plan.level, *built);
  }
  std::string levelTexts, moveTexts;
  // Every run goes through all the parts, also when only one level was made, so the run that finds
  // the set complete writes the two files.
  for (const LevelShape& plan : kLevelShapes) {
    std::ifstream text(PartPath(plan.level, "level")), moves(PartPath(plan.level, "moves"));
    // Returning here, before the output files are opened, keeps an earlier levels.inc and
    // solutions.inc as they are.
    if (!text || !moves) {
      std::cerr << "level " << plan.level << " is still missing\n";
      return 1;
    }
    // Both texts grow in the same pass, so the n-th level and the n-th move list belong together.
    levelTexts += std::string(std::istreambuf_iterator<char>(text), {});
    moveTexts += std::string(std::istreambuf_iterator<char>(moves), {});
  }
  // The folder must exist already, since opening a stream for writing does not create folders.
  std::ofstream levels(std::string(argv[1]) + "/levels.inc");
  std::ofstream solutions(std::string(argv[1]) + "/solutions.inc");
  levels << "// Made by tools/klotski_levels: the 34 Klotski levels. Each picture shows # walls, M the master,\n"
            "// * its destination (m where the master stands on it), % barriers, a, b, ... green bricks (upper\n"
            "// case over the destination); the texts below it are what the game reads.\n"
         << levelTexts;
  solutions << "// Made by tools/klotski_levels: per level, moves that solve it (column, row, then L, R, U, D\n"
               "// for a step of the group there, X for the barrier there removed).\n"
            << moveTexts;
  return 0;
}
