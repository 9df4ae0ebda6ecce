/*
 * Sets up the position, lists steps through RowColumnSteps and tests for three in line by
 * arithmetic on the piece positions.
 */
#include "games/lineup/vormund/vormund_board.h"

namespace vormund {

Board StartBoard(shell::RandomSource& random) {
  const bool swapped = random.below(2) != 0;
  Board board;
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < kPieces; ++k) {
      const int player = swapped ? 1 - i : i;
      // For i = 0 this gives (0, 0), (3, 1), (0, 2), (3, 3); i = 1 takes the other row in each
      // column.
      const Spot at{3 * ((k + i) % 2), k};
      board.pieces[player][k] = at;
      board.cells[at.a][at.b] = static_cast<std::int8_t>(player);
    }
  return board;
}

std::vector<StepMove> LegalMoves(const Board& board, int side) { return lineup::RowColumnSteps(board, side); }

bool HasLine(const Board& board, int side) {
  const auto& pieces = board.pieces[side];
  int rows = 0, columns = 0;
  for (const Spot& p : pieces) {
    rows += p.a;
    columns += p.b;
  }
  for (int left = 0; left < kPieces; ++left) {
    // Leaves one piece out: for (0, 1), (1, 1), (2, 1) without (3, 3) the sums are 3 and 3, so the
    // middle is (1, 1).
    const int r = rows - pieces[left].a, c = columns - pieces[left].b;
    // A remainder means no field is the average; dividing anyway would round to a false one.
    if (r % 3 != 0 || c % 3 != 0) continue;
    const Spot average{r / 3, c / 3};
    for (int k = 0; k < kPieces; ++k)
      if (k != left && pieces[k] == average) return true;
  }
  return false;
}

bool HasWon(const Board& board, int mover) { return HasLine(board, mover); }

}  // namespace vormund
