#include "games/board/silbrak/silbrak_search.h"

namespace silbrak {
namespace {

constexpr int kWhite = 0, kBlack = 1;
constexpr double kRootBound = 30000;  // never reached, so the root looks at every move

double WinScore(int ply, int limit) { return 1000.0 + 200.0 * (limit - ply); }

// The bonus a black piece on the far points gives White at the depth limit.
double FarPoints(const Board& board) {
  return (board.points[10] == kBlack ? 100 : 0) + (board.points[8] == kBlack ? 50 : 0);
}

struct Search {
  shell::RandomSource& noise;
  long long* nodes;
  int limit;
  std::optional<Move> chosen;

  double node(Board& board, int side, int ply, double bound) {
    if (nodes) ++*nodes;
    double best = 1000.0 * ply - 10000.0;
    const std::vector<Move> moves = LegalMoves(board, side);
    if (moves.empty() && ply > 0) {
      // Below the root a side without a move passes, as in the game; nobody moving is a draw.
      if (LegalMoves(board, 1 - side).empty() || ply >= limit) return 0;
      return -node(board, 1 - side, ply + 1, -best);
    }
    std::optional<Move> bestMove;
    for (const Move& move : moves) {
      board.play(move);
      double score;
      if (HasWon(board, side)) {
        board.play({move.to, move.from});
        if (ply == 0) chosen = move;
        return WinScore(ply, limit);
      }
      if (ply < limit)
        score = -node(board, 1 - side, ply + 1, -best);
      else if (side == kWhite)
        score = 10.0 * noise.rnd() - move.to + FarPoints(board);
      else
        score = board.whitePoint() - 10.0 * noise.rnd() - FarPoints(board);
      board.play({move.to, move.from});
      if (score > bound) return score;
      if (score > best) {
        best = score;
        bestMove = move;
      }
    }
    if (ply == 0 && bestMove) chosen = bestMove;
    return best;
  }
};

}  // namespace

Choice SearchMove(const Board& board, int side, int depthLimit, shell::RandomSource& noise, long long* nodes) {
  Board copy = board;
  Search search{noise, nodes, depthLimit, std::nullopt};
  Choice choice;
  choice.score = search.node(copy, side, 0, kRootBound);
  choice.move = search.chosen;
  return choice;
}

}  // namespace silbrak
