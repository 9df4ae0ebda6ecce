#pragma once
// Reversi boards for the tests, drawn as eight rows of eight characters ('.' empty, 'B' Black,
// 'W' White, row 1 first), and the exact result of a position found by trying every line.
#include "games/lineup/reversi/reversi_board.h"

#include <algorithm>
#include <string>

namespace reversi_test {

inline reversi::ReversiBoard BoardOf(const std::string& rows) {
  reversi::ReversiBoard board;
  int square = 0;
  for (char c : rows) {
    if (c != '.' && c != 'B' && c != 'W') continue;
    const reversi::Square at = reversi::SquareOfNumber(square + 1);
    board.Set(at.column, at.row, c == 'B' ? reversi::kBlack : c == 'W' ? reversi::kWhite : reversi::kEmpty);
    ++square;
  }
  return board;
}

inline std::string RowsOf(const reversi::ReversiBoard& board) {
  std::string rows;
  for (int row = 1; row <= reversi::kSide; ++row) {
    for (int column = 1; column <= reversi::kSide; ++column) {
      const int disc = board.At(column, row);
      rows += disc == reversi::kBlack ? 'B' : disc == reversi::kWhite ? 'W' : '.';
    }
    if (row < reversi::kSide) rows += ' ';
  }
  return rows;
}

// The disc difference for `side` at the end of the game, both sides playing their best, a side
// without a move passing.
inline int BruteForceResult(const reversi::ReversiBoard& board, int side, bool passed = false) {
  const reversi::MoveList moves = board.ListMoves(side);
  if (moves.count == 0) {
    if (passed) {
      const int difference = board.Count(side) - board.Count(reversi::Opponent(side));
      return difference;
    }
    return -BruteForceResult(board, reversi::Opponent(side), true);
  }
  int best = -1000;
  for (const reversi::Square& move : moves) {
    reversi::ReversiBoard next = board;
    next.ApplyReversiMove(side, move.column, move.row);
    best = std::max(best, -BruteForceResult(next, reversi::Opponent(side)));
  }
  return best;
}

}  // namespace reversi_test
