/*
 * Picks a field in one scan that keeps the best gain so far, then falls back on random tries when
 * no field gains anything. Only the board is read; the caller plays the choice.
 */
#include "games/lineup/jeskel/jeskel_player.h"

namespace jeskel {

int FieldGain(const JeskelBoard& board, int cell) {
  const int gain = board.PiecesInLines(cell, kWhiteSide);
  if (gain == 0) return 0;
  const int n = board.BoardSize() - 1;
  const int column = board.TakenInColumn(cell), row = board.TakenInRow(cell);
  // The counts leave out the cell, so n - 1 taken means one empty field after the move. On a 6 x 6
  // board n is 5: column 4 and row 3 give 0, but column 4 and row 5 keep the gain, since that row
  // is then full.
  if ((column == n - 1 && row < n) || (column < n && row == n - 1)) return 0;
  return gain;
}

JeskelChoice ChooseJeskelField(const JeskelBoard& board, shell::RandomSource& random,
                               const lineup::SearchHooks& hooks) {
  JeskelChoice result;
  const int size = board.BoardSize(), n = size - 1;
  int best = 0;
  for (int cell = 0; cell < size * size; ++cell) {
    if (board.At(cell) != kNoSide) continue;
    hooks.Yield();
    if (hooks.Stopped()) return {kNoField, true};
    const int gain = FieldGain(board, cell);
    const int d = random.below(n);
    if (gain > best || (gain == best && gain > 0 && d == 0)) {
      best = gain;
      result.cell = cell;
    }
  }
  if (result.cell != kNoField) return result;
  for (int attempt = 0; attempt < kRandomTries; ++attempt) {
    const int row = random.below(size), column = random.below(size);
    if (board.At(row * size + column) == kNoSide) return {row * size + column, false};
  }
  // Reached when all random tries hit taken fields; the last empty field is kept, or kNoField on a
  // full board.
  for (int cell = 0; cell < size * size; ++cell)
    if (board.At(cell) == kNoSide) result.cell = cell;
  return result;
}

}  // namespace jeskel
