#pragma once
// The computer's GoMoku player: a minimax search of two plies with cut-offs over the board's
// running line score, centre-first, a tie taking the later point three times in ten. It
// searches the board it is given and leaves it as it found it, also when it is stopped.
#include "games/lineup/gomoku/gomoku_board.h"
#include "games/lineup/lineup_search.h"
#include "shell/core/random.h"

#include <cstdint>

namespace gomoku {

inline constexpr int kSearchDepth = 2;
inline constexpr int kNoPoint = -1;

struct GoChoice {
  int cell = kNoPoint;   // kNoPoint: the board is full, or the search was stopped
  bool stopped = false;
  std::int32_t score = 0;
};

class GomokuPlayer {
 public:
  // The point `side` plays. When the search picks none (every point loses at once), the
  // first empty point in centre-first order.
  GoChoice ChooseMove(GomokuBoard& board, int side, shell::RandomSource& random,
                      const lineup::SearchHooks& hooks = {}, int depth = kSearchDepth);

  // The search itself: the best score for `side` within `bound`, its point in Choice().
  std::int32_t GoSearch(int depth, std::int32_t bound, int side);
  int Choice() const { return choice_; }

 private:
  GomokuBoard* board_ = nullptr;
  shell::RandomSource* random_ = nullptr;
  const lineup::SearchHooks* hooks_ = nullptr;
  int choice_ = kNoPoint;
  bool stopped_ = false;
};

}  // namespace gomoku
