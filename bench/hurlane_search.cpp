// Hurlane: the exact search over atom positions on each built-in level, with the time it takes,
// the positions it visits and the length of the shortest witness, or "open" where it stops at
// the cap.
//   bench_hurlane_search [state cap, default 150000] [first level] [last level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "games/levels/hurlane/hurlane_rules.h"
#include "tools/hurlane_search.h"

int main(int argc, char** argv) {
  const std::size_t cap = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 150000;
  const int first = argc > 2 ? std::atoi(argv[2]) : 1;
  const int last = argc > 3 ? std::atoi(argv[3]) : hurlane::kLevelCount;
  std::printf("level  atoms  states     seconds  slides\n");
  for (int level = std::max(first, 1); level <= last && level <= hurlane::kLevelCount; ++level) {
    const hurlane::CGame game = hurlane_search::Loaded(hurlane::HurlaneLevels()[static_cast<std::size_t>(level - 1)]);
    const std::size_t atoms = hurlane_search::PositionKey(game.board()).size() / 2;
    const auto began = std::chrono::steady_clock::now();
    const hurlane_search::Result result = hurlane_search::Shortest(game.board(), game.strSolution(), cap);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (result.solvable)
      std::printf("%5d  %5zu  %9zu  %7.3f  %6zu\n", level, atoms, result.states, seconds, result.slides.size());
    else
      std::printf("%5d  %5zu  %9zu  %7.3f  %6s\n", level, atoms, result.states, seconds, result.settled ? "none" : "open");
    std::fflush(stdout);
  }
  return 0;
}
