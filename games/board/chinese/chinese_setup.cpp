/*
 * Fills the six rows with their defaults and applies the panel's changes to them. A type or colour
 * outside a row's choices is ignored, and colours are only ever swapped, so all six stay in use.
 */
#include "games/board/chinese/chinese_setup.h"

#include <algorithm>

namespace chinese {

SetupChoices::SetupChoices() {
  static constexpr std::array<const char*, kSetupRows> kNames{"You", "Oppo", "PC", "Comp", "AI", "CPU"};
  for (int i = 0; i < kSetupRows; ++i) rows_[std::size_t(i)] = {kNames[std::size_t(i)], i > 0, i};
}

std::vector<bool> SetupChoices::TypeChoices(int row) {
  if (row == 1) return {false};
  if (row == 2) return {false, true};
  return {true};
}

void SetupChoices::setComputer(int row, bool computer) {
  const std::vector<bool> choices = TypeChoices(row);
  if (std::find(choices.begin(), choices.end(), computer) != choices.end())
    rows_[std::size_t(row - 1)].computer = computer;
}

void SetupChoices::chooseColour(int row, int colour) {
  if (colour < 0 || colour >= kColours) return;
  PlayerRow& chosen = rows_[std::size_t(row - 1)];
  // The chosen row keeps its old colour until the loop is done: when row 1 (0) takes 3, row 4 gets
  // the 0.
  for (PlayerRow& other : rows_)
    if (&other != &chosen && other.colour == colour) other.colour = chosen.colour;
  chosen.colour = colour;
}

std::vector<PlayerRow> SetupChoices::players() const {
  const int n = std::clamp(playerCount_, 0, kSetupRows);
  return {rows_.begin(), rows_.begin() + n};
}

}  // namespace chinese
