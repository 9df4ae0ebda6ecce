// Pellwick: the exhaustive search over each built-in level's positions, with the time it takes,
// the positions it visits and the length of the shortest action list, "none" where every
// reachable position was visited without a solved one, or "open" where it stops at the cap.
//   bench_pellwick_search [state cap, default 3000000] [first level] [last level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "games/levels/pellwick/pellwick_rules.h"
#include "tools/pellwick_search.h"

int main(int argc, char** argv) {
  const std::size_t cap = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 3000000;
  const int first = argc > 2 ? std::atoi(argv[2]) : 1;
  const int last = argc > 3 ? std::atoi(argv[3]) : pellwick::kLevelCount;
  std::printf("level  states     seconds  actions\n");
  for (int level = std::max(first, 1); level <= last && level <= pellwick::kLevelCount; ++level) {
    const auto began = std::chrono::steady_clock::now();
    const pellwick_search::Result result =
        pellwick_search::Shortest(pellwick::PellwickLevels()[static_cast<std::size_t>(level - 1)], cap);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (result.solvable)
      std::printf("%5d  %9zu  %7.3f  %7zu\n", level, result.states, seconds, result.actions.size());
    else
      std::printf("%5d  %9zu  %7.3f  %7s\n", level, result.states, seconds, result.settled ? "none" : "open");
    std::fflush(stdout);
  }
  return 0;
}
