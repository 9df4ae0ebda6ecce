#pragma once
// Dalvern boards laid by hand for the rules' and the window's tests: the arrows by cell, every
// other cell a covered card, the cards grouped in index order (the first two, or three, cards
// one image, the next ones the next image).
#include "games/tiles/dalvern/dalvern_rules.h"

#include <map>

namespace dalvern::test {

using Arrows = std::map<int, std::int16_t>;
// Row 9 all arrows: two of each one-way arrow, then the two-way arrows for the row and the column.
inline const Arrows kRowNine{{90, kArrowLeft}, {91, kArrowRight}, {92, kArrowUp},   {93, kArrowDown},
                             {94, kArrowLeft}, {95, kArrowRight}, {96, kArrowUp},   {97, kArrowDown},
                             {98, kRowReveal}, {99, kColumnReveal}};

inline Board Laid(const Arrows& arrows, int groupSize = 2) {
  Board board;
  int card = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    board.labels[cell] = static_cast<std::int16_t>(cell);
    if (auto it = arrows.find(cell); it != arrows.end()) {
      board.values[cell] = it->second;
      board.open[cell] = 1;
    } else {
      board.values[cell] = static_cast<std::int16_t>(card++ / groupSize);
      board.open[cell] = 0;
    }
  }
  return board;
}

}  // namespace dalvern::test
