// Pellwick: the exhaustive search over each built-in level's positions, with the time it takes,
// the positions it visits and the length of the shortest action list, "none" where every
// reachable position was visited without a solved one, or "open" where it stops at the cap.
// Where level 15 is in the range, level 15 as it was first given ("15 given") follows.
//   bench_pellwick_search [state cap, default 3000000] [first level] [last level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "games/levels/pellwick/pellwick_rules.h"
#include "tools/pellwick_level_check.h"
#include "tools/pellwick_search.h"

int main(int argc, char** argv) {
  const std::size_t cap = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 3000000;
  const int first = argc > 2 ? std::atoi(argv[2]) : 1;
  const int last = argc > 3 ? std::atoi(argv[3]) : pellwick::kLevelCount;
  std::printf("   level     states  seconds  actions\n");
  const auto run = [cap](const char* name, const std::string& text) {
    const auto began = std::chrono::steady_clock::now();
    const pellwick_search::Result result = pellwick_search::Shortest(text, cap);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (result.solvable)
      std::printf("%8s  %9zu  %7.3f  %7zu\n", name, result.states, seconds, result.actions.size());
    else
      std::printf("%8s  %9zu  %7.3f  %7s\n", name, result.states, seconds, result.settled ? "none" : "open");
    std::fflush(stdout);
  };
  for (int level = std::max(first, 1); level <= last && level <= pellwick::kLevelCount; ++level)
    run(std::to_string(level).c_str(), pellwick::PellwickLevels()[static_cast<std::size_t>(level - 1)]);
  if (first <= 15 && last >= 15) run("15 given", pellwick_check::FifteenAsGiven());
  return 0;
}
