// Time of one Mahjong deal per level, with how many deals needed a second seed.
#include <chrono>
#include <cstdio>

#include "games/tiles/mahjong/mahjong_deal.h"
#include "games/tiles/mahjong/mahjong_levels.h"
#include "shell/core/random.h"

int main() {
  using namespace mahjong;
  // Each level is dealt with the same seeds, 0 to 49, so runs can be compared.
  constexpr int kSeeds = 50;
  PairBag bag;
  double worst = 0;
  int redealt = 0;
  for (int level = 0; level < kLevelCount; ++level) {
    Board board;
    std::int16_t left = 0;
    ResetBoard(board, left);
    left = LayOutLevel(board, FillLevelTable()[static_cast<std::size_t>(level)]);
    double total = 0, slowest = 0;
    int levelRedeals = 0;
    for (std::int16_t seed = 0; seed < kSeeds; ++seed) {
      TileFaces faces;
      // The deal works on a copy of the seed, which leaves the loop counter alone and lets the two
      // be compared afterwards.
      std::int16_t kept = seed, useSeed = 1;
      shell::SeedRandom(kept, useSeed);
      // The clock starts after the seeding, so only the deal itself is timed.
      const auto start = std::chrono::steady_clock::now();
      DealSolvableFaces(board, bag, faces, kept);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      total += ms;
      slowest = ms > slowest ? ms : slowest;
      // A changed seed marks a redeal. The deal counts once, however many seeds it went through.
      levelRedeals += kept != seed ? 1 : 0;
    }
    redealt += levelRedeals;
    worst = slowest > worst ? slowest : worst;
    std::printf("level %3d  %3d tiles  mean %.3f ms  slowest %.3f ms  redealt %d/%d\n", level + 1,
                left, total / kSeeds, slowest, levelRedeals, kSeeds);
  }
  std::printf("slowest deal %.3f ms (limit 20 ms); %d of %d deals needed a new seed\n", worst,
              redealt, kLevelCount * kSeeds);
  // The exit code carries the verdict for scripts: a slowest deal of 19.9 ms gives 0, one of
  // exactly 20 ms gives 1.
  return worst < 20.0 ? 0 : 1;
}
