// Makes Corlith's levels:
//   corlith_levels <folder>   writes <folder>/levels.inc and <folder>/solutions.inc
// Levels 1 and 2 are kept as the game has always had them. Every other level is the set of cells
// of a line drawn from a fixed seed on the board's rows and columns; of a level's draws the one
// in which a player goes wrong most often is kept, among more draws for the later levels. Only
// level 18 holds cells in both the first and the last column: its line passes from the end of
// row 3 to the start of row 4, which the game's numbering makes neighbours.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/levels/corlith/corlith_rules.h"
#include "games/levels/corlith/corlith_search.h"

namespace {

using namespace corlith;

constexpr std::int64_t kMostDeadEnds = 5000;

int CellsOf(int level) {
  if (level <= 18) return 12 + (level - 3);  // 12 to 27
  if (level <= 20) return 28;
  return 18 + (level - 21);  // 18 to 27
}

// A line of `cells` cells on the board's rows and columns within columns [left, right], from
// `start`; none when it gets stuck. It prefers cells with free neighbours already in the line,
// which packs it and leaves the player more ways to go wrong.
std::optional<std::vector<int>> DrawLine(std::mt19937& rng, int start, int cells, int left, int right) {
  std::vector<int> line = {start};
  std::set<int> used = {start};
  const auto inside = [&](int from, int dx, int dy) {
    const int x = from % kSide + dx, y = from / kSide + dy;
    return x >= left && x <= right && y >= 0 && y < kSide ? kSide * y + x : -1;
  };
  while (static_cast<int>(line.size()) < cells) {
    std::vector<int> next;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int n = inside(line.back(), dx, dy);
      if (n >= 0 && !used.count(n)) next.push_back(n);
    }
    if (next.empty()) return std::nullopt;
    std::shuffle(next.begin(), next.end(), rng);
    const auto packed = [&](int n) {
      int count = 0;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) count += used.count(inside(n, dx, dy)) > 0;
      return count;
    };
    if (std::uniform_int_distribution<int>(0, 2)(rng) > 0)
      std::stable_sort(next.begin(), next.end(), [&](int a, int b) { return packed(a) > packed(b); });
    line.push_back(next.front());
    used.insert(next.front());
  }
  return line;
}

LevelCells Sorted(const std::vector<int>& line) {
  LevelCells level = {line.front()};
  std::vector<int> blacks(line.begin() + 1, line.end());
  std::sort(blacks.begin(), blacks.end());
  level.insert(level.end(), blacks.begin(), blacks.end());
  return level;
}

bool BothEdgeColumns(const std::vector<int>& line) {
  const auto in = [&](int column) {
    return std::any_of(line.begin(), line.end(), [&](int n) { return n % kSide == column; });
  };
  return in(0) && in(kSide - 1);
}

// Level 18: a line on the right half ending at 39, then one on the left half from 40; 49 lies
// in the first and 50 in the second.
std::optional<std::vector<int>> DrawWrappingLine(std::mt19937& rng, int cells) {
  const int first = cells / 2;
  const auto right = DrawLine(rng, 39, first, 5, 9);
  const auto left = DrawLine(rng, 40, cells - first, 0, 4);
  if (!right || !left) return std::nullopt;
  const auto has = [](const std::vector<int>& line, int n) { return std::find(line.begin(), line.end(), n) != line.end(); };
  if (!has(*right, 49) || !has(*left, 50)) return std::nullopt;
  std::vector<int> line(right->rbegin(), right->rend());
  line.insert(line.end(), left->begin(), left->end());
  return line;
}

std::vector<int> MakeLine(int number) {
  if (number == 1) return {47, 46, 45, 44, 43};
  if (number == 2) return {57, 67, 66, 65, 55, 45, 35, 34, 33, 32, 42};
  std::mt19937 rng(static_cast<unsigned>(2000 + number));
  const int cells = CellsOf(number), draws = 4 + 2 * number;
  std::vector<int> best;
  std::int64_t bestDeadEnds = -1;
  for (int kept = 0; kept < draws;) {
    const int start = std::uniform_int_distribution<int>(0, kCellCount - 1)(rng);
    const auto line = number == 18 ? DrawWrappingLine(rng, cells) : DrawLine(rng, start, cells, 0, kSide - 1);
    if (!line || (number != 18 && BothEdgeColumns(*line))) continue;
    ++kept;
    const std::int64_t deadEnds = DeadEnds(Sorted(*line), kMostDeadEnds);
    if (deadEnds > bestDeadEnds) best = *line, bestDeadEnds = deadEnds;
  }
  return best;
}

std::string ListOf(const std::vector<int>& cells) {
  std::string text = "{";
  for (std::size_t k = 0; k < cells.size(); ++k) text += (k ? ", " : "") + std::to_string(cells[k]);
  return text + "},\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: corlith_levels <folder>\n");
    return 2;
  }
  std::ofstream levels(std::string(argv[1]) + "/levels.inc"), solutions(std::string(argv[1]) + "/solutions.inc");
  levels << "// Corlith's 30 levels, made by tools/corlith_levels (levels 1 and 2 kept as they always were):\n"
            "// the white piece's cell, then the black pieces' cells, each numbered 10 * row + column.\n";
  solutions << "// An order of clicks that eats every black piece of each Corlith level, made by\n"
               "// tools/corlith_levels.\n";
  for (int n = 1; n <= kLevelCount; ++n) {
    const std::vector<int> line = MakeLine(n);
    const LevelCells level = Sorted(line);
    const std::int64_t deadEnds = DeadEnds(level, kMostDeadEnds);
    levels << "// Level " << n << ": " << level.size() << " cells, " << deadEnds
           << (deadEnds >= kMostDeadEnds ? " or more" : "") << " lines that get stuck\n";
    for (int y = 0; y < kSide; ++y) {
      levels << "//  ";
      for (int x = 0; x < kSide; ++x) {
        const int c = kSide * y + x;
        levels << ' ' << (c == level.front() ? 'W' : std::count(level.begin(), level.end(), c) ? 'o' : '.');
      }
      levels << "\n";
    }
    levels << ListOf(level);
    solutions << ListOf(std::vector<int>(line.begin() + 1, line.end()));
  }
  return levels && solutions ? 0 : 1;
}
