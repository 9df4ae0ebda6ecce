/*
 * Lists moves by asking the rules for one direction at a time. The capture walk keeps no state
 * besides the chain itself, so a caller must hand back the same chain and an unchanged board to
 * get the next one. LegalMoves collects the results, while the search can try each chain as it
 * comes.
 */
#include "games/board/draughts/draughts_moves.h"

namespace draughts {
namespace {

// Adds the jumped cell and the landing: from row 5, column 2 with step {-1, 1} these are (4, 3)
// and (3, 4). Only the chain grows; the board stays as before the move.
void AppendJump(const Board& board, Path& chain, Step d) {
  const Triple last = chain.back();
  const int jr = last.row + d.dr, jc = last.col + d.dc;
  const int lr = last.row + 2 * d.dr, lc = last.col + 2 * d.dc;
  chain.push_back({jr, jc, board.at(jr, jc)});
  chain.push_back({lr, lc, board.at(lr, lc)});
}

// Jumps on from the chain's last cell for as long as a jump is left.
void Extend(const DraughtsRules& rules, const Board& board, Path& chain) {
  while (std::optional<Step> d = rules.nextCaptureDir(board, chain, std::nullopt)) AppendJump(board, chain, *d);
}

}  // namespace

bool NextCaptureChain(const DraughtsRules& rules, const Board& board, Path& chain) {
  if (chain.empty()) return false;
  if (chain.size() == 1) {
    // A piece without a capture has no chain at all.
    if (!rules.nextCaptureDir(board, chain, std::nullopt)) return false;
    Extend(rules, board, chain);
    return true;
  }
  while (chain.size() > 1) {
    const Triple landing = chain[chain.size() - 1];
    const Triple jumped = chain[chain.size() - 2];
    // The direction tried last is read back from the final pair: (3, 4) less (4, 3) is {-1, 1}.
    const Step last{landing.row - jumped.row, landing.col - jumped.col};
    // The pair goes first, since the rules look on from the chain's last cell. If no later
    // direction is left there, the loop drops another pair; the shortened chain is not itself
    // given as a move.
    chain.resize(chain.size() - 2);
    if (std::optional<Step> d = rules.nextCaptureDir(board, chain, last)) {
      AppendJump(board, chain, *d);
      Extend(rules, board, chain);
      return true;
    }
  }
  return false;
}

std::vector<Path> LegalMoves(const DraughtsRules& rules, const Board& board, int side) {
  std::vector<Path> moves;
  const bool capture = rules.sideStatus(board, side) == kCapture;
  for (int r = 0; r < board.size(); ++r)
    for (int c = 0; c < board.size(); ++c) {
      const Cell from{r, c};
      const MoveStatus status = rules.pieceStatus(board, side, from);
      if (status == kNoMove) continue;
      const Triple piece{r, c, board.at(from)};
      if (capture) {
        if (status != kCapture) continue;
        Path chain{piece};
        while (NextCaptureChain(rules, board, chain)) moves.push_back(chain);
      } else {
        for (Cell to : rules.plainTargets(board, from)) moves.push_back({piece, {to.row, to.col, 0}});
      }
    }
  return moves;
}

}  // namespace draughts
