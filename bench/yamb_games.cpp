// Druvo Yamb: complete one-player games of the computer against itself, as the test mode plays
// them (every column and row in play, no drawing), for each of the four variants from fixed
// seeds. Prints the games per second and the lowest, average and highest totals.
//   bench_yamb_games [games per variant, default 20000]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "games/yamb/yamb/yamb_computer.h"

namespace {

struct Variant {
  const char* caption;
  int dice;
  bool extraThrow;
};

constexpr Variant kVariants[] = {
    {"5 dice, 3 throws", 5, false},
    {"5 dice, 4 throws", 5, true},
    {"6 dice, 2 throws", 6, false},
    {"6 dice, 3 throws", 6, true},
};

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
  std::printf("Computer-only Yamb games, one player, %d games per variant\n", games);
  for (const Variant& v : kVariants) {
    yamb::YambGame game;
    game.SetDice(v.dice, v.extraThrow);
    game.gYambPlayers = 1;
    game.playerType.fill('C');
    game.gYambTesting = true;
    yamb::YambComputer computer;
    long long sum = 0;
    int lowest = 1 << 30;
    int highest = -(1 << 30);
    int unfinished = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < games; ++i) {
      shell::RandomSource random(std::uint32_t(v.dice * 100000 + (v.extraThrow ? 50000 : 0) + i));
      game.PrepareNewGame();
      if (!yamb::PlayComputerGame(game, computer, random)) ++unfinished;
      const int total = game.playerTotal[0];
      sum += total;
      lowest = std::min(lowest, total);
      highest = std::max(highest, total);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-17s %8.0f games/s  total lowest %4d  average %7.1f  highest %4d%s\n", v.caption, games / seconds,
                lowest, double(sum) / games, highest, unfinished ? "  (some games did not finish!)" : "");
  }
  return 0;
}
