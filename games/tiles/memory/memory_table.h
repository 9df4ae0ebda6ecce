#pragma once
// What the Memory game and its computer player share: the d x d table of cards (cell index
// d x row + column) with each card's image, whether its group is gone, whether it lies face
// down, and whether the computer remembers it; and the cards turned in the current attempt.
#include <array>
#include <cstdint>
#include <vector>

namespace memory {

inline constexpr int kMostCells = 100;
inline constexpr std::int16_t kNoCard = -1;

struct Card {
  std::int16_t value = kNoCard;  // the image, 0 and up
  bool removed = false;
  bool covered = true;
  bool known = false;  // remembered by the computer player
};

struct Table {
  int side = 6;
  int groupSize = 2;
  std::array<Card, kMostCells> cards{};
  std::vector<int> turned;  // the cells turned in this attempt, in the order turned

  int cells() const { return side * side; }
  int images() const { return cells() / groupSize; }
  bool holdsCard(int cell) const { return cards[cell].value != kNoCard; }
  // A card still in play: on the table and its group not yet removed.
  bool inPlay(int cell) const { return holdsCard(cell) && !cards[cell].removed; }
  // Every cell holds no card or a removed one.
  bool done() const {
    for (int cell = 0; cell < cells(); ++cell)
      if (inPlay(cell)) return false;
    return true;
  }
};

}  // namespace memory
