/*
 * Keeps each position in two forms, a grid of side codes and a list of piece squares. play changes
 * both together; LegalMoves and HasWon find pieces in the list and look up neighbours in the grid,
 * so the two must always agree.
 */
#include "games/board/kestrin/kestrin_board.h"

namespace kestrin {
namespace {

constexpr int kEmpty = -1;
constexpr int kOff = -2;

}  // namespace

int Board::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= kSize || y >= kSize) return kOff;
  return cells[x][y];
}

// Legality isn't checked. Playing a piece back to its old square undoes a move, since nothing is
// ever captured.
void Board::play(const Move& move) {
  Square& from = pieces[move.piece];
  cells[from.x][from.y] = kEmpty;
  from = move.to;
  cells[from.x][from.y] = static_cast<std::int8_t>(SideOf(move.piece));
}

Board StartBoard() {
  Board board;
  for (auto& column : board.cells) column.fill(kEmpty);
  board.pieces = {Square{3, 0}, Square{0, 7}, Square{2, 7}, Square{4, 7}, Square{6, 7}};
  for (int k = 0; k < kPieces; ++k) board.cells[board.pieces[k].x][board.pieces[k].y] = static_cast<std::int8_t>(Board::SideOf(k));
  return board;
}

std::vector<Move> LegalMoves(const Board& board, int side) {
  std::vector<Move> moves;
  const int first = side == 0 ? 0 : 1, last = side == 0 ? 0 : kPieces - 1;
  for (int k = first; k <= last; ++k) {
    const Square at = board.pieces[k];
    for (int dx : {-1, 1})
      for (int dy : {-1, 1}) {
        if (side == 1 && dy == 1) continue;
        if (board.CellAt(at.x + dx, at.y + dy) == kEmpty) moves.push_back({k, {at.x + dx, at.y + dy}});
      }
  }
  return moves;
}

// A black piece level with White counts as passed: White on row 5 wins once no black piece is on
// row 6 or 7.
bool HasWon(const Board& board, int side) {
  const Square white = board.pieces[0];
  if (side == 0) {
    for (int k = 1; k < kPieces; ++k)
      if (board.pieces[k].y > white.y) return false;
    return true;
  }
  // Squares off the board count as blocked, so White in the corner (7, 0) loses as soon as (6, 1)
  // is taken.
  for (int dx : {-1, 1})
    for (int dy : {-1, 1})
      if (board.CellAt(white.x + dx, white.y + dy) == kEmpty) return false;
  return true;
}

}  // namespace kestrin
