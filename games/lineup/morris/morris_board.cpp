/*
 * Lists a side's moves and judges, after each one, whether the mover has won.
 */
#include "games/lineup/morris/morris_board.h"

namespace morris {
namespace {

bool HasFullLine(const Board& board, int side) {
  for (int i = 0; i < kBoardSize; ++i) {
    bool column = true, row = true;
    for (int j = 0; j < kBoardSize; ++j) {
      column = column && board.CellAt(i, j) == side;
      row = row && board.CellAt(j, i) == side;
    }
    if (column || row) return true;
  }
  return false;
}

// One piece off the board is enough to make this false, since that side can still place it.
bool IsBlocked(const Board& board, int side) {
  for (const Spot& piece : board.pieces[side])
    if (!piece.onBoard() || board.hasFreeNeighbour(piece)) return false;
  return true;
}

}  // namespace

std::vector<StepMove> LegalMoves(const Board& board, int side) {
  const int unplaced = board.pieceToPlace(side);
  if (unplaced < 0) return lineup::RowColumnSteps(board, side);
  std::vector<StepMove> moves;
  // The deltas count from (-1, -1), where an unplaced piece stands, so a placement on the centre
  // is stored as (2, 2).
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (board.CellAt(x, y) == hunt::kEmpty) moves.push_back({unplaced, x + 1, y + 1});
  return moves;
}

bool HasWon(const Board& board, int mover) { return HasFullLine(board, mover) || IsBlocked(board, 1 - mover); }

}  // namespace morris
