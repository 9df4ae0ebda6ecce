#pragma once
// The computer's Ravonel player: a negamax search to the level's depth over a copy of the
// board. A move that wins at once scores 1000 + 200 x the depth left and is taken at once; a
// side without a move scores -1000; the last level counts 9 against each black piece and 3 for
// each white piece beside another, for the side to move there. The root's moves get up to 3
// of noise; of equal moves the first found is kept.
#include <optional>

#include "games/board/ravonel/ravonel_board.h"
#include "shell/core/random.h"

namespace ravonel {

inline constexpr double kNoMoveScore = -1000;

// The depth of the computer's levels: "Computer - Level 1" 2, "Computer - Level 2" 3.
constexpr int DepthOfLevel(int level) { return level + 1; }

struct Choice {
  double score = kNoMoveScore;
  std::optional<Move> move;  // none only when side has no move
};

// The move side chooses on board, which stays as it was; nodes, when given, counts the
// positions searched.
Choice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise, long long* nodes = nullptr);

}  // namespace ravonel
