// Makes Vessaro's levels:
//   vessaro_levels <folder>   writes <folder>/levels.inc
// Level 3 is kept as the game has always had it. Every other level is a walk drawn from a fixed
// seed: its number of steps, how many of them are jumps and how many black pieces it jumps over
// before it comes back to eat them all grow from level to level. A walk keeps to the board and
// never enters a cell twice or the start again, so that the level is its own solution.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/levels/vessaro/vessaro_rules.h"

namespace {

using namespace vessaro;

constexpr const char* kLevel3 = "4,2,9,0,0,6,7,1,1,8,8,2,3";

struct Target {
  int steps, jumps, overs;
};

Target TargetOf(int level) {
  if (level == 1) return {11, 3, 0};
  if (level == 2) return {11, 5, 1};
  const int k = level - 4;  // levels 4 to 29
  return {12 + (k * 23 + 12) / 25, 7 + (k * 17 + 12) / 25, 2 + (k * 6 + 12) / 25};
}

struct Counts {
  int jumps = 0, overs = 0;
};

// The jumps, and the jumps over a cell the path reaches later (a black piece left standing).
Counts CountOf(const PathLevel& level) {
  Counts counts;
  const std::vector<Square> cells = PathCells(level);
  Square at = level.start;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const Square to = cells[k];
    if (std::abs(to.x - at.x) + std::abs(to.y - at.y) == 2) {
      ++counts.jumps;
      const Square over{(to.x + at.x) / 2, (to.y + at.y) / 2};
      if (std::find(cells.begin() + static_cast<long>(k) + 1, cells.end(), over) != cells.end()) ++counts.overs;
    }
    at = to;
  }
  return counts;
}

std::string TextOf(const PathLevel& level) {
  std::string text = std::to_string(level.start.x) + "," + std::to_string(level.start.y);
  for (int d : level.steps) text += "," + std::to_string(d);
  return text;
}

// One walk with exactly the target's steps and jumps, its kinds shuffled; none when it gets stuck.
std::optional<PathLevel> DrawWalk(std::mt19937& rng, const Target& target) {
  std::vector<bool> jumps(static_cast<std::size_t>(target.steps), false);
  std::fill(jumps.begin(), jumps.begin() + target.jumps, true);
  std::shuffle(jumps.begin(), jumps.end(), rng);
  PathLevel level;
  level.start = {std::uniform_int_distribution<int>(0, kBoardSize - 1)(rng),
                 std::uniform_int_distribution<int>(0, kBoardSize - 1)(rng)};
  std::set<int> seen = {kBoardSize * level.start.y + level.start.x};
  Square at = level.start;
  for (bool jump : jumps) {
    std::vector<int> digits = jump ? std::vector<int>{0, 1, 8, 9} : std::vector<int>{2, 3, 6, 7};
    std::shuffle(digits.begin(), digits.end(), rng);
    bool moved = false;
    for (int d : digits) {
      const Square to = StepBy(at, d);
      if (!OnBoard(to) || !seen.insert(kBoardSize * to.y + to.x).second) continue;
      level.steps.push_back(d);
      at = to;
      moved = true;
      break;
    }
    if (!moved) return std::nullopt;
  }
  return level;
}

std::string MakeLevel(int number) {
  if (number == 3) return kLevel3;
  std::mt19937 rng(static_cast<unsigned>(1000 + number));
  const Target target = TargetOf(number);
  for (;;) {
    const std::optional<PathLevel> walk = DrawWalk(rng, target);
    if (!walk) continue;
    const Counts counts = CountOf(*walk);
    if (counts.overs == target.overs) return TextOf(*walk);
  }
}

// The board with the start as "W" and each path cell as the number of its step.
void WriteLevel(std::ofstream& out, int number, const std::string& text) {
  const PathLevel level = ReadPathLevel(text);
  const Counts counts = CountOf(level);
  out << "// Level " << number << ": " << level.steps.size() << " steps, " << counts.jumps << " of them jumps, "
      << counts.overs << " over a piece eaten later\n";
  std::vector<std::string> marks(kCellCount, " .");
  marks[static_cast<std::size_t>(kBoardSize * level.start.y + level.start.x)] = " W";
  const std::vector<Square> cells = PathCells(level);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const std::string number = std::to_string(k + 1);
    marks[static_cast<std::size_t>(kBoardSize * cells[k].y + cells[k].x)] = (k + 1 < 10 ? " " : "") + number;
  }
  for (int y = 0; y < kBoardSize; ++y) {
    out << "//  ";
    for (int x = 0; x < kBoardSize; ++x) out << " " << marks[static_cast<std::size_t>(kBoardSize * y + x)];
    out << "\n";
  }
  out << "\"" << text << "\",\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vessaro_levels <folder>\n");
    return 2;
  }
  std::ofstream out(std::string(argv[1]) + "/levels.inc");
  out << "// Vessaro's 29 levels, made by tools/vessaro_levels (level 3 kept as it always was): each\n"
         "// text is the white piece's start (x, y), then its path, which eats every black piece.\n"
         "// The pictures show the start as W and each black piece as the step that eats it.\n";
  for (int n = 1; n <= kLevelCount; ++n) {
    const std::string text = MakeLevel(n);
    const std::string fault = CheckPathLevel(text);
    if (!fault.empty()) {
      std::fprintf(stderr, "level %d: %s\n", n, fault.c_str());
      return 1;
    }
    WriteLevel(out, n, text);
  }
  return out ? 0 : 1;
}
