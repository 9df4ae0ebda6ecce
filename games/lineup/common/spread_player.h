#pragma once
// The computer's player of the spreading games: a plain negamax over the moves of the board,
// played and taken back on the board it is given. At the last ply a position scores the
// mover's pieces minus the opponent's, plus a random fraction that breaks ties; a side with
// no move scores kSpreadNoMove, so a move that leaves the opponent stuck beats every other.
#include "games/lineup/common/spread_board.h"
#include "shell/core/random.h"

#include <optional>

namespace lineup {

inline constexpr double kSpreadNoMove = -10000;

// The best score for p searched `depth` plies deep; the board is left as it was. The first
// move of the best score (strictly greater than those before it, in the board's scan order)
// goes to *chosen when given, unset when p has no move.
double SpreadSearch(SpreadBoard& board, int p, int depth, shell::RandomSource& random,
                    std::optional<SpreadMove>* chosen = nullptr);

class SpreadPlayer {
 public:
  // The move chosen for p on a copy of the board; none when p cannot move.
  std::optional<SpreadMove> ChooseSpreadMove(const SpreadBoard& board, int p, int depth,
                                             shell::RandomSource& random) const;
};

}  // namespace lineup
