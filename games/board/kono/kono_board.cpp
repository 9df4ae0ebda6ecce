/*
 * Holds the position as a grid of side codes and a list of cells for each side, and makes, takes
 * back, lists and scores moves on it. play and undo keep both forms in step. A captured piece
 * stays in its list with row -1, so the indexes of the others never shift and undo can put it
 * back.
 */
#include "games/board/kono/kono_board.h"

namespace kono {
namespace {

constexpr int kEmpty = -1, kOff = -2;
// LegalMoves follows this order, so changing it changes the order in which moves are searched.
constexpr Cell kDirections[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};  // up, left, right, down

bool Centre(Cell cell) { return cell.r >= 1 && cell.r <= 2 && cell.c >= 1 && cell.c <= 2; }

}  // namespace

int Board::CellAt(int r, int c) const {
  if (r < 0 || c < 0 || r >= kSize || c >= kSize) return kOff;
  return cells[r][c];
}

int Board::count(int side) const {
  int n = 0;
  for (const Cell& p : pieces[side]) n += p.r >= 0 ? 1 : 0;
  return n;
}

// cell must be on the board: a default cell would match a captured piece.
int Board::pieceAt(int side, Cell cell) const {
  for (int k = 0; k < kPiecesPerSide; ++k)
    if (pieces[side][k] == cell) return k;
  return -1;
}

// The victim is looked up in the opponent's list after the mover's cell is updated, and its grid
// code is then simply overwritten.
int Board::play(int side, const Move& move) {
  Cell& at = pieces[side][move.piece];
  cells[at.r][at.c] = kEmpty;
  at = {at.r + move.dr, at.c + move.dc};
  const int taken = pieceAt(1 - side, at);
  if (taken >= 0) pieces[1 - side][taken] = {};
  cells[at.r][at.c] = static_cast<std::int8_t>(side);
  return taken;
}

// taken must be what play answered. The victim returns to the landing cell while at still names
// it; only then does the mover step back.
void Board::undo(int side, const Move& move, int taken) {
  Cell& at = pieces[side][move.piece];
  cells[at.r][at.c] = kEmpty;
  if (taken >= 0) {
    pieces[1 - side][taken] = at;
    cells[at.r][at.c] = static_cast<std::int8_t>(1 - side);
  }
  at = {at.r - move.dr, at.c - move.dc};
  cells[at.r][at.c] = static_cast<std::int8_t>(side);
}

Board StartBoard() {
  Board board;
  for (int k = 0; k < kPiecesPerSide; ++k) {
    // Piece 5 of White, for example, stands on row 2, column 1.
    board.pieces[0][k] = {k < 4 ? 3 : 2, k % 4};
    board.pieces[1][k] = {k < 4 ? 1 : 0, k % 4};
  }
  for (int side = 0; side < 2; ++side)
    for (const Cell& p : board.pieces[side]) board.cells[p.r][p.c] = static_cast<std::int8_t>(side);
  return board;
}

std::vector<Move> LegalMoves(const Board& board, int side) {
  std::vector<Move> moves;
  for (int k = 0; k < kPiecesPerSide; ++k) {
    const Cell at = board.pieces[side][k];
    if (at.r < 0) continue;
    for (const Cell d : kDirections) {
      const int next = board.CellAt(at.r + d.r, at.c + d.c);
      // With a white piece on (3, 0), another on (2, 0) and a black one on (1, 0), the first may
      // jump by (-2, 0). A neighbour off the board allows neither move.
      if (next == kEmpty)
        moves.push_back({k, d.r, d.c});
      else if (next == side && board.CellAt(at.r + 2 * d.r, at.c + 2 * d.c) == 1 - side)
        moves.push_back({k, 2 * d.r, 2 * d.c});
    }
  }
  return moves;
}

bool HasWon(const Board& board, int side) {
  const int other = 1 - side;
  // A lone piece could never take again, as a jump needs a neighbour of its own side.
  return board.count(other) < 2 || LegalMoves(board, other).empty();
}

// The start position balances to 0 before the noise, with two pieces of each side in the centre.
double Evaluate(const Board& board, int side, shell::RandomSource& noise) {
  double score = 0;
  for (int s = 0; s < 2; ++s) {
    const double sign = s == side ? 1 : -1;
    for (const Cell& p : board.pieces[s])
      if (p.r >= 0) score += sign * (Centre(p) ? 9 : 8);
  }
  return score + 4.0 * noise.rnd() - 2.0;
}

}  // namespace kono
