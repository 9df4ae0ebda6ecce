#pragma once
// The computer's Abalone player. It looks one move ahead: every move of every group of one,
// two or three of its marbles is tried on a copy of the board and the position scored; a
// little noise, growing with the size of the group, orders moves that score nearly alike. The
// score likes marbles near the centre and dislikes an own marble on the edge that the
// opponent's line behind it could push off (and likes the same for the opponent's marbles).
#include "games/lineup/abalone/abalone_board.h"
#include "games/lineup/lineup_search.h"
#include "shell/core/random.h"

#include <optional>

namespace abalone {

// What each cell is worth to the marble on it, by its distance from the centre.
int RingWeight(Cell c);
// Added for an opponent's marble on the edge with a line of ours lined up behind it, and
// taken off for one of ours under the opponent's line.
inline constexpr int kEdgeThreat = 8;
inline constexpr int kEdgeDanger = 16;

// The score of the board from player p's side.
int EvaluateAbalone(const AbaloneBoard& board, int p);

class AbalonePlayer {
 public:
  // Off, equal scores keep the move tried first.
  bool noise = true;

  // The move chosen for p on this board, which it does not change; none when p has no move
  // or the stop flag was set. The hooks' yield is asked and their stop flag heard at every
  // move tried; the choice takes no thinking time of its own, so their clock goes unused.
  std::optional<Move> ChooseAbaloneMove(const AbaloneBoard& board, int p, shell::RandomSource& random,
                                        const lineup::SearchHooks& hooks = {}) const;
};

}  // namespace abalone
