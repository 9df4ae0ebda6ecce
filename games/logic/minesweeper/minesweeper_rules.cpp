/*
 * Sends new games and mouse events to the board of the chosen variant. Both boards exist side by
 * side on one random source, so the one out of play keeps its last state.
 */
#include "games/logic/minesweeper/minesweeper_rules.h"

#include <algorithm>

namespace minesweeper {

MinesweeperGame::MinesweeperGame(shell::RandomSource& random) : square_(random), hex_(random) {}

Effects MinesweeperGame::newGame() {
  if (variant_ == Variant::Square) return square_.NewSquareGame(side_, mines());
  return hex_.newGame(side_, mines());
}

// Boards copy the side in newGame, so a running game keeps its size.
void MinesweeperGame::setSide(int side) { side_ = std::clamp(side, kSmallestSide, kLargestSide); }

const Panel& MinesweeperGame::panel() const { return variant_ == Variant::Square ? square_.panel() : hex_.panel(); }

Effects MinesweeperGame::press(Button button, double x, double y) {
  return variant_ == Variant::Square ? square_.press(button, x, y) : hex_.press(button, x, y);
}

Effects MinesweeperGame::release(Button button, double x, double y) {
  return variant_ == Variant::Square ? square_.release(button, x, y, marks_) : hex_.release(button, x, y, marks_);
}

}  // namespace minesweeper
