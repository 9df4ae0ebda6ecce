/*
 * Keeps the GoMoku stones together with a score that is updated for each stone instead of being
 * counted afresh. Until a line is completed, the score is the summed weight of the windows holding
 * only White stones less that of the windows holding only Black ones. Place changes just the
 * windows through the new point, while TakeBack relies on the caller having saved the score from
 * before.
 */
#include "games/lineup/gomoku/gomoku_board.h"

#include <cstdlib>
#include <cstring>

namespace gomoku {
namespace {

// Vertical, horizontal, and the two diagonals (row and column growing together; the column
// falling as the row grows).
constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

}  // namespace

void GomokuBoard::Reset(Variant variant) {
  size_ = variant.size;
  line_ = variant.line;
  cells_.assign(static_cast<size_t>(size_ * size_), kNoSide);
  emptyCount_ = size_ * size_;
  runningScore_ = 0;
  BuildCellOrder();
}

void GomokuBoard::BuildCellOrder() {
  const int middle = (size_ - 1) / 2;
  // Smaller keys come first. On 3x3 the centre has 1, an edge 2 and a corner 4.
  const auto key = [&](int cell) {
    return (std::abs(cell / size_ - middle) + 1) * (std::abs(cell % size_ - middle) + 1);
  };
  cellOrder_.clear();
  for (int cell = 0; cell < size_ * size_; ++cell) {
    auto at = cellOrder_.end();
    while (at != cellOrder_.begin() && key(*(at - 1)) > key(cell)) --at;
    cellOrder_.insert(at, cell);
  }
  lineWeight_.fill(0);
  // Gives 0, 1, 11, 111, 1111 and so on. On 12x12 the 320 windows at no more than 1111 each stay
  // far below kLineScore, so ordinary scores cannot be mistaken for a won line.
  for (int stones = 1; stones <= line_; ++stones) lineWeight_[stones] = lineWeight_[stones - 1] * 10 + 1;
}

void GomokuBoard::Place(int cell, int side) {
  cells_[cell] = static_cast<std::uint8_t>(side);
  --emptyCount_;
  ScoreGoMove(cell / size_, cell % size_);
}

void GomokuBoard::TakeBack(int cell, std::int32_t scoreBefore) {
  cells_[cell] = kNoSide;
  ++emptyCount_;
  // A completed line overwrites the score, so the old value could not be had by subtracting.
  runningScore_ = scoreBefore;
}

void GomokuBoard::ScoreGoMove(int row, int column) {
  const int side = At(row, column);
  const std::int32_t sign = side == kWhiteSide ? 1 : -1;
  std::int32_t gain = 0;
  for (const auto& d : kDirections) {
    // Each start is one window that contains the point: with a line of 5, five per direction, from
    // four steps back to the point itself.
    for (int start = -(line_ - 1); start <= 0; ++start) {
      const int firstRow = row + start * d[0], firstColumn = column + start * d[1];
      const int lastRow = firstRow + (line_ - 1) * d[0], lastColumn = firstColumn + (line_ - 1) * d[1];
      // Rows never fall along a direction, so one end is enough for each row limit; columns can
      // run either way, so both ends are checked.
      if (firstRow < 0 || firstColumn < 0 || firstColumn >= size_ || lastRow >= size_ || lastColumn < 0 ||
          lastColumn >= size_)
        continue;
      int own = 0, opp = 0;
      for (int i = 0; i < line_; ++i) {
        const int r = firstRow + i * d[0], c = firstColumn + i * d[1];
        if (r == row && c == column) continue;
        const int stone = At(r, c);
        if (stone == side) ++own;
        else if (stone != kNoSide) ++opp;
      }
      if (opp == 0 && own + 1 == line_) {
        // The score is replaced, not added to, so that the search can recognise a win by comparing
        // with kLineScore exactly.
        runningScore_ = sign * kLineScore;
        return;
      }
      // A third own stone in an open window adds 111 - 11 = 100. Blocking a window with three
      // opposing stones takes back the 111 they had earned; a window already mixed counts nothing.
      if (opp == 0) gain += lineWeight_[own + 1] - lineWeight_[own];
      else if (own == 0) gain += lineWeight_[opp];
    }
  }
  runningScore_ += sign * gain;
}

int GomokuBoard::FindGoLine() const {
  for (int row = 0; row < size_; ++row)
    for (int column = 0; column < size_; ++column) {
      const int side = At(row, column);
      if (side == kNoSide) continue;
      for (const auto& d : kDirections) {
        const int lastRow = row + (line_ - 1) * d[0], lastColumn = column + (line_ - 1) * d[1];
        if (lastRow >= size_ || lastColumn < 0 || lastColumn >= size_) continue;
        // Counts from the stone as the line's first point, so a longer row is found as well.
        int i = 1;
        while (i < line_ && At(row + i * d[0], column + i * d[1]) == side) ++i;
        if (i == line_) return side;
      }
    }
  return kNoSide;
}

GomokuBoard GomokuBoard::FromRows(Variant variant, const char* rows) {
  GomokuBoard board(variant);
  int cell = 0;
  for (const char* at = rows; *at && cell < variant.size * variant.size; ++at) {
    if (*at == ' ') continue;
    if (*at == 'W' || *at == 'B') board.Place(cell, *at == 'W' ? kWhiteSide : kBlackSide);
    // Any character but a space uses up a point; rows that end early leave the rest empty.
    ++cell;
  }
  return board;
}

}  // namespace gomoku
