/*
 * Runs the sliding moves on top of PurseGame, which holds the board, the removed flags and the
 * purse. black_ adds one flag per cell, and at most one is set, on an empty cell. A press either
 * moves that flag or swaps two cells, pays for it and then lets checkAfterMove() judge the board.
 */
#include "games/tiles/mirrat/mirrat_rules.h"

#include <algorithm>
#include <utility>

namespace mirrat {

using tiles::kPurseSide;

MirratGame::MirratGame(shell::RandomSource& random)
    : PurseGame({.purses = kPurses, .defaultOption = kDefaultOption, .emptyCells = true, .firstValue = 0,
                 .emptyValue = 0},
                random) {}

Effects MirratGame::newGame() {
  Effects effects = dealBoard();
  black_.fill(false);
  // The d-th empty cell in board order becomes the black field.
  int d = random().below(k()) + 1;
  for (int cell = 0; cell < tiles::kPurseCells; ++cell)
    if (empty(cell) && --d == 0) {
      black_[cell] = true;
      break;
    }
  return effects;
}

int MirratGame::blackField() const {
  const auto at = std::find(black_.begin(), black_.end(), true);
  return at == black_.end() ? -1 : static_cast<int>(at - black_.begin());
}

Effects MirratGame::press(int cell) {
  if (!playing() || cell < 0 || cell >= tiles::kPurseCells) return {};
  Effects effects;
  if (empty(cell) && !black_[cell]) {
    black_.fill(false);
    black_[cell] = true;
    spend(1);
  } else {
    const int row = cell / kPurseSide, column = cell % kPurseSide;
    // Neighbours beyond an edge become -1, so a slide cannot wrap to the next row.
    const int around[] = {column < kPurseSide - 1 ? cell + 1 : -1, column > 0 ? cell - 1 : -1,
                          row > 0 ? cell - kPurseSide : -1, row < kPurseSide - 1 ? cell + kPurseSide : -1};
    for (int n : around) {
      if (n < 0 || !empty(n) || !black_[n]) continue;
      // Image, removed flag and black flag move together, or a white cell would lose its state in
      // sliding. A press on the black field itself finds no black neighbour and costs nothing.
      std::swap(board_[cell], board_[n]);
      std::swap(removed_[cell], removed_[n]);
      std::swap(black_[cell], black_[n]);
      spend(1);
      effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
      break;
    }
  }
  checkAfterMove();
  return effects;
}

void MirratGame::setPosition(const PurseBoard& board, const CellFlags& removed, int blackField, int purse) {
  // The base goes first, since empty() below has to judge the new board.
  PurseGame::setPosition(board, removed, purse);
  black_.fill(false);
  if (blackField >= 0 && blackField < tiles::kPurseCells && empty(blackField)) black_[blackField] = true;
}

}  // namespace mirrat
