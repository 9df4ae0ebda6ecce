/*
 * Holds the default status of a side and the jump test, both built on the rules each game
 * supplies.
 */
#include "games/board/draughts/draughts_rules.h"

#include <algorithm>

namespace draughts {

MoveStatus DraughtsRules::sideStatus(const Board& board, int side) const {
  MoveStatus best = kNoMove;
  for (int r = 0; r < board.size(); ++r)
    for (int c = 0; c < board.size(); ++c) {
      // std::max relies on MoveStatus rising from kNoMove to kCapture.
      best = std::max(best, pieceStatus(board, side, {r, c}));
      if (best == kCapture) return best;
    }
  return best;
}

bool CanJump(const DraughtsRules& rules, const Board& board, const Path& chain, Step step) {
  // Each direction found is passed back as the point to continue after.
  for (std::optional<Step> d = rules.nextCaptureDir(board, chain, std::nullopt); d;
       d = rules.nextCaptureDir(board, chain, d))
    if (*d == step) return true;
  return false;
}

}  // namespace draughts
