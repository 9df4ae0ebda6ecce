/*
 * Scores positions from the view of the side to move, so a reply's value is negated on its way up.
 * bestMove starts NegaMax at ply 0, and NegaMax and tryMove then call each other, playing and
 * taking back moves on the one board behind board_. A stop travels up through stopped_, with each
 * level still undoing its own move.
 */
#include "games/board/draughts/draughts_search.h"

#include "games/board/draughts/draughts_moves.h"

#include <algorithm>

namespace draughts {
namespace {

// Lies below kNoMoveScore, so a lost line can still become the best. The root bound lies lower
// yet: a cut-off there would need a value of 10000.
constexpr double kStartOfBest = -9999;
constexpr double kRootBound = -10000;

}  // namespace

DraughtsSearch::DraughtsSearch(const DraughtsRules& rules, shell::RandomSource& random, Yield yield)
    : rules_(rules), random_(random), yield_(std::move(yield)), table_(kMoveTableRows) {}

DraughtsSearch::Result DraughtsSearch::bestMove(Board& board, int side, int depth) {
  board_ = &board;
  best_.clear();
  stopped_ = false;
  stats_ = {};
  const double value = NegaMax(depth, 0, kRootBound, side, rules_.sideStatus(board, side));
  board_ = nullptr;
  if (stopped_) return {{}, 0, true};
  return {best_, value, false};
}

Path& DraughtsSearch::row(int ply) {
  while (table_.size() <= static_cast<std::size_t>(ply)) table_.emplace_back();
  return table_[static_cast<std::size_t>(ply)];
}

double DraughtsSearch::tryMove(const Path& move, int depth, int ply, double parentBest, int side) {
  Board& board = *board_;
  const int other = 1 - side;
  PlayPath(board, move, rules_.codeAfterMove(move.front().value, move.back().cell(), side));
  double v = -NegaMax(depth - 1, ply + 1, parentBest, other, rules_.sideStatus(board, other));
  if (ply == 0) v += rules_.rootNoise(random_);
  // Done before the caller looks at stopped_, so a stopped search restores the board as well.
  TakeBack(board, move);
  return v;
}

double DraughtsSearch::NegaMax(int depth, int ply, double parentBest, int side, MoveStatus status) {
  ++stats_.nodes;
  stats_.deepestPly = std::max(stats_.deepestPly, ply);
  if (status == kNoMove) return kNoMoveScore;
  if (stopped_ || (yield_ && !yield_())) {
    stopped_ = true;
    // This 0 is no score: callers test stopped_ after tryMove and drop it.
    return 0;
  }
  Board& board = *board_;
  // A side that must capture goes on with depth at 0 or below, until the captures run out.
  if (status != kCapture && depth <= 0) return rules_.evaluate(board, side, random_);
  if (status != kCapture) stats_.plainDepth = std::max(stats_.plainDepth, ply + 1);

  double best = kStartOfBest;
  // A value above the caller's best refuted would never be chosen there: the line is cut off.
  const auto cutOff = [&](double v, const Path& move) {
    // The root keeps a move whatever it scores: Murrow's noise at the root can grow past the
    // bounds, and the side to move must still be answered with a move of this position.
    if (ply == 0 && (best_.empty() || v > best)) best_ = move;
    if (!(v > best)) return false;
    best = v;
    // If the caller already has 3, a reply worth -3 here gives it just 3 again, which is no
    // improvement.
    return v >= -parentBest;
  };
  const int own = SideSign(side);
  for (int r = 0; r < board.size(); ++r)
    for (int c = 0; c < board.size(); ++c) {
      if (board.sign(r, c) != own) continue;
      const Cell from{r, c};
      const Triple piece{r, c, board.at(from)};
      if (status == kCapture) {
        if (rules_.pieceStatus(board, side, from) != kCapture) continue;
        // Deeper levels write to later rows, so this chain survives tryMove and can be carried on
        // to the next one.
        Path& chain = row(ply);
        chain = {piece};
        while (NextCaptureChain(rules_, board, chain)) {
          const double v = tryMove(chain, depth, ply, best, side);
          if (stopped_) return 0;
          if (cutOff(v, chain)) return best;
        }
      } else {
        for (Cell to : rules_.plainTargets(board, from)) {
          Path& move = row(ply);
          move = {piece, {to.row, to.col, 0}};
          const double v = tryMove(move, depth, ply, best, side);
          if (stopped_) return 0;
          if (cutOff(v, move)) return best;
        }
      }
    }
  // With the default factor a win on the next move counts 9000, and one two plies later 9000 *
  // 0.99 * 0.99 = 8820.9.
  return rules_.bestFactor() * best;
}

}  // namespace draughts
