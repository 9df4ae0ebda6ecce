#pragma once
// The computer's Silbrak player: a negamax search over a copy of the grid, each level cut off
// as soon as one of its moves beats what the level above has already found. A move that wins
// at once scores 1000 + 200 x the depth left and is taken at once; a side without a move
// passes, as in the game; the moves at the depth limit are scored statically: White wants a
// low point number, Black a high one, and a black piece on point 10 or 8 helps White.
#include <optional>

#include "games/board/silbrak/silbrak_board.h"
#include "shell/core/random.h"

namespace silbrak {

// The depth limit of the computer's levels 1 to 4: 3 to 6, the moves at the limit scored
// statically, so the search looks 4 to 7 moves deep.
constexpr int DepthOfLevel(int level) { return level + 2; }
inline constexpr int kDeepestLevel = 4;

struct Choice {
  double score = 0;
  std::optional<Move> move;  // none only when side has no move
};

// The move side chooses on board, which stays as it was; nodes, when given, counts the
// positions searched.
Choice SearchMove(const Board& board, int side, int depthLimit, shell::RandomSource& noise,
                  long long* nodes = nullptr);

}  // namespace silbrak
