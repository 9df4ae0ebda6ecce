/*
 * Adds a drawn direction and action to the shared helper board. A click on an image shifts it one
 * step and lets collectAfterMove look for groups; direction and action change only with a new
 * game, Continue or the arrow, or through their setters.
 */
#include "games/tiles/kinnoa/kinnoa_rules.h"

#include <utility>

namespace kinnoa {

int WrapTarget(int cell, Direction d) {
  const int row = cell / kSide, column = cell % kSide;
  switch (d) {
    case Direction::Down: return ((row + 1) % kSide) * kSide + column;
    case Direction::Up: return ((row + kSide - 1) % kSide) * kSide + column;
    // Adding kSide - 1 steps back without a negative remainder: from column 0, (0 + 9) % 10 gives
    // column 9 of the same row.
    case Direction::Left: return row * kSide + (column + kSide - 1) % kSide;
    case Direction::Right: return row * kSide + (column + 1) % kSide;
  }
  return cell;
}

KinnoaGame::KinnoaGame(shell::RandomSource& random)
    : HelperBoardGame({kCollectOptions, kDefaultOption, 1}, random) {}

void KinnoaGame::drawDirection() { direction_ = static_cast<Direction>(random().below(kDirections)); }
void KinnoaGame::drawAction() { action_ = static_cast<Action>(random().below(2)); }

Effects KinnoaGame::newGame() {
  drawDirection();
  drawAction();
  return HelperBoardGame::newGame();
}

Effects KinnoaGame::pressContinue() {
  if (!continueShown() || busy()) return {};
  drawDirection();
  drawAction();
  return HelperBoardGame::pressContinue();
}

Effects KinnoaGame::pressArrow() {
  if (continueShown()) return {shell::BeepEffect()};
  if (busy()) return {};
  addNewValuesNext();
  drawDirection();
  drawAction();
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

Effects KinnoaGame::click(int cell) {
  if (continueShown() || busy() || cell < 0 || cell >= kCells) return {};
  // The armed helper comes before the empty-cell test, so it is also handed clicks on empty cells.
  if (armedHelper() != Helper::None) return useArmedHelper(cell);
  if (board_[cell] == kEmpty) return {};
  const int target = WrapTarget(cell, direction_);
  if (action_ == Action::Move && board_[target] != kEmpty) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  // With an empty target the swap is a plain move: the clicked cell takes over the empty value.
  std::swap(board_[cell], board_[target]);
  collectAfterMove(AfterPass::Rest);
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

}  // namespace kinnoa
