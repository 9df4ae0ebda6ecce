/*
 * Picks a move by negamax: SearchMove copies the board, runs node at the root and gets the move
 * back through chosen. The nodes share that one copy, playing each move on it and taking it back
 * before trying the next.
 */
#include "games/lineup/shisima/shisima_search.h"

namespace shisima {
namespace {

struct Search {
  shell::RandomSource& noise;
  const lineup::SearchHooks& hooks;

  double node(Board& board, int side, int depth, const std::vector<int>& empties, std::optional<Move>* chosen) {
    hooks.Yield();
    if (HasLine(board, side)) return kLineScore;
    // Depth 2 runs through 1 and 0 to -1, so three plies are played before noise stands in for a
    // score.
    if (depth < 0) return noise.rnd();
    static const std::vector<int> kAllEmpties(kEmptySlots.begin(), kEmptySlots.end());
    double best = -kLineScore;
    std::optional<Move> bestMove;
    for (const Move& move : LegalMoves(board, side, empties)) {
      // Leaves before playing, so the board is balanced; the 0 carries no meaning, as SearchMove
      // drops the move once stopped.
      if (hooks.Stopped()) return 0;
      board.play(move);
      const double score = -node(board, 1 - side, depth - 1, kAllEmpties, nullptr);
      // Playing the same move again takes it back.
      board.play(move);
      if (best <= score) {
        best = score;
        bestMove = move;
      }
    }
    if (chosen) *chosen = bestMove;
    return best + noise.rnd();
  }
};

}  // namespace

Choice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise,
                  const lineup::SearchHooks& hooks, bool firstMove) {
  // The list limits only the root, since deeper nodes get kAllEmpties.
  const std::vector<int> empties =
      firstMove && depth >= kCentreShyDepth ? std::vector<int>{0, 4} : std::vector<int>(kEmptySlots.begin(), kEmptySlots.end());
  Board copy = board;
  Choice choice;
  Search search{noise, hooks};
  choice.score = search.node(copy, side, depth, empties, &choice.move);
  choice.stopped = hooks.Stopped();
  if (choice.stopped) choice.move.reset();
  return choice;
}

}  // namespace shisima
