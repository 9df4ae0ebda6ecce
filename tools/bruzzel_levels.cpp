// Makes Bruzzel's levels 2 to 38 and every level's shortest solution; level 1 is kept as the
// game has always had it. Each seed lays out the black car and a random set of other vehicles;
// of all the layouts those vehicles can reach, the one farthest from the exit is a puzzle, and
// the seed climbs from it to harder ones by moving one vehicle at a time. Level n asks for a solution of about 13 + 78 (n - 1) / 37 moves, so that the lengths
// grow from 13 to 91; it takes the first seed whose puzzle has exactly that length, else a layout of that
// length among the next longer one's, else the longest puzzle found.
//   bruzzel_levels <folder> [seeds]   writes <folder>/levels.inc and <folder>/solutions.inc
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "games/levels/bruzzel/bruzzel_search.h"

namespace {

using namespace bruzzel;

const char* const kLevel1 =
    "2, 3, 2, 4, 0, 0, 0, 2, 0, 4, 1, 4, 1, 1, 3, 1, 1, 2, 2, 2, 1, 5, 2, 5, 2, 0, 3, 0, 3, 2, 3, 4, 3, 5, 4, 5, 4, "
    "0, 5, 0, 5, 1, 5, 2";
const char* const kSolution1 = "3,5, 3,2, 5,1, 1,2, 2,2, 1,1, 2,1, 0,0, 3,0, 2,0, 2,4, 2,3, 2,2";

constexpr int kShortest = 13, kLongest = 91;
constexpr int kClimbSteps = 60;

std::uint64_t Cells(const Vehicle& v) {
  std::uint64_t bits = 0;
  for (int y = v.y1; y <= v.y2; ++y)
    for (int x = v.x1; x <= v.x2; ++x) bits |= std::uint64_t(1) << (kBoardSize * y + x);
  return bits;
}

// Adds a random car or truck where it fits, while the board holds fewer than 14 vehicles.
void AddVehicle(std::vector<Vehicle>& vehicles, std::mt19937& random) {
  const auto below = [&](unsigned n) { return static_cast<int>(random() % n); };
  std::uint64_t taken = 0;
  for (const Vehicle& v : vehicles) taken |= Cells(v);
  for (int tries = 0; tries < 50 && vehicles.size() < 14; ++tries) {
    const int length = below(10) < 7 ? 2 : 3;
    const bool vertical = below(2) == 0;
    const int a = below(kBoardSize), b = below(kBoardSize - length + 1);
    const Vehicle v = vertical ? Vehicle{a, b, a, b + length - 1} : Vehicle{b, a, b + length - 1, a};
    if (Cells(v) & taken) continue;
    vehicles.push_back(v);
    return;
  }
}

// The black car somewhere below the exit, then 9 to 13 other vehicles where they fit.
std::vector<Vehicle> RandomVehicles(std::mt19937& random) {
  const int carTop = 1 + static_cast<int>(random() % 4);
  std::vector<Vehicle> vehicles{{kExitColumn, carTop, kExitColumn, carTop + 1}};
  const int others = 9 + static_cast<int>(random() % 5);  // the hard ones come from crowded boards
  for (int k = 0; k < others; ++k) AddVehicle(vehicles, random);
  return vehicles;
}

// A neighbour of a puzzle: one of its other vehicles taken away or put elsewhere, or one added.
std::vector<Vehicle> Mutated(std::vector<Vehicle> vehicles, std::mt19937& random) {
  const unsigned kind = random() % 3;
  if (kind != 2 && vehicles.size() > 6) vehicles.erase(vehicles.begin() + 1 + random() % (vehicles.size() - 1));
  if (kind != 0) AddVehicle(vehicles, random);
  return vehicles;
}

std::string Picture(const std::vector<Vehicle>& vehicles) {
  std::string rows;
  const Board board(vehicles);
  for (int y = 0; y < kBoardSize; ++y) {
    rows += "//   ";
    for (int x = 0; x < kBoardSize; ++x) {
      const int v = board.occupantAt(x, y);
      rows += v < 0 ? '.' : static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
    }
    rows += "\n";
  }
  return rows;
}

struct Puzzle {
  unsigned seed = 0;
  Farthest farthest;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bruzzel_levels <folder> [seeds]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const unsigned seeds = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 300;

  const auto start = std::chrono::steady_clock::now();
  std::multimap<int, Puzzle> byLength;  // the first few seeds giving each length, in seed order
  // Each seed climbs from a random board: a neighbour whose farthest layout lies no nearer
  // to the exit takes its place. Every puzzle met on the way is kept.
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    std::mt19937 random(seed);
    Puzzle puzzle{seed, FarthestLayout(RandomVehicles(random))};
    for (int step = 0; step < kClimbSteps; ++step) {
      Farthest next = FarthestLayout(Mutated(puzzle.farthest.layout.empty() ? RandomVehicles(random)
                                                                            : puzzle.farthest.layout, random));
      if (next.length > kShortest && byLength.count(next.length) < 2) byLength.emplace(next.length, Puzzle{seed, next});
      if (next.length >= puzzle.farthest.length) puzzle.farthest = std::move(next);
    }
  }
  const double searchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int longest = byLength.empty() ? kShortest : byLength.rbegin()->first;
  std::fprintf(stderr, "%u seeds searched in %.1f s; longest %d moves\n", seeds, searchSeconds, longest);

  std::ofstream levels(folder + "/levels.inc"), solutions(folder + "/solutions.inc");
  const char* header = "// Made by tools/bruzzel_levels; do not edit.\n";
  levels << header;
  solutions << header;
  levels << "// level 1\n" << Picture(ReadVehicles(kLevel1)) << "\"" << kLevel1 << "\",\n";
  solutions << "// level 1: " << ReadSteps(kSolution1).size() << " moves\n\"" << kSolution1 << "\",\n";
  int floor = kShortest;
  for (int n = 2; n <= kLevelCount; ++n) {
    // Below the longest found, one move a level, when the search fell short of 91.
    const int wanted = std::min(
        kShortest + ((kLongest - kShortest) * (n - 1) + (kLevelCount - 1) / 2) / (kLevelCount - 1),
        longest - (kLevelCount - n));
    // Each puzzle once, and never shorter than the level before.
    auto found = byLength.lower_bound(std::max(wanted, floor));
    if (found == byLength.end() && !byLength.empty()) found = std::prev(byLength.end());
    if (found == byLength.end() || found->first < floor) {
      std::fprintf(stderr, "level %d: too few puzzles; search more seeds\n", n);
      return 1;
    }
    Puzzle puzzle = found->second;
    if (found->first > std::max(wanted, floor)) {
      // No puzzle near the length wanted: a layout of that many moves among the longer one's.
      puzzle.farthest = FarthestLayout(puzzle.farthest.layout, std::max(wanted, floor));
    } else {
      byLength.erase(found);
    }
    floor = puzzle.farthest.length;
    const auto shortest = ShortestSolution(puzzle.farthest.layout);
    if (static_cast<int>(shortest.steps.size()) != puzzle.farthest.length) {
      std::fprintf(stderr, "level %d: the searches disagree\n", n);
      return 1;
    }
    levels << "// level " << n << ", seed " << puzzle.seed << "\n"
           << Picture(puzzle.farthest.layout) << "\"" << LevelText(puzzle.farthest.layout) << "\",\n";
    solutions << "// level " << n << ": " << shortest.steps.size() << " moves\n\"" << StepsText(shortest.steps)
              << "\",\n";
    std::fprintf(stderr, "level %d: seed %u, %zu moves (wanted %d), %zu layouts searched\n", n, puzzle.seed,
                 shortest.steps.size(), wanted, shortest.layouts);
  }
  return levels && solutions ? 0 : 1;
}
