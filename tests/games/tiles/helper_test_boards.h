#pragma once
// Small boards for the helper games' tests (Trembik, Kinnoa): ten rows of ten characters, '.'
// empty and a digit 1..9 that kind of image; rows and columns left out are empty.
#include <algorithm>
#include <string>
#include <vector>

#include "games/tiles/common/helper_board_game.h"

namespace tiles::test {

inline HelperBoard HelperBoardOf(const std::vector<std::string>& rows) {
  HelperBoard board{};
  for (int r = 0; r < kHelperSide && r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kHelperSide && c < static_cast<int>(rows[r].size()); ++c)
      if (rows[r][c] != '.') board[r * kHelperSide + c] = static_cast<std::int16_t>(rows[r][c] - '0');
  return board;
}

inline int Images(const HelperBoard& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](std::int16_t v) { return v != kNoValue; }));
}

// A full board of kinds 1..3 in which no two neighbours are equal.
inline HelperBoard QuietFullBoard() {
  HelperBoard board{};
  for (int cell = 0; cell < kHelperCells; ++cell)
    board[cell] = static_cast<std::int16_t>(1 + (cell + cell / kHelperSide) % 3);
  return board;
}

inline shell::Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

// Drags from one cell to another and plays the move to its end, noting every effect.
template <class Game>
shell::Effects PlayDrag(Game& game, int from, int to) {
  game.startDrag(from);
  shell::Effects all = game.drop(to);
  while (game.busy()) {
    const shell::Effects e = game.step();
    all.insert(all.end(), e.begin(), e.end());
  }
  return all;
}

}  // namespace tiles::test
