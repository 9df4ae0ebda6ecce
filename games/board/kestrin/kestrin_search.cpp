#include "games/board/kestrin/kestrin_search.h"

#include "shell/core/hunt_moves.h"

#include <algorithm>
#include <cstdlib>

namespace kestrin {
namespace {

constexpr int kEmpty = -1, kOff = -2;

// The position after side's move at the last level, from side's point of view: White wants
// to be far down the board with open squares in front of it.
double LastLevelScore(const Board& board, int side) {
  const Square w = board.pieces[0];
  double score = 10.0 * w.y;
  if (board.CellAt(w.x + 1, w.y + 1) == kEmpty) {
    score += 5;
    if (board.CellAt(w.x + 2, w.y + 1) == kOff) score += 5;
  }
  if (board.CellAt(w.x - 1, w.y + 1) == kEmpty) {
    score += 5;
    if (board.CellAt(w.x - 2, w.y + 1) == kOff) score += 5;
  }
  return side == 0 ? score : -score;
}

// The shape of the black line after a root move: Black wants it closed, centred and level.
double LineShape(const Board& board, int side, const Move& move, int dx) {
  int mnx = kSize, mxx = -1, mny = kSize, mxy = -1, sum = 0, product = 1;
  for (int k = 1; k < kPieces; ++k) {
    const Square p = board.pieces[k];
    mnx = std::min(mnx, p.x);
    mxx = std::max(mxx, p.x);
    mny = std::min(mny, p.y);
    mxy = std::max(mxy, p.y);
    sum += p.x;
    product *= 2 * p.x - 7;
  }
  const int spread = mxx - mnx, depthOfLine = mxy - mny, offCentre = std::abs(14 - sum);
  if (side == 0) return 4.0 * offCentre - 5.0 * spread + (spread == 7 ? 100 : 0) + 50.0 * depthOfLine;
  double score = -4.0 * offCentre + spread - (spread == 7 ? 100 : 0);
  const Square moved = board.pieces[move.piece], white = board.pieces[0];
  if (dx == 1 && moved.x - white.x >= 4) score -= 30;
  if (dx == -1 && white.x - moved.x >= 4) score -= 30;
  if (product < 0) score -= 200;
  return score - 3.0 * depthOfLine;
}

struct Search {
  shell::RandomSource& noise;
  long long* nodes;
  int rootDepth;

  double node(Board& board, int side, int depth, std::optional<Move>* chosen) {
    if (nodes) ++*nodes;
    const std::vector<Move> moves = LegalMoves(board, side);
    if (moves.empty() && !chosen) {
      // Below the root a side without a move passes, as in the game; nobody moving is a draw.
      if (LegalMoves(board, 1 - side).empty()) return 0;
      return depth > 0 ? -node(board, 1 - side, depth - 1, nullptr) : LastLevelScore(board, side);
    }
    hunt::BestMove<Move> best;
    for (const Move& move : moves) {
      const Square from = board.pieces[move.piece];
      board.play(move);
      const auto undo = [&] { board.play({move.piece, from}); };
      if (HasWon(board, side)) {
        undo();
        if (chosen) *chosen = move;
        return 1000.0 + 200.0 * depth;
      }
      double score = depth > 0 ? -node(board, 1 - side, depth - 1, nullptr) : LastLevelScore(board, side);
      if (depth == rootDepth) score += LineShape(board, side, move, move.to.x - from.x) + noise.below(3);
      undo();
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
  choice.score = search.node(copy, side, depth, &choice.move);
  return choice;
}

}  // namespace kestrin
