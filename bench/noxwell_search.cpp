// The Noxwell search on each built-in level: its time, the positions it stored, and the length
// of the shortest solution it found (or why it found none).
//   bench_noxwell_search [positions per level]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "games/ballpath/noxwell/noxwell_search.h"

int main(int argc, char** argv) {
  const std::size_t cap = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 2000000;
  std::printf("%-6s %10s %12s %8s\n", "level", "seconds", "positions", "moves");
  for (int n = 1; n <= noxwell::kLevelCount; ++n) {
    const auto start = std::chrono::steady_clock::now();
    const noxwell::SearchResult found = noxwell::Solve(noxwell::LevelTable()[static_cast<std::size_t>(n - 1)], cap);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-6d %10.3f %12zu ", n, seconds, found.positions);
    if (!found.moves.empty()) std::printf("%8zu\n", found.moves.size());
    else std::printf("%8s\n", found.settled ? "none" : "capped");
    std::fflush(stdout);
  }
  return 0;
}
