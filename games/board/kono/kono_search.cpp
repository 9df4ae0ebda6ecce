/*
 * Finds the computer's Kono move by trying legal moves on a scratch copy of the board and letting
 * the other side answer each in turn. SearchMove makes the copy and starts the recursion. node
 * plays a move, tests for a win, scores it and takes it back, so the shared copy is unchanged
 * whenever it returns.
 */
#include "games/board/kono/kono_search.h"

#include "shell/core/hunt_moves.h"

namespace kono {
namespace {

struct Search {
  shell::RandomSource& noise;
  long long* nodes;

  double node(Board& board, int side, int depth, std::optional<Move>* chosen) {
    if (nodes) ++*nodes;
    hunt::BestMove<Move> best;
    for (const Move& move : LegalMoves(board, side)) {
      const int taken = board.play(side, move);
      if (HasWon(board, side)) {
        board.undo(side, move, taken);
        if (chosen) *chosen = move;
        // With depth 2 left a win gives 1400, with 1 left 1200, so the quicker win ranks higher.
        return 1000.0 + 200.0 * depth;
      }
      double score;
      if (depth > 0)
        score = (move.jump() ? depth : 0) - node(board, 1 - side, depth - 1, nullptr);
      else
        score = Evaluate(board, side, noise);
      board.undo(side, move, taken);
      best.offer(score, move);
    }
    return best.result(kNoMoveScore, chosen);
  }
};

}  // namespace

Choice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise, long long* nodes) {
  Board copy = board;
  Choice choice;
  Search search{noise, nodes};
  choice.score = search.node(copy, side, depth, &choice.move);
  return choice;
}

}  // namespace kono
