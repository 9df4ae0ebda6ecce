#pragma once
// Ustrim positions for tests, drawn as text, and a player that eats a board to the end: a digit is an image of that kind ('0' kind 10),
// a letter a white field that held kind 1 ('a') to 10 ('j').
#include "games/tiles/ustrim/ustrim_rules.h"

#include <string>
#include <vector>

namespace ustrim::test {

inline Board BoardOf(const std::vector<std::string>& rows) {
  Board board;
  board.side = static_cast<int>(rows.size());
  for (int r = 0; r < board.side; ++r)
    for (int c = 0; c < board.side; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const auto i = static_cast<std::size_t>(r * board.side + c);
      board.white[i] = ch >= 'a';
      board.kinds[i] = static_cast<std::int16_t>(ch >= 'a' ? ch - 'a' + 1 : ch == '0' ? 10 : ch - '0');
    }
  return board;
}

// Four kinds of four, the 1 at (1, 0) eaten.
inline const std::vector<std::string> kOneEaten{"1234", "a341", "3412", "4123"};

// The click a player makes next: an image of the target beside a white field, else the cross.
inline int NextClick(const UstrimGame& game) {
  const Board& board = game.board();
  for (int cell = 0; cell < board.cellCount(); ++cell)
    if (!board.isWhite(cell) && board.kind(cell) == game.target() && board.touchesWhite(cell)) return cell;
  return game.crossed();
}

}  // namespace ustrim::test
