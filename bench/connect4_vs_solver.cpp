// Connect Four: the computer player, at each of its thinking times, against a perfect solver
// from the first move. The computer plays Red, as in the window; half the games Red begins.
// Prints each game's result and the counts per thinking time, from the computer's side.
//   bench_connect4_vs_solver [games per thinking time, default 4]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "games/lineup/connect4/connect4_player.h"
#include "games/lineup/connect4/connect4_rules.h"
#include "tests/games/lineup/connect4_perfect_solver.h"

namespace {

using namespace connect4;

enum class Result { Won, Drawn, Lost };

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One game; the computer plays Red with a fresh player, as a new window would.
Result PlayGame(int timeLimit, bool redBegins, std::uint32_t seed, connect4_test::PerfectSolver& solver,
                std::string& moves, double& solverSeconds) {
  Connect4Board board;
  board.SetSearchSide(redBegins ? kRed : kYellow);
  Connect4Player player;
  player.TimeLimit = timeLimit;
  shell::RandomSource random(seed);
  while (board.PieceCount() < kCells) {
    const int side = board.SearchSide();
    int column = 0;
    if (side == kRed) {
      Connect4Board copy = board;
      column = player.ChooseColumn(copy, random);
    } else {
      const auto start = std::chrono::steady_clock::now();
      column = solver.PerfectColumn(connect4_test::BitPosition::From(board));
      solverSeconds += Seconds(start);
    }
    board.DropDisc(column, side);
    moves += static_cast<char>('0' + column);
    if (board.MakesFour(column, board.ColumnHeight(column))) return side == kRed ? Result::Won : Result::Lost;
  }
  return Result::Drawn;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
  connect4_test::PerfectSolver solver;
  std::printf("Computer (Red) against a perfect solver, %d games per thinking time\n", games);
  for (int timeLimit : kThinkingTimes) {
    int won = 0, drawn = 0, lost = 0;
    for (int game = 0; game < games; ++game) {
      const bool redBegins = game % 2 == 0;
      std::string moves;
      double solverSeconds = 0;
      const auto start = std::chrono::steady_clock::now();
      const Result r = PlayGame(timeLimit, redBegins, 1000u * timeLimit + game, solver, moves, solverSeconds);
      const char* text = r == Result::Won ? "computer won" : r == Result::Drawn ? "draw" : "solver won";
      (r == Result::Won ? won : r == Result::Drawn ? drawn : lost) += 1;
      std::printf("  %d s, %s begins: %-12s after %2zu discs  %s  (%.0f s, solver %.0f s)\n", timeLimit,
                  redBegins ? "computer" : "solver  ", text, moves.size(), moves.c_str(), Seconds(start),
                  solverSeconds);
      std::fflush(stdout);
    }
    std::printf("%d s: computer won %d, drew %d, lost %d of %d\n", timeLimit, won, drawn, lost, games);
  }
  return 0;
}
