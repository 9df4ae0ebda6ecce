// Reversi: how long the computer thinks at each level. The computer plays both sides of whole
// games from either starting position at one level, and the seconds of every move are
// gathered: the mean, the slowest, and the slowest of the exact endgame searches.
//   bench_reversi_levels [games per level, default 4]
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "games/lineup/reversi/reversi_player.h"
#include "shell/core/random.h"

namespace {

using namespace reversi;

struct Figures {
  int moves = 0;
  double total = 0;
  double slowest = 0;
  double slowestExact = 0;
};

constexpr int kRandomOpening = 6;

void PlayGame(int levelDepth, std::uint32_t seed, Figures& figures) {
  shell::RandomSource random(seed);
  ReversiBoard board;
  board.SetStart(seed % 2 == 0);
  int side = kBlack;
  for (int ply = 0; ply < kRandomOpening && board.HasLegalMove(side); ++ply, side = Opponent(side)) {
    const MoveList moves = board.ListMoves(side);
    const Square move = moves.moves[random.below(moves.count)];
    board.ApplyReversiMove(side, move.column, move.row);
  }
  for (int passes = 0; passes < 2;) {
    ReversiBoard copy = board;
    ReversiPlayer player;
    const Square move = player.ChooseMove(copy, side, levelDepth);
    if (move.isSet()) {
      board.ApplyReversiMove(side, move.column, move.row);
      passes = 0;
      ++figures.moves;
      figures.total += player.SecondsTaken();
      figures.slowest = std::max(figures.slowest, player.SecondsTaken());
      if (player.ExactMode()) figures.slowestExact = std::max(figures.slowestExact, player.SecondsTaken());
    } else {
      ++passes;
    }
    side = Opponent(side);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
  std::printf("The computer against itself, %d games per level\n", games);
  std::printf("%-6s %6s %10s %10s %14s\n", "level", "moves", "mean s", "slowest s", "slowest exact");
  for (int level = 1; level <= 4; ++level) {
    Figures figures;
    for (int game = 1; game <= games; ++game)
      PlayGame(kLevelDepths[level - 1], static_cast<std::uint32_t>(game), figures);
    std::printf("%-6d %6d %10.4f %10.4f %14.4f\n", level, figures.moves, figures.total / figures.moves,
                figures.slowest, figures.slowestExact);
  }
  return 0;
}
