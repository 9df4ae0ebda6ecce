/*
 * Keeps the fields as one row-major list, so cell 8 on a 6 x 6 board is row 1, column 2. The
 * counts and the move all walk the two lines through ForLines, which leaves out the cell itself.
 * ApplyJeskelMove does not check that its cell is empty, so the caller must have done so.
 */
#include "games/lineup/jeskel/jeskel_board.h"

#include <algorithm>

namespace jeskel {

JeskelBoard::JeskelBoard(int size) : size_(size), cells_(static_cast<size_t>(size * size), kNoSide) {}

int JeskelBoard::EmptyCount() const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), kNoSide)); }

// Visits every other cell of the cell's row, then of its column, with whether it is in the row.
template <class Visit>
void JeskelBoard::ForLines(int cell, Visit visit) const {
  const int row = cell / size_, column = cell % size_;
  for (int c = 0; c < size_; ++c)
    if (c != column) visit(row * size_ + c, true);
  for (int r = 0; r < size_; ++r)
    if (r != row) visit(r * size_ + column, false);
}

int JeskelBoard::PiecesInLines(int cell, int side) const {
  int pieces = 0;
  ForLines(cell, [&](int other, bool) { pieces += cells_[other] == side; });
  return pieces;
}

int JeskelBoard::TakenInRow(int cell) const {
  int taken = 0;
  ForLines(cell, [&](int other, bool inRow) { taken += inRow && cells_[other] != kNoSide; });
  return taken;
}

int JeskelBoard::TakenInColumn(int cell) const {
  int taken = 0;
  ForLines(cell, [&](int other, bool inRow) { taken += !inRow && cells_[other] != kNoSide; });
  return taken;
}

int JeskelBoard::ApplyJeskelMove(int cell, int side) {
  cells_[cell] = static_cast<std::uint8_t>(side);
  int taken = 0;
  std::vector<int> turned;
  ForLines(cell, [&](int other, bool) { turned.push_back(other); });
  // A cell of the row is never also in the column, so each field turns at most once. A second
  // visit would find a piece just taken, see it as an own piece and blacken it.
  for (int other : turned) {
    const int field = cells_[other];
    if (field == kNoSide) continue;
    if (field == lineup::OtherSide(side)) {
      cells_[other] = static_cast<std::uint8_t>(side);
      ++taken;
    } else {
      // Own pieces and fields already black both come here, so a black field stays black.
      cells_[other] = kBlackField;
    }
  }
  return taken;
}

JeskelBoard JeskelBoard::FromRows(int size, const char* rows) {
  JeskelBoard board(size);
  int cell = 0;
  // Spaces are skipped, unknown characters count as empty, and a short text leaves the remaining
  // fields empty.
  for (const char* at = rows; *at && cell < size * size; ++at) {
    if (*at == ' ') continue;
    board.cells_[cell++] = *at == 'W' ? kWhiteSide : *at == 'B' ? kBlackSide : *at == '#' ? kBlackField : kNoSide;
  }
  return board;
}

}  // namespace jeskel
