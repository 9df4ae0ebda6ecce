#pragma once
// Tavrolin boards written as rows from the top: 'B' an attacker, 'W' a defender, 'K' the
// king, '.' empty; the board's size is the number of rows.
#include <string>
#include <vector>

#include "games/board/tavrolin/tavrolin_board.h"

namespace tavrolin_test {

inline tavrolin::Board Rows(const std::vector<std::string>& rows) {
  tavrolin::Board board;
  board.n = static_cast<int>(rows.size());
  for (int y = 0; y < board.n; ++y)
    for (int x = 0; x < board.n; ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const int code = c == 'B' ? tavrolin::kAttacker : c == 'W' ? tavrolin::kDefender : c == 'K' ? tavrolin::kKing
                                                                                                   : tavrolin::kEmpty;
      board.set(x, y, code);
      if (code == tavrolin::kKing) board.king = {x, y};
    }
  return board;
}

// The rows of a board, for readable failures.
inline std::vector<std::string> Picture(const tavrolin::Board& board) {
  std::vector<std::string> rows;
  for (int y = 0; y < board.n; ++y) {
    std::string row;
    for (int x = 0; x < board.n; ++x) row += ".BWK"[board.CellAt(x, y) + 1];
    rows.push_back(row);
  }
  return rows;
}

}  // namespace tavrolin_test
