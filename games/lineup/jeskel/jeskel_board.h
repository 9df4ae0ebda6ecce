#pragma once
// The Jeskel board: fields in a square, each empty, White, Black, or a black field on which
// nobody may play. A piece put on an empty field takes every opponent's piece in its row and
// column, a point each, and turns every own piece there into a black field.
#include "games/lineup/common/white_black_play.h"

#include <cstdint>
#include <vector>

namespace jeskel {

using lineup::kBlackSide;
using lineup::kNoSide;
using lineup::kWhiteSide;

inline constexpr int kBlackField = 3;
inline constexpr int kSmallestBoard = 3;
inline constexpr int kLargestBoard = 6;

class JeskelBoard {
 public:
  explicit JeskelBoard(int size = kLargestBoard);

  int BoardSize() const { return size_; }
  int At(int cell) const { return cells_[cell]; }
  int EmptyCount() const;
  // The pieces of `side` in the cell's row and column, the cell itself left out.
  int PiecesInLines(int cell, int side) const;
  // The taken fields (pieces and black fields) of the cell's row and of its column, itself left out.
  int TakenInRow(int cell) const;
  int TakenInColumn(int cell) const;

  // Puts a piece of `side` on the empty cell and turns its lines; returns the pieces taken.
  int ApplyJeskelMove(int cell, int side);

  // For tests: rows written row by row, "W", "B", "#" (a black field) and "." for a field.
  static JeskelBoard FromRows(int size, const char* rows);
  bool operator==(const JeskelBoard&) const = default;

 private:
  template <class Visit>
  void ForLines(int cell, Visit visit) const;

  int size_;
  std::vector<std::uint8_t> cells_;
};

}  // namespace jeskel
