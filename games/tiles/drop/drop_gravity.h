#pragma once
// The fall and the column closing of the drop games, one animation frame per call, so that the
// window can draw and wait between frames while a test runs them to the end.
#include <array>

#include "games/tiles/drop/drop_types.h"

namespace drop {

class Fall {
 public:
  // empty: the value the top cell of a falling column takes.
  explicit Fall(std::int16_t empty = kEmpty) : empty_(empty) {}

  // Empties every marked cell (the marks stay and travel with the cells) and starts the scan.
  void start(Cells& board, const Marks& marks);
  // Starts the scan with the marked cells left as they are: each keeps its picture until it
  // falls away.
  void startKeepingMarked() { scanRow_.fill(kSide - 1); }
  // Moves every column that still holds a marked cell one row down above its lowest marked
  // cell, overwriting it; false when no column moved, which ends the fall.
  bool step(Cells& board, Marks& marks);

 private:
  std::int16_t empty_;
  std::array<int, kSide> scanRow_{};
};

class ColumnClose {
 public:
  void start() { column_ = 0; cleared_ = false; }
  // Shifts the columns right of the first empty one a column to the left; false when every
  // column has been looked at, which ends the closing.
  bool step(Cells& board, Marks& marks);
  // True when the closing found the whole board empty: the level is cleared.
  bool cleared() const { return cleared_; }

 private:
  int column_ = 0;
  bool cleared_ = false;
};

}  // namespace drop
