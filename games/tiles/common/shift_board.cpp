/*
 * Finds free cells for a deal and builds the effects that announce a solved board.
 */
#include "games/tiles/common/shift_board.h"

#include <string>

namespace tiles {

int FirstFreeFrom(int start, int count, const std::function<bool(int cell)>& taken) {
  if (count < 1) return -1;
  // The double remainder brings a negative start into range: -3 of 10 gives -3, then 7.
  int cell = ((start % count) + count) % count;
  for (int step = 0; step < count; ++step, cell = (cell + 1) % count)
    if (!taken(cell)) return cell;
  return -1;
}

shell::Effects SolvedInMoves(int moves) {
  return {shell::CaptionEffect("M " + std::to_string(moves) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace tiles
