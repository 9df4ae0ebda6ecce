// Time of one Teskavo deal for each size and option set, the solvability check included, with
// how many deals needed more than one attempt.
#include <chrono>
#include <cstdio>

#include "games/logic/teskavo/teskavo_rules.h"

int main() {
  using namespace teskavo;
  constexpr int kDeals = 200;
  const Options sets[] = {{true, true}, {false, true}};
  for (const Options& o : sets)
    for (int n : kSizes) {
      shell::RandomSource random(static_cast<std::uint32_t>(n));
      TeskavoGame game(random);
      game.setOptions(o);
      double total = 0, slowest = 0;
      int redealt = 0, fromSolved = 0;
      for (int deal = 0; deal < kDeals; ++deal) {
        const auto start = std::chrono::steady_clock::now();
        game.setSize(n);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += ms;
        slowest = ms > slowest ? ms : slowest;
        redealt += game.dealAttempt() != 1;
        fromSolved += game.dealAttempt() == 0;
      }
      std::printf("%2d x %-2d adjacency %-3s  mean %.3f ms  slowest %.3f ms  redealt %d/%d  from a solved board %d\n", n,
                  n, o.maxTwoAdjacent ? "on" : "off", total / kDeals, slowest, redealt, kDeals, fromSolved);
    }
}
