#pragma once
// The computer's Shisima player: a negamax over a copy of the board. A node whose side to move
// already has its line is worth 10 to it (so a line shows two plies after the move that made
// it), whatever the depth; below depth 0 a node is worth noise from 0 to 1; otherwise the best
// of its moves, starting from -10, the later of equal moves kept, plus noise from 0 to 1. On
// the computer's first move of a game the deeper levels never move into the empty place that
// began in the centre.
#include <optional>

#include "games/lineup/lineup_search.h"
#include "games/lineup/shisima/shisima_board.h"
#include "shell/core/random.h"

namespace shisima {

inline constexpr double kLineScore = 10;
// From this depth on the first move keeps out of the empty place that began in the centre.
inline constexpr int kCentreShyDepth = 4;

struct Choice {
  double score = -kLineScore;
  std::optional<Move> move;  // none when side has no move or the search was stopped
  bool stopped = false;
};

// The move side chooses at the depth on board, which stays as it was; firstMove says that it
// is the side's first move of the game.
Choice SearchMove(const Board& board, int side, int depth, shell::RandomSource& noise,
                  const lineup::SearchHooks& hooks = {}, bool firstMove = false);

}  // namespace shisima
