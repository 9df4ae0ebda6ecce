// Backgammon's computer: the time it takes to plan a turn of doubles, the costliest rolls,
// from the start and from crowded middle positions, against the 100 ms a plan may take.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "games/race/backgammon/backgammon_computer.h"

namespace {

using namespace backgammon;

struct BenchPosition {
  const char* name;
  Board board;
};

// Yellow's pieces as negative counts; each side has fifteen on the board.
const BenchPosition kPositions[] = {
    {"start", {0, -2, 0, 0, 0, 0, 5, 0, 3, 0, 0, 0, -5, 5, 0, 0, 0, -3, 0, -5, 0, 0, 0, 0, 2, 0}},
    {"both armies spread", {0, -1, -1, 0, -2, 2, 3, -2, 2, 2, -1, 0, -3, 2, 0, -1, 0, -2, 1, -1, 0, 2, -1, 0, 1, 0}},
    {"blots everywhere", {0, -3, 1, -1, 1, -1, 2, -1, 1, -1, 1, -1, 1, -2, 1, -1, 1, -1, 2, -1, 1, -1, 2, -1, 1, 0}},
    {"yellow scattered, green stacked", {0, -1, -1, -1, -1, -1, 3, -1, 3, -1, 3, -1, 3, -1, 3, -1, 0, -1, 0, -1, 0, -1, 0, -1, -1, 0}},
};

}  // namespace

int main() {
  shell::RandomSource noise(1);
  BackgammonComputer computer(noise);
  double slowest = 0;
  std::printf("%-32s %4s %10s %6s\n", "position", "dice", "ms", "pips");
  for (const BenchPosition& p : kPositions) {
    for (int die = 1; die <= 6; ++die) {
      BackgammonGame game;
      game.SetPosition(p.board, {0, 0}, kYellow, die, die);
      double best = 1e9;
      int pips = 0;
      for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pips = computer.PlanTurn(game).pips;
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      slowest = std::max(slowest, best);
      std::printf("%-32s %d-%d %10.2f %6d\n", p.name, die, die, best, pips);
    }
  }
  std::printf("slowest plan: %.2f ms (a plan may take 100 ms)\n", slowest);
  return slowest < 100 ? 0 : 1;
}
