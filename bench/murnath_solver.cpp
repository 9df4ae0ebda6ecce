// The Murnath solver's search on each built-in level: its run time, the positions it stored
// and expanded, and whether it solved the level, ran out or proved it has no solution.
//   bench_murnath_solver [seconds per level [positions per level [weight [overlap]]]]
// The defaults (60 s, 4 million positions, weight 5, overlap 3) keep a whole run near a
// quarter of an hour; the solver itself is tools/murnath_solver.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/murnath_search.h"

int main(int argc, char** argv) {
  murnath::search::Settings settings;
  settings.seconds = argc > 1 ? std::atof(argv[1]) : 60;
  settings.budget = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 4000000;
  if (argc > 3) settings.weight = std::atoi(argv[3]);
  if (argc > 4) settings.overlap = std::atoi(argv[4]);
  std::printf("%-6s %-17s %10s %12s %12s %12s %8s\n", "level", "outcome", "seconds", "stored", "expanded",
              "expanded/s", "moves");
  for (int level = 0; level < murnath::kLevelCount; ++level) {
    const murnath::search::Outcome out = murnath::search::Search(level, settings).run();
    const bool proved = !out.list.empty() && murnath::search::Replays(level, out.list);
    const char* how = proved             ? "solved"
                      : !out.list.empty() ? "list fails replay"
                      : out.exhausted     ? "no solution"
                      : out.outOfTime     ? "out of time"
                                          : "out of positions";
    const std::size_t moves = out.list.empty() ? 0 : 1 + static_cast<std::size_t>(std::count(out.list.begin(), out.list.end(), ' '));
    std::printf("%-6d %-17s %10.2f %12zu %12zu %12.0f %8zu\n", level + 1, how, out.seconds, out.stored, out.expanded,
                out.seconds > 0 ? static_cast<double>(out.expanded) / out.seconds : 0.0, moves);
    std::fflush(stdout);
  }
  return 0;
}
