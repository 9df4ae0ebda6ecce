/*
 * Remembers where a drag began and turns its drop on an empty cell into a paid move. A drag passes
 * through dragEnter, which fixes the source, and then drop, which hands the source back before it
 * looks at the target, so a drop that moves nothing still ends the drag.
 */
#include "games/tiles/quillan/quillan_rules.h"

#include <utility>

namespace quillan {

QuillanGame::QuillanGame(shell::RandomSource& random)
    : PurseGame({.purses = kPurses, .defaultOption = kDefaultOption, .emptyCells = true, .firstValue = 0,
                 .emptyValue = 0},
                random) {}

Effects QuillanGame::newGame() {
  source_.reset();
  return dealBoard();
}

bool QuillanGame::draggable(int cell) const {
  return playing() && cell >= 0 && cell < tiles::kPurseCells && !empty(cell);
}

void QuillanGame::dragEnter(int cell) {
  if (!source_ && draggable(cell)) source_ = cell;
}

Effects QuillanGame::drop(int cell) {
  if (!playing() || !source_ || cell < 0 || cell >= tiles::kPurseCells) return {};
  const int from = *source_;
  source_.reset();
  if (!empty(cell)) {
    // Onto an image, a white cell or back onto itself: nothing moves and nothing is paid.
    checkAfterMove();
    return {};
  }
  // Read before the swap below, which carries the flag over to the target; read later, a white
  // cell's move would be charged as an image's.
  const bool white = removed_[from];
  board_[cell] = board_[from];
  board_[from] = 0;
  std::swap(removed_[cell], removed_[from]);
  spend(white ? kWhiteMoveCost : kImageMoveCost);
  checkAfterMove();
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

void QuillanGame::setPosition(const PurseBoard& board, const CellFlags& removed, int purse) {
  PurseGame::setPosition(board, removed, purse);
  source_.reset();
}

}  // namespace quillan
