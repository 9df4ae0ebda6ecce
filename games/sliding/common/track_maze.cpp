/*
 * Lays a maze over a square grid and answers which cells touch and which are connected. generate()
 * first fills the neighbour table, then carves from cell 0 with an explicit stack, going back to
 * earlier cells when the current one has no uncarved neighbour. Both tables are flat arrays of
 * count x count entries, so mazeSize_ has to be set before they are sized or indexed.
 */
#include "games/sliding/common/track_maze.h"

namespace sliding {

// Stores the pair both ways, so a lookup works in either order: with 9 cells, 1 and 4 set entries
// 13 and 37.
void TrackMaze::set(std::vector<std::uint8_t>& table, int a, int b) {
  const auto count = static_cast<std::size_t>(cellCount());
  table[static_cast<std::size_t>(a) * count + static_cast<std::size_t>(b)] = 1;
  table[static_cast<std::size_t>(b) * count + static_cast<std::size_t>(a)] = 1;
}

bool TrackMaze::joined(int a, int b) const {
  // A cell beyond the edge counts as not joined; without this test the flat index could land in
  // another row of the table.
  if (a < 0 || b < 0 || a >= cellCount() || b >= cellCount()) return false;
  return flag(passageTable_, a, b);
}

int TrackMaze::collectCandidates(int cell, const std::vector<std::uint8_t>& carved, int (&candidates)[4]) const {
  int count = 0;
  for (int other = 0; other < cellCount() && count < 4; ++other)
    if (neighbours(cell, other) && carved[static_cast<std::size_t>(other)] == 0) candidates[count++] = other;
  return count;
}

void TrackMaze::generate(int size, shell::RandomSource& random) {
  mazeSize_ = size;
  const int count = cellCount();
  const auto square = static_cast<std::size_t>(count) * static_cast<std::size_t>(count);
  neighbourTable_.assign(square, 0);
  passageTable_.assign(square, 0);
  passages_.clear();
  exitColumn_ = random.below(size);
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      const int cell = row * size + col;
      if (row > 0) set(neighbourTable_, cell, cell - size);
      if (col > 0) set(neighbourTable_, cell, cell - 1);
      if (col < size - 1) set(neighbourTable_, cell, cell + 1);
      if (row < size - 1) set(neighbourTable_, cell, cell + size);
    }
  std::vector<std::uint8_t> carved(static_cast<std::size_t>(count), 0);
  std::vector<int> carveStack;
  carveStack.reserve(static_cast<std::size_t>(count));
  carved[0] = 1;
  carveStack.push_back(0);
  int candidates[4] = {0, 0, 0, 0};
  // Every cell is pushed once, so the stack never holds more than the cells.
  while (!carveStack.empty() && static_cast<int>(carveStack.size()) < count) {
    int found = collectCandidates(carveStack.back(), carved, candidates);
    // Backtracks to the nearest cell on the stack that still has an uncarved neighbour. Popping
    // the last cell leaves found at 0, which ends the carving below.
    while (found == 0 && !carveStack.empty()) {
      carveStack.pop_back();
      if (!carveStack.empty()) found = collectCandidates(carveStack.back(), carved, candidates);
    }
    if (found == 0) break;
    const int from = carveStack.back();
    const int to = candidates[random.below(found)];
    carveStack.push_back(to);
    set(passageTable_, from, to);
    carved[static_cast<std::size_t>(to)] = 1;
    passages_.emplace_back(from, to);
  }
  startColumn_ = random.below(size);
}

}  // namespace sliding
