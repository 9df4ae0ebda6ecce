#pragma once
// A brute-force solution counter for the Sudoku tests, written apart from the game's solver so
// that the two can prove each other: it reads shown digits, rescans the peers of every cell at
// each step and guesses on the empty cell with the fewest candidates.
#include <array>
#include <optional>

#include "games/logic/sudoku/sudoku_board.h"

namespace sudoku_test {

using sudoku::Board;

inline std::array<int, 81> Digits(const Board& board) {
  std::array<int, 81> digits{};
  for (int i = 0; i < 81; ++i) digits[i] = sudoku::ShownDigit(board[i]);
  return digits;
}

inline bool Sees(int a, int b) {
  return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

// The 20 cells that share a row, a column or a box with each cell.
inline const std::array<std::array<int, 20>, 81>& PeerTable() {
  static const auto table = [] {
    std::array<std::array<int, 20>, 81> peers{};
    for (int cell = 0; cell < 81; ++cell) {
      int n = 0;
      for (int other = 0; other < 81; ++other) {
        if (Sees(cell, other)) peers[cell][n++] = other;
      }
    }
    return peers;
  }();
  return table;
}

// The digits (as bits 1 to 9) shown by the cell's peers.
inline int PeerDigits(const std::array<int, 81>& digits, int cell) {
  int used = 0;
  for (int other : PeerTable()[cell]) used |= 1 << digits[other];
  return used;
}

inline bool CanHold(const std::array<int, 81>& digits, int cell, int digit) {
  return (PeerDigits(digits, cell) & (1 << digit)) == 0;
}

// Counts up to limit; first keeps the first solution found.
inline int CountFrom(std::array<int, 81>& digits, int limit, std::optional<std::array<int, 81>>& first) {
  int best = -1;
  int bestCount = 10;
  int bestUsed = 0;
  for (int cell = 0; cell < 81; ++cell) {
    if (digits[cell] != 0) continue;
    const int used = PeerDigits(digits, cell);
    int count = 0;
    for (int d = 1; d <= 9; ++d) count += (used >> d) & 1 ? 0 : 1;
    if (count < bestCount) {
      best = cell;
      bestCount = count;
      bestUsed = used;
    }
  }
  if (best < 0) {
    if (!first) first = digits;
    return 1;
  }
  int found = 0;
  for (int d = 1; d <= 9 && found < limit; ++d) {
    if ((bestUsed >> d) & 1) continue;
    digits[best] = d;
    found += CountFrom(digits, limit - found, first);
    digits[best] = 0;
  }
  return found;
}

// 0 as well when a shown digit already clashes with another.
inline int CountSolutions(const Board& board, int limit = 2) {
  std::array<int, 81> digits = Digits(board);
  for (int cell = 0; cell < 81; ++cell) {
    if (digits[cell] != 0 && !CanHold(digits, cell, digits[cell])) return 0;
  }
  std::optional<std::array<int, 81>> first;
  return CountFrom(digits, limit, first);
}

inline std::optional<Board> FirstSolution(const Board& board) {
  std::array<int, 81> digits = Digits(board);
  std::optional<std::array<int, 81>> first;
  CountFrom(digits, 1, first);
  return first;
}

inline bool FullAndValid(const Board& board) {
  const std::array<int, 81> digits = Digits(board);
  for (int cell = 0; cell < 81; ++cell) {
    if (digits[cell] == 0 || !CanHold(digits, cell, digits[cell])) return false;
  }
  return true;
}

inline Board BoardOf(std::string_view text) {
  Board board{};
  for (int i = 0; i < 81; ++i) board[i] = text[i] == '0' ? 0 : text[i] - '0' + 10;
  return board;
}

inline int Givens(const Board& board) {
  int givens = 0;
  for (int code : board) givens += sudoku::ShownDigit(code) != 0 ? 1 : 0;
  return givens;
}

}  // namespace sudoku_test
