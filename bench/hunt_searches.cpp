// Time of the hunt games' computer players at each level, over positions of games the
// computer plays against itself from the start: the slowest answer and the mean.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "games/board/kestrin/kestrin_search.h"
#include "games/board/kono/kono_search.h"
#include "games/board/ravonel/ravonel_search.h"
#include "games/board/silbrak/silbrak_search.h"

namespace {

// Times are in milliseconds. The mean is not kept but worked out in Print from total and answers.
struct Figures {
  double slowest = 0, total = 0;
  int answers = 0;
};

// Plays `games` games from start, each side searching at depth, timing every answer.
template <class Board, class Move>
Figures Time(const Board& start, int depth, int games, int maxPlies,
             const std::function<Board(Board, int, const Move&)>& after) {
  // One generator serves all the games, so a later game carries on from the draws of the earlier
  // ones instead of starting the same sequence again.
  shell::RandomSource noise(1);
  Figures f;
  for (int g = 0; g < games; ++g) {
    Board board = start;
    // The opening side alternates: side 0 begins games 0, 2, 4 and side 1 begins games 1, 3, 5.
    int side = g % 2;
    for (int ply = 0; ply < maxPlies; ++ply) {
      const auto begin = std::chrono::steady_clock::now();
      const auto choice = SearchMove(board, side, depth, noise);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
      f.slowest = std::max(f.slowest, ms);
      f.total += ms;
      ++f.answers;
      // An answer without a move ends the game, but its time is already in the figures.
      if (!choice.move) break;
      board = after(board, side, *choice.move);
      // Only the side that just moved is tested, so this has to come before the switch of sides.
      if (HasWon(board, side)) break;
      side = 1 - side;
    }
  }
  return f;
}

void Print(const char* game, int level, const Figures& f) {
  // The max keeps the mean at 0 instead of dividing by zero when there were no answers.
  std::printf("%-8s level %d  %4d answers  mean %8.3f ms  slowest %8.3f ms\n", game, level, f.answers,
              f.total / std::max(1, f.answers), f.slowest);
}

// Fits the games whose play takes the move alone, so the side is ignored. The board comes in by
// value, which leaves the caller's position as it was.
template <class Board, class Move>
Board Played(Board b, int, const Move& m) {
  b.play(m);
  return b;
}

}  // namespace

int main() {
  // Both types are spelled out because Move can't be deduced from a plain function or lambda
  // passed as a std::function.
  Print("Kestrin", 1, Time<kestrin::Board, kestrin::Move>(kestrin::StartBoard(), kestrin::kSearchDepth, 10, 120,
                                                          Played<kestrin::Board, kestrin::Move>));
  for (int level = 1; level <= 2; ++level)
    Print("Ravonel", level, Time<ravonel::Board, ravonel::Move>(ravonel::StartBoard(), ravonel::DepthOfLevel(level), 10,
                                                                200, Played<ravonel::Board, ravonel::Move>));
  for (int level = 1; level <= silbrak::kDeepestLevel; ++level)
    Print("Silbrak", level, Time<silbrak::Board, silbrak::Move>(silbrak::StartBoard(), silbrak::DepthOfLevel(level), 10,
                                                                50, Played<silbrak::Board, silbrak::Move>));
  // Kono's level is itself the search depth, and its play needs the side too, hence the lambda in
  // place of Played.
  for (int level = 1; level <= 3; ++level)
    Print("Kono", level, Time<kono::Board, kono::Move>(kono::StartBoard(), level, 10, 200,
                                                       [](kono::Board b, int side, const kono::Move& m) {
                                                         b.play(side, m);
                                                         return b;
                                                       }));
  std::printf("Silbrak's deepest level must answer within 1000 ms\n");
}
