// Falvrin: the search over net turns and arrow cells on each built-in level, with the time it
// takes, the positions it visits and the keys of the shortest solution, or "open" where it
// stops at the cap.
//   bench_falvrin_search [state cap, default 400000] [first level] [last level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "games/levels/falvrin/falvrin_rules.h"
#include "tools/falvrin_search.h"

int main(int argc, char** argv) {
  const std::size_t cap = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 400000;
  const int first = argc > 2 ? std::atoi(argv[2]) : 1;
  const int last = argc > 3 ? std::atoi(argv[3]) : falvrin::kLevelCount;
  std::printf("level  arrows  states     seconds  keys\n");
  for (int level = std::max(first, 1); level <= last && level <= falvrin::kLevelCount; ++level) {
    const falvrin::LevelText& text = falvrin::FalvrinLevels()[static_cast<std::size_t>(level - 1)];
    const falvrin::FalvrinArrows start = falvrin::CreateArrows(text);
    const auto began = std::chrono::steady_clock::now();
    const falvrin_search::Result result = falvrin_search::Shortest(falvrin::BuildBoard(text), start, cap);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (result.solvable)
      std::printf("%5d  %6d  %9zu  %7.3f  %4zu\n", level, start.arrowCount, result.states, seconds, result.keys.size());
    else
      std::printf("%5d  %6d  %9zu  %7.3f  %4s\n", level, start.arrowCount, result.states, seconds,
                  result.settled ? "none" : "open");
    std::fflush(stdout);
  }
  return 0;
}
