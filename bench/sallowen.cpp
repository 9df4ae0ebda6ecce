// Time of one Sallowen crossword for each size: the whole generation, both passes, from the
// lattice to the list shown, with the mean number of words it places.
#include <chrono>
#include <cstdio>

#include "games/logic/sallowen/sallowen_rules.h"

int main() {
  using namespace sallowen;
  constexpr int kCrosswords = 200;
  for (int n : kGridSizes) {
    shell::RandomSource random(static_cast<std::uint32_t>(n));
    SallowenGame game(random);
    double total = 0, slowest = 0;
    long words = 0;
    for (int i = 0; i < kCrosswords; ++i) {
      const auto start = std::chrono::steady_clock::now();
      game.setGridSize(n);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      total += ms;
      slowest = ms > slowest ? ms : slowest;
      words += static_cast<long>(game.placements().size());
    }
    std::printf("%2d x %-2d  mean %.3f ms  slowest %.3f ms  words %.1f\n", n, n, total / kCrosswords, slowest,
                static_cast<double>(words) / kCrosswords);
  }
}
