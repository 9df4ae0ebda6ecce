#pragma once
// The computer's Kestrin player: a negamax search to a fixed depth over a copy of the board.
// A move that wins at once scores 1000 + 200 x the depth left and is taken at once; a side
// without a move passes, as in the game, and nobody moving is a draw (0); the last
// level scores White's row and the room in front of it; the moves at the root also weigh the
// black line's shape and get 0 to 2 of noise. Of equal moves the first found is kept.
#include <optional>

#include "games/board/kestrin/kestrin_board.h"
#include "shell/core/random.h"

namespace kestrin {

inline constexpr int kSearchDepth = 4;  // 5 plies of moves, the last one scored
inline constexpr double kNoMoveScore = -10000;

struct Choice {
  double score = kNoMoveScore;
  std::optional<Move> move;  // none only when side has no move
};

// The move side chooses on board, which stays as it was, searching depth + 1 plies (the
// computer: kSearchDepth). noise gives the root's noise; nodes, when given, counts the
// positions searched.
Choice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise, long long* nodes = nullptr);

}  // namespace kestrin
