// The Murnath solver's searches on each built-in level: the run time, the positions stored and
// expanded, and whether the search solved the level, ran out or proved it has no solution.
//   bench_murnath_solver [width | weighted] [seconds per level [positions per level [overlap [weight]]]]
// "width" is the novelty-first search (the default), "weighted" the weighted best-first one.
// The defaults (60 s, 4 million positions, each search's own overlap, weight 5) keep a whole
// run of either within a quarter of an hour; the solver itself is tools/murnath_solver.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/murnath_search.h"
#include "tools/murnath_width_search.h"

int main(int argc, char** argv) {
  const bool weighted = argc > 1 && std::string(argv[1]) == "weighted";
  murnath::search::Settings settings;
  settings.seconds = argc > 2 ? std::atof(argv[2]) : 60;
  settings.budget = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 4000000;
  murnath::search::WidthSettings width;
  width.seconds = settings.seconds;
  width.budget = settings.budget;
  if (argc > 4) settings.overlap = width.overlap = std::atoi(argv[4]);
  if (argc > 5) settings.weight = std::atoi(argv[5]);
  std::printf("%s search, overlap %d%s\n", weighted ? "weighted" : "novelty-first", weighted ? settings.overlap : width.overlap,
              weighted ? (", weight " + std::to_string(settings.weight)).c_str() : "");
  std::printf("%-6s %-17s %10s %12s %12s %12s %8s\n", "level", "outcome", "seconds", "stored", "expanded",
              "expanded/s", "moves");
  for (int level = 0; level < murnath::kLevelCount; ++level) {
    const murnath::search::Outcome out = weighted ? murnath::search::Search(level, settings).run()
                                                  : murnath::search::WidthSearch(level, width).run();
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
