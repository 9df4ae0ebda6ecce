// Bruzzel: the breadth-first search of each built-in level's shortest solution, with the time
// it takes, the layouts it stores and the solution's length, and the search of the layout
// farthest from the exit among those the level's vehicles can reach.
//   bench_bruzzel_search [first level] [last level]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "games/levels/bruzzel/bruzzel_rules.h"
#include "games/levels/bruzzel/bruzzel_search.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point began) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int first = argc > 1 ? std::atoi(argv[1]) : 1;
  const int last = argc > 2 ? std::atoi(argv[2]) : bruzzel::kLevelCount;
  std::printf("level  vehicles  layouts   seconds  moves  farthest  seconds\n");
  for (int level = std::max(first, 1); level <= last && level <= bruzzel::kLevelCount; ++level) {
    const auto vehicles = bruzzel::ReadVehicles(bruzzel::BruzzelLevels()[static_cast<std::size_t>(level - 1)]);
    auto began = std::chrono::steady_clock::now();
    const bruzzel::SearchResult shortest = bruzzel::ShortestSolution(vehicles);
    const double searched = SecondsSince(began);
    began = std::chrono::steady_clock::now();
    const bruzzel::Farthest farthest = bruzzel::FarthestLayout(vehicles);
    const double spread = SecondsSince(began);
    std::printf("%5d  %8zu  %7zu  %8.4f  %5zu  %8d  %7.4f\n", level, vehicles.size(), shortest.layouts, searched,
                shortest.steps.size(), farthest.length, spread);
    std::fflush(stdout);
  }
  return 0;
}
