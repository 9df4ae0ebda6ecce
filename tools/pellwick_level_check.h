#pragma once
// What makes a Pellwick level text fit to ship, used by the level maker before it writes a
// level and by the levels' test on every level of the table. LevelFault names the first fault
// found, or gives an empty text.
#include <string>

#include "games/levels/pellwick/pellwick_rules.h"

namespace pellwick_check {

// Level 15 as it was first given: ten cells short, the missing cells read as "A". Its pieces
// lie so that no way solves it; the shipped level 15 lays the same pieces out afresh.
inline std::string FifteenAsGiven() {
  std::string text = std::string("                        #******") + " CCKAAECCDDHJLLLMML*JNN";
  text.resize(pellwick::kSide * pellwick::kSide, 'A');
  return text;
}

inline std::string LevelFault(const std::string& level) {
  using namespace pellwick;
  if (level.size() != static_cast<std::size_t>(kSide * kSide))
    return "a text of " + std::to_string(level.size()) + " characters";
  if (level.find('\0') != std::string::npos) return "a character outside the alphabet";
  const std::string alphabet = kAlphabet;
  bool letter = false;
  for (std::size_t j = 0; j < level.size(); ++j) {
    if (alphabet.find(level[j]) == std::string::npos) return std::string("the character \"") + level[j] + "\" outside the alphabet";
    letter |= CodeOf(level[j]) <= kLetterCount;
    // Pieces rest under gravity: nothing stands above an empty cell.
    const std::size_t below = j + kSide;
    if (level[j] != ' ' && below < level.size() && level[below] == ' ')
      return "a piece above an empty cell at row " + std::to_string(j / kSide + 1) + ", column " + std::to_string(j % kSide + 1);
  }
  return letter ? "" : "no letter to collect";
}

}  // namespace pellwick_check
