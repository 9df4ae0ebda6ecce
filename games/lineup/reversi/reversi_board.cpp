/*
 * Keeps the discs with their running counts, and finds and plays moves. Enclosed is the base of it
 * all: IsLegalMove asks whether any direction encloses a disc, the move lists build on that, and
 * ApplyReversiMove turns what it reports. Changes to squares go through Set, which keeps the
 * counts right.
 */
#include "games/lineup/reversi/reversi_board.h"

namespace reversi {

void ReversiBoard::Set(int column, int row, int disc) {
  if (!OnBoard(column, row)) return;
  std::int8_t& cell = cells_[Index(column, row)];
  // The old disc leaves its count before the new one enters, so turning a disc moves one from one
  // count to the other.
  if (cell == kWhite) --whiteCount_;
  if (cell == kBlack) --blackCount_;
  cell = static_cast<std::int8_t>(disc);
  if (disc == kWhite) ++whiteCount_;
  if (disc == kBlack) ++blackCount_;
}

void ReversiBoard::Clear() { *this = ReversiBoard(); }

void ReversiBoard::SetStart(bool whiteOnFalling) {
  Clear();
  const int falling = whiteOnFalling ? kWhite : kBlack;
  Set(4, 4, falling);
  Set(5, 5, falling);
  Set(5, 4, Opponent(falling));
  Set(4, 5, Opponent(falling));
}

int ReversiBoard::Enclosed(int side, int column, int row, Direction direction) const {
  int between = 0;
  // At gives kEmpty off the board, so the edge ends the walk like an empty square. With the mover
  // on column 5 and opponents on 3 and 4, a move on column 2 encloses 2.
  for (int c = column + direction.dColumn, r = row + direction.dRow; At(c, r) != kEmpty;
       c += direction.dColumn, r += direction.dRow) {
    if (At(c, r) == side) return between;
    ++between;
  }
  return 0;
}

bool ReversiBoard::IsLegalMove(int side, int column, int row) const {
  if (!OnBoard(column, row) || At(column, row) != kEmpty) return false;
  for (const Direction& direction : kDirections)
    if (Enclosed(side, column, row, direction) > 0) return true;
  return false;
}

bool ReversiBoard::HasLegalMove(int side) const {
  for (int column = 1; column <= kSide; ++column)
    for (int row = 1; row <= kSide; ++row)
      if (IsLegalMove(side, column, row)) return true;
  return false;
}

MoveList ReversiBoard::ListMoves(int side) const {
  MoveList list;
  for (int column = 1; column <= kSide; ++column)
    for (int row = 1; row <= kSide; ++row)
      if (IsLegalMove(side, column, row)) list.moves[list.count++] = {column, row};
  return list;
}

int ReversiBoard::ApplyReversiMove(int side, int column, int row) {
  if (!OnBoard(column, row)) return 0;
  last_ = {column, row};
  Set(column, row, side);
  int flipped = 0;
  for (const Direction& direction : kDirections) {
    const int turned = Enclosed(side, column, row, direction);
    // Turning discs at once is harmless to the other directions, as their lines share just the
    // starting square.
    for (int k = 1; k <= turned; ++k) Set(column + k * direction.dColumn, row + k * direction.dRow, side);
    flipped += turned;
  }
  return flipped;
}

}  // namespace reversi
