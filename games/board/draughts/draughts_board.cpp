/*
 * Plays a path on a board and writes its stored values back, treating the odd places before the
 * last triple as jumped cells.
 */
#include "games/board/draughts/draughts_board.h"

namespace draughts {

bool Jumped(const Path& path, Cell cell) {
  for (std::size_t t = 1; t + 1 < path.size(); t += 2)
    if (path[t].cell() == cell) return true;
  return false;
}

int Board::sign(int row, int col) const {
  if (!inside(row, col)) return -9;
  const Code code = at(row, col);
  return code == 0 ? 0 : (code < 0 ? -1 : 1);
}

void PlayPath(Board& board, const Path& path, Code finalCode) {
  if (path.size() < 2) return;
  board.set(path.front().cell(), 0);
  for (std::size_t t = 1; t + 1 < path.size(); t += 2) board.set(path[t].cell(), 0);
  // Written last, so that a capture ending on its starting cell leaves the piece there.
  board.set(path.back().cell(), finalCode);
}

void TakeBack(Board& board, const Path& path) {
  for (const Triple& t : path) board.set(t.cell(), t.value);
}

}  // namespace draughts
