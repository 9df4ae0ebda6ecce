// Makes Tomsvell's levels 2 to 16 and every level's key list:
//   tomsvell_levels <out dir>   writes <out dir>/levels.inc and <out dir>/solutions.inc
// Each level scatters boxes at random over the field, denser and with more pushers, zappers
// and selectors as the levels go on, keeps the start cell empty and every zapper at an edge
// pointing inwards, and keeps, of the boards the search settles under its cap, the one whose
// shortest way out comes nearest above a length that grows with the level. Level 1 is written by hand in the game; its key
// list is searched here too.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "games/levels/tomsvell/tomsvell_rules.h"
#include "games/levels/tomsvell/tomsvell_search.h"

namespace {

using namespace tomsvell;

constexpr std::size_t kSearchCap = 60000;
constexpr int kBoardsPerLevel = 80;

// The chance of each code in a filled cell, by level: sliders and blockers first, then the
// pushers and selectors, then the zappers.
std::vector<int> WeightsFor(int level) {
  const int middle = level >= 5 ? 1 : 0, late = level >= 9 ? 1 : 0;
  //      A  B  C  D  E  F       G       H       I       J     K     L     M     N       O
  return {0, 6, 6, 3, 4, middle, middle, middle, middle, late, late, late, late, middle, middle + late};
}

// The length of key list a level is made for: the levels grow harder.
std::size_t TargetKeys(int level) { return static_cast<std::size_t>(12 + 2 * (level - 2)); }

// A board that meets the level's target with the fewest keys beats one that misses it; of two
// that miss it the longer wins.
bool Better(std::size_t keys, std::size_t best, std::size_t target) {
  if (best == 0) return true;
  if (keys >= target) return best < target || keys < best;
  return best < target && keys > best;
}

std::string MakeBoard(int level, std::mt19937& random) {
  const double density = 0.30 + 0.015 * level;
  const std::vector<int> weights = WeightsFor(level);
  std::discrete_distribution<int> code(weights.begin(), weights.end());
  std::bernoulli_distribution filled(density);
  Field field;
  for (int column = 1; column <= kColumns; ++column)
    for (int row = 1; row <= kRows; ++row) {
      if (!filled(random) || (column == kStartColumn && row == kStartRow)) continue;
      int c = code(random);
      const Step point = PointOf(c);
      if (IsZapper(c) && !OnField(column + point.dx, row + point.dy)) c = kBlocker;
      field.put(column, row, c);
    }
  return TextOf(field.grid);
}

std::string Pictured(const std::string& text) {
  const Field field{GridOf(text)};
  std::string rows;
  for (int row = 1; row <= kRows; ++row) {
    rows += "//   ";
    for (int column = 1; column <= kColumns; ++column) rows += static_cast<char>('A' + field.at(column, row));
    rows += "\n";
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tomsvell_levels <out dir>\n";
    return 2;
  }
  const std::string dir = argv[1];
  std::ofstream levels(dir + "/levels.inc"), solutions(dir + "/solutions.inc");
  levels << "// Made by tools/tomsvell_levels: Tomsvell's levels 2 to 16, each text under a picture of its\n"
            "// field by rows from the top.\n";
  solutions << "// Made by tools/tomsvell_levels: per level, a shortest key list that leaves it (\"W\" another\n"
               "// key, then the arrows).\n";
  const std::string first = TomsvellLevels().front();
  const SearchResult one = SolveLevel(first, kSearchCap * 10);
  if (!one.keys) {
    std::cerr << "level 1 not solved (" << one.states << " states)\n";
    return 1;
  }
  solutions << "\"" << *one.keys << "\",  // level 1\n";
  std::vector<bool> used(kCodeCount, false);
  for (int level = 2; level <= kLevelCount; ++level) {
    std::string best, bestKeys;
    unsigned bestSeed = 0;
    for (int k = 0; k < kBoardsPerLevel; ++k) {
      const unsigned seed = static_cast<unsigned>(level * 1000 + k);
      std::mt19937 random(seed);
      const std::string board = MakeBoard(level, random);
      const SearchResult found = SolveLevel(board, kSearchCap);
      if (!found.keys || !Better(found.keys->size(), bestKeys.size(), TargetKeys(level))) continue;
      best = board, bestKeys = *found.keys, bestSeed = seed;
    }
    if (best.empty()) {
      std::cerr << "level " << level << ": no board solved\n";
      return 1;
    }
    for (char letter : best) used[static_cast<std::size_t>(letter - 'A')] = true;
    levels << "// Level " << level << " (seed " << bestSeed << ")\n" << Pictured(best) << "\"" << best << "\",\n";
    solutions << "\"" << bestKeys << "\",  // level " << level << "\n";
    std::cerr << "level " << level << ": " << bestKeys.size() << " keys\n";
  }
  for (int code = 0; code < kCodeCount; ++code)
    if (!used[static_cast<std::size_t>(code)]) std::cerr << "code " << code << " unused\n";
  return 0;
}
