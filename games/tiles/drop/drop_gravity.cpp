#include "games/tiles/drop/drop_gravity.h"

namespace drop {

void Fall::start(Cells& board, const Marks& marks) {
  for (int i = 0; i < 100; ++i)
    if (marks[i] == -1) board[i] = empty_;
  startKeepingMarked();
}

bool Fall::step(Cells& board, Marks& marks) {
  bool anyFell = false;
  for (int c = 0; c < kSide; ++c) {
    int& row = scanRow_[c];
    while (row >= 0 && marks[row * kSide + c] != -1) --row;
    if (row < 0) continue;
    // The scan row stays put: a marked cell that falls into it is found on the next step.
    for (int r = row; r > 0; --r) {
      board[r * kSide + c] = board[(r - 1) * kSide + c];
      marks[r * kSide + c] = marks[(r - 1) * kSide + c];
    }
    board[c] = empty_;
    marks[c] = 0;
    anyFell = true;
  }
  return anyFell;
}

bool ColumnClose::step(Cells& board, Marks& marks) {
  const int bottom = (kSide - 1) * kSide;
  for (; column_ < kSide - 1; ++column_) {
    if (board[bottom + column_] != kEmpty) continue;
    bool anyRight = false;
    for (int c = column_ + 1; c < kSide; ++c) anyRight = anyRight || board[bottom + c] != kEmpty;
    if (!anyRight) {
      if (column_ == 0) cleared_ = true;
      continue;
    }
    for (int r = 0; r < kSide; ++r) {
      for (int c = column_; c < kSide - 1; ++c) {
        board[r * kSide + c] = board[r * kSide + c + 1];
        marks[r * kSide + c] = marks[r * kSide + c + 1];
      }
      board[r * kSide + kSide - 1] = kEmpty;
      marks[r * kSide + kSide - 1] = 0;
    }
    return true;  // the same column is looked at again on the next step
  }
  return false;
}

}  // namespace drop
