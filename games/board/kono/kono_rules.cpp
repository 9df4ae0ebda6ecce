/*
 * Plays a game from the user's clicks and the computer's search. A user's move takes two clicks,
 * one on a piece and one on its target. The computer's takes two calls of computerTurn: the first
 * searches and selects the piece, the second plays the stored move.
 */
#include "games/board/kono/kono_rules.h"

#include "shell/core/hunt_moves.h"
#include "games/board/kono/kono_search.h"

namespace kono {

KonoGame::KonoGame(shell::RandomSource& random) : BoardGame(random, kDrawLimit) { layOut(); }

void KonoGame::layOut() {
  board_ = StartBoard();
  selected_ = -1;
  pending_.reset();
}

std::optional<Cell> KonoGame::selectedCell() const {
  if (selected_ < 0) return std::nullopt;
  return board_.pieces[sideToMove()][selected_];
}

Effects KonoGame::userClick(int box) {
  const Cell cell{box / kSize, box % kSize};
  if (board_.CellAt(cell.r, cell.c) == hunt::kOffBoard) return {};
  const int side = sideToMove();
  // A cell without a piece of the side to move leaves selected_ at -1.
  if (selected_ < 0) {
    selected_ = board_.pieceAt(side, cell);
    return {};
  }
  const Cell from = board_.pieces[side][selected_];
  if (cell == from) {
    selected_ = -1;
    return {};
  }
  // Clicking another piece of one's own is no legal move and keeps the selection; the first piece
  // must be clicked again to release it.
  const Move m{selected_, cell.r - from.r, cell.c - from.c};
  if ((m.dr != 0 && m.dc != 0) || !hunt::IsLegal(board_, side, m)) return {};
  return move(side, m);
}

bool KonoGame::computerTurn(Effects& effects) {
  const int side = sideToMove();
  // The stored move is played only if the layout, the turn and the selection are unchanged and it
  // is still legal; otherwise a new search is made.
  if (pending_ && pending_->layout == layoutSerial() && pending_->turn == moveCount() + passes() &&
      selected_ == pending_->move.piece && hunt::IsLegal(board_, side, pending_->move)) {
    // Copied because move takes a reference and resets pending_.
    const Move m = pending_->move;
    effects = move(side, m);
    return true;
  }
  pending_.reset();
  const Choice choice = kono::SearchMove(board_, side, level(), searchNoise());
  if (!choice.move) return false;
  pending_ = Pending{*choice.move, layoutSerial(), moveCount() + passes()};
  selected_ = choice.move->piece;
  return true;
}

Effects KonoGame::move(int side, const Move& m) {
  board_.play(side, m);
  selected_ = -1;
  pending_.reset();
  return finishMove(side);
}

}  // namespace kono
