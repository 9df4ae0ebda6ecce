#pragma once
// The computer's Kono player: a negamax search to the level's depth over a copy of the board.
// A move that wins at once scores 1000 + 200 x the depth left and is taken at once; a capture
// above the last level is worth the depth left; the last level is scored by Evaluate; a side
// without a move scores -10000. Of equal moves the first found is kept.
#include <optional>

#include "games/board/kono/kono_board.h"

namespace kono {

inline constexpr double kNoMoveScore = -10000;

struct Choice {
  double score = kNoMoveScore;
  std::optional<Move> move;  // none only when side has no move
};

// The move side chooses on board, which stays as it was. depth is the computer's level (1 to
// 3): level 1 looks at its move and the reply. nodes, when given, counts the positions searched.
Choice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise, long long* nodes = nullptr);

}  // namespace kono
