// Drenvik Sokoban: the push-and-pull search over each built-in level, with the time it takes,
// the positions it visits and the box moves of the shortest solution, or "open" where it stops
// at the cap.
//   bench_sokoban_search [state cap, default 250000] [first level] [last level]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "games/levels/sokoban/sokoban_rules.h"
#include "tools/sokoban_search.h"

int main(int argc, char** argv) {
  const std::size_t cap = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 250000;
  const int first = argc > 2 ? std::atoi(argv[2]) : 1;
  const int last = argc > 3 ? std::atoi(argv[3]) : sokoban::kLevelCount;
  std::printf("level  boxes  states     seconds  box moves\n");
  for (int level = first; level <= last && level <= sokoban::kLevelCount; ++level) {
    const std::string& text = sokoban::BuiltInLevels()[static_cast<std::size_t>(level - 1)];
    sokoban_search::Grid grid;
    sokoban_search::Position start;
    sokoban_search::Parse(text, grid, start);
    int boxes = 0;
    for (char b : start.box) boxes += b;
    const auto began = std::chrono::steady_clock::now();
    const sokoban_search::Result result = sokoban_search::Shortest(grid, start, cap);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (result.solvable)
      std::printf("%5d  %5d  %9zu  %7.3f  %9zu\n", level, boxes, result.states, seconds, result.steps.size());
    else
      std::printf("%5d  %5d  %9zu  %7.3f  %9s\n", level, boxes, result.states, seconds, result.settled ? "none" : "open");
    std::fflush(stdout);
  }
  return 0;
}
