/*
 * Tests for a win by looking only at the lines through one field, which is enough when it is
 * called after each placement. LineThrough gathers those lines and passes the full ones to
 * ShareProperty.
 */
#include "games/lineup/kimbrel/kimbrel_board.h"

namespace kimbrel {

bool ShareProperty(const std::array<int, kSide>& pieces) {
  for (const int mask : PieceMask) {
    int sum = 0;
    for (const int piece : pieces) sum += piece & mask;
    // The quotient is how many pieces have the property, and both 0 and 4 pass. Pieces 1, 3, 5, 7
    // give 4 for mask 1, but 2 for mask 2. Empty fields must be kept out, because -1 has every bit
    // set.
    if ((sum / mask) % 4 == 0) return true;
  }
  return false;
}

bool KimbrelBoard::Full() const {
  for (const int piece : Board)
    if (piece == kEmpty) return false;
  return true;
}

bool KimbrelBoard::LineThrough(int column, int row) const {
  const auto full = [](const std::array<int, kSide>& line) {
    for (const int piece : line)
      if (piece == kEmpty) return false;
    return true;
  };
  std::array<std::array<int, kSide>, 4> lines{};
  int count = 0;
  for (int i = 0; i < kSide; ++i) {
    lines[0][i] = At(i, row);
    lines[1][i] = At(column, i);
    lines[2][i] = At(i, i);
    lines[3][i] = At(kSide - 1 - i, i);
  }
  // Both diagonals were filled in above, but they count only if the field lies on them; the chosen
  // ones move up behind the row and column.
  count = 2;
  if (row == column) lines[count++] = lines[2];
  if (row + column == kSide - 1) lines[count++] = lines[3];
  for (int i = 0; i < count; ++i)
    if (full(lines[i]) && ShareProperty(lines[i])) return true;
  return false;
}

}  // namespace kimbrel
