/*
 * Prices and carries out ring turns; PurseGame keeps the board and the purse and checks the
 * result.
 */
#include "games/tiles/namsel/namsel_rules.h"

namespace namsel {

using tiles::kPurseSide;

// Skill counts from 0, so Hard round a white centre costs 1 + 2 + 1 = 4$.
int TurnCost(Skill skill, bool whiteCentre) {
  return kTurnCost + (whiteCentre ? static_cast<int>(skill) + 1 : 0);
}

bool InnerCell(int cell) {
  const int row = cell / kPurseSide, column = cell % kPurseSide;
  return cell >= 0 && cell < tiles::kPurseCells && row > 0 && row < kPurseSide - 1 && column > 0 &&
         column < kPurseSide - 1;
}

// The offsets assume ten cells to a row: centre 11 gives 0, 1, 2, 12, 22, 21, 20, 10.
std::array<int, 8> RingCells(int centre) {
  const int i = centre;
  return {i - 11, i - 10, i - 9, i + 1, i + 11, i + 10, i + 9, i - 1};
}

NamselGame::NamselGame(shell::RandomSource& random)
    : PurseGame({.purses = kPurses, .defaultOption = kDefaultOption, .emptyCells = false, .firstValue = 1,
                 .emptyValue = 0},
                random) {}

Effects NamselGame::press(int cell, PressButton button) {
  if (!playing()) return {};
  if (!InnerCell(cell) || purse() <= 0) return {shell::BeepEffect()};
  Effects effects;
  // Another button turns nothing and costs nothing.
  if (button != PressButton::Other) {
    turnRing(RingCells(cell), button == PressButton::Right);
    spend(TurnCost(skill_, removed_[static_cast<std::size_t>(cell)]));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  }
  checkAfterMove();
  return effects;
}

}  // namespace namsel
