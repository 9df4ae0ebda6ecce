/*
 * Fills the kUndealt cells from random starting points, probing forward past cells that are taken.
 */
#include "games/tiles/common/copies_deal.h"

#include <algorithm>

namespace tiles {

void DealCopies(std::span<std::int16_t> board, int k, std::int16_t first, int kinds, shell::RandomSource& random) {
  const int count = static_cast<int>(board.size());
  // This count ends the deal in time: on a board without a free cell the probe below would never
  // stop.
  auto free = std::count(board.begin(), board.end(), kUndealt);
  for (int pass = 0; pass < k; ++pass)
    for (int v = 0; v < kinds && free > 0; ++v, --free) {
      int cell = random.below(count);
      while (board[static_cast<std::size_t>(cell)] != kUndealt) cell = (cell + 1) % count;
      board[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(first + v);
    }
}

}  // namespace tiles
