/*
 * Turns clicks and the computer's choices into moves on the board. Both ways end in move, which
 * plays the move, drops the selection and lets finishMove close the turn.
 */
#include "games/board/ravonel/ravonel_rules.h"

#include <cstdlib>

#include "games/board/ravonel/ravonel_search.h"

namespace ravonel {

using hunt::kEmpty;
using hunt::kWhite;

// The layout is called here because a base constructor cannot reach this class's override.
RavonelGame::RavonelGame(shell::RandomSource& random) : BoardGame(random, kDrawLimit) { layOut(); }

void RavonelGame::layOut() {
  board_ = StartBoard();
  selected_.reset();
}

Effects RavonelGame::userClick(int box) {
  // Box 9 becomes row 2, column 1.
  const Cell cell{box / kColumns, box % kColumns};
  const int code = board_.CellAt(cell.r, cell.c), side = sideToMove();
  if (code == hunt::kOffBoard) return {};
  if (!selected_) {
    if (code == side) selected_ = cell;
    return {};
  }
  if (cell == *selected_) {
    selected_.reset();
    return {};
  }
  // From here on a click that makes no legal move leaves the selection as it is, even on another
  // piece of the same side.
  const int dr = cell.r - selected_->r, dc = cell.c - selected_->c;
  const bool inLine = dr == 0 || dc == 0;
  const int distance = std::abs(dr) + std::abs(dc);
  if (code == kEmpty) {
    if (inLine && distance == 1) return move(side, {*selected_, cell});
    return {};
  }
  // A jump: White only, onto a black piece two cells away over an empty cell.
  if (side != kWhite || code != hunt::kBlack || !inLine || distance != 2) return {};
  // One of dr and dc is 2 or -2 and the other 0, so halving them gives the cell between.
  if (board_.CellAt(selected_->r + dr / 2, selected_->c + dc / 2) != kEmpty) return {};
  return move(side, {*selected_, cell});
}

bool RavonelGame::computerTurn(Effects& effects) {
  const int side = sideToMove();
  const Choice choice = SearchMove(board_, side, searchDepth(), searchNoise());
  // Without a move the effects stay untouched.
  if (!choice.move) return false;
  effects = move(side, *choice.move);
  return true;
}

Effects RavonelGame::move(int side, const Move& m) {
  board_.play(m);
  selected_.reset();
  return finishMove(side);
}

}  // namespace ravonel
