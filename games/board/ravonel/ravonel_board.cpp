/*
 * Keeps the Ravonel position, lists its moves and judges wins. LegalMoves and HasWon look at
 * neighbours through CellAt, so they need no edge tests of their own, while play and undo index
 * the cells directly and rely on moves that stay on the board.
 */
#include "games/board/ravonel/ravonel_board.h"

namespace ravonel {
namespace {

constexpr int kEmpty = -1, kOff = -2;
constexpr int kWhite = 0, kBlack = 1;
constexpr Cell kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // up, down, left, right

}  // namespace

int Board::CellAt(int r, int c) const {
  // The code for off the board differs from empty and from both colours, so a neighbour past the
  // edge never passes for a free cell or a target.
  if (r < 0 || c < 0 || r >= kRows || c >= kColumns) return kOff;
  return cells[r][c];
}

int Board::count(int side) const {
  int n = 0;
  for (const auto& row : cells)
    for (std::int8_t v : row) n += v == side ? 1 : 0;
  return n;
}

// The answer is the only record of a taken piece, so undo needs it to put the piece back.
int Board::play(const Move& move) {
  const int overwritten = cells[move.to.r][move.to.c];
  cells[move.to.r][move.to.c] = cells[move.from.r][move.from.c];
  cells[move.from.r][move.from.c] = kEmpty;
  return overwritten;
}

void Board::undo(const Move& move, int overwritten) {
  cells[move.from.r][move.from.c] = cells[move.to.r][move.to.c];
  cells[move.to.r][move.to.c] = static_cast<std::int8_t>(overwritten);
}

Board StartBoard() {
  Board board;
  for (int r = 0; r < kRows; ++r) board.cells[r].fill(r < 2 ? kBlack : kEmpty);
  board.cells[4][1] = board.cells[4][2] = kWhite;
  return board;
}

std::vector<Move> LegalMoves(const Board& board, int side) {
  std::vector<Move> moves;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (board.cells[r][c] != side) continue;
      for (const Cell d : kDirections) {
        // This test serves the step and the jump alike. White on (3, 1) with (2, 1) empty and
        // Black on (1, 1) gets both moves; with (2, 1) taken it gets neither.
        if (board.CellAt(r + d.r, c + d.c) != kEmpty) continue;
        moves.push_back({{r, c}, {r + d.r, c + d.c}});
        if (side == kWhite && board.CellAt(r + 2 * d.r, c + 2 * d.c) == kBlack)
          moves.push_back({{r, c}, {r + 2 * d.r, c + 2 * d.c}});
      }
    }
  return moves;
}

bool HasWon(const Board& board, int side) {
  if (side == kWhite) return board.count(kBlack) <= 2;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      if (board.cells[r][c] != kWhite) continue;
      // An empty neighbour is all that needs checking, since a jump needs one as well.
      for (const Cell d : kDirections)
        if (board.CellAt(r + d.r, c + d.c) == kEmpty) return false;
    }
  return true;
}

}  // namespace ravonel
