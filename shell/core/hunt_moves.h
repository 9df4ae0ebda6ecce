#pragma once
// Helpers the hunt games' boards and searches share. A board type of a hunt game comes with
// LegalMoves(board, side) and HasWon(board, mover) in its own namespace; these find them there.
#include <algorithm>
#include <limits>
#include <optional>

namespace hunt {

template <class Board, class Move>
bool IsLegal(const Board& board, int side, const Move& move) {
  const auto moves = LegalMoves(board, side);
  return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// The best move of a search node: the first of equal moves is kept, and a side that has moves
// always gets one of them, however low they score.
template <class Move>
struct BestMove {
  double score = -std::numeric_limits<double>::infinity();
  std::optional<Move> move;

  void offer(double s, const Move& m) {
    if (s > score) {
      score = s;
      move = m;
    }
  }
  // The node's score, noMove when it had no move; hands the move to chosen when asked.
  double result(double noMove, std::optional<Move>* chosen) const {
    if (!move) return noMove;
    if (chosen) *chosen = move;
    return score;
  }
};

}  // namespace hunt
