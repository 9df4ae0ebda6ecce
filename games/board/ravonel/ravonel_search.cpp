/*
 * Chooses a move by playing and undoing moves on one private board copy. SearchMove makes the copy
 * and node recurses over it, so each played move must be undone before its loop goes on or
 * returns. Scores are seen from the side to move and change sign on the way up.
 */
#include "games/board/ravonel/ravonel_search.h"

#include "shell/core/hunt_moves.h"

namespace ravonel {
namespace {

constexpr int kWhite = 0, kBlack = 1;

// The sum is built from White's view and negated for Black. Two touching white pieces give 6,
// since each counts the other.
double LastLevelScore(const Board& board, int side) {
  double score = 0;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int v = board.cells[r][c];
      if (v == kBlack) score -= 9;
      if (v != kWhite) continue;
      for (const Cell d : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}})
        if (board.CellAt(r + d.r, c + d.c) == kWhite) score += 3;
    }
  return side == kBlack ? -score : score;
}

struct Search {
  shell::RandomSource& noise;
  long long* nodes;
  int maxDepth;

  double node(Board& board, int ply, int side, std::optional<Move>* chosen) {
    if (nodes) ++*nodes;
    if (ply == maxDepth) return LastLevelScore(board, side);
    hunt::BestMove<Move> best;
    for (const Move& move : LegalMoves(board, side)) {
      const int overwritten = board.play(move);
      if (HasWon(board, side)) {
        board.undo(move, overwritten);
        if (chosen) *chosen = move;
        // Quicker wins rank higher: at depth 3, winning at ply 0 gives 1600, at ply 2 only 1200.
        return 1000.0 + 200.0 * (maxDepth - ply);
      }
      double score = -node(board, ply + 1, 1 - side, nullptr);
      board.undo(move, overwritten);
      if (ply == 0) score += 3.0 * noise.rnd();
      best.offer(score, move);
    }
    return best.result(kNoMoveScore, chosen);
  }
};

}  // namespace

Choice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise, long long* nodes) {
  Board copy = board;
  Choice choice;
  Search search{noise, nodes, depth};
  choice.score = search.node(copy, 0, side, &choice.move);
  return choice;
}

}  // namespace ravonel
