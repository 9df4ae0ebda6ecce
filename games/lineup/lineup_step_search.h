#pragma once
// The computer's search of the small line-up games (Three Men's Morris, Vormund): a negamax to
// the level's depth over a copy of the board. Each candidate move is played and taken back; a
// move that wins at once scores 1000 + 200 x the depth left and is taken at once, so a nearer
// win beats a farther one and a loss is put off; otherwise the move scores the negated reply
// (0 at the last level), noise from 0 to 18 and the game's bonus. Of equal scores the first
// move found is kept. A side without a move scores kNoStepScore and chooses nothing.
#include <optional>

#include "games/lineup/lineup_search.h"
#include "games/lineup/lineup_step_board.h"
#include "shell/core/hunt_moves.h"
#include "shell/core/random.h"

namespace lineup {

inline constexpr double kNoStepScore = -10000;
inline constexpr int kStepNoise = 19;

struct StepChoice {
  double score = kNoStepScore;
  std::optional<StepMove> move;  // none when side has no move or the search was stopped
  bool stopped = false;
};

// bonus(boardAfterMove, side, move, depthLeft) adds the game's own term to a move's score.
template <class Board, class Bonus>
class StepSearch {
 public:
  StepSearch(shell::RandomSource& noise, const SearchHooks& hooks, Bonus bonus)
      : noise_(noise), hooks_(hooks), bonus_(bonus) {}

  StepChoice choose(const Board& board, int side, int depth) {
    Board copy = board;
    StepChoice choice;
    choice.score = node(copy, side, depth, &choice.move);
    choice.stopped = hooks_.Stopped();
    if (choice.stopped) choice.move.reset();
    return choice;
  }

 private:
  double node(Board& board, int side, int depth, std::optional<StepMove>* chosen) {
    hooks_.Yield();
    hunt::BestMove<StepMove> best;
    for (const StepMove& move : LegalMoves(board, side)) {
      if (hooks_.Stopped()) return 0;
      board.play(side, move);
      if (HasWon(board, side)) {
        board.undo(side, move);
        if (chosen) *chosen = move;
        return 1000.0 + 200.0 * depth;
      }
      double score = depth > 0 ? -node(board, 1 - side, depth - 1, nullptr) : 0.0;
      score += noise_.below(kStepNoise);
      score += bonus_(static_cast<const Board&>(board), side, move, depth);
      board.undo(side, move);
      best.offer(score, move);
    }
    return best.result(kNoStepScore, chosen);
  }

  shell::RandomSource& noise_;
  const SearchHooks& hooks_;
  Bonus bonus_;
};

// The move side chooses on board, which stays as it was.
template <class Board, class Bonus>
StepChoice ChooseStep(const Board& board, int side, int depth, shell::RandomSource& noise,
                      const SearchHooks& hooks, Bonus bonus) {
  return StepSearch<Board, Bonus>(noise, hooks, bonus).choose(board, side, depth);
}

template <class Board>
StepChoice ChooseStep(const Board& board, int side, int depth, shell::RandomSource& noise,
                      const SearchHooks& hooks = {}) {
  return ChooseStep(board, side, depth, noise, hooks, [](const Board&, int, const StepMove&, int) { return 0.0; });
}

}  // namespace lineup
