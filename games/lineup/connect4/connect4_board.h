#pragma once
// The Connect Four board: 7 columns of 6 cells, numbered from 1, rows from the bottom. A disc
// dropped into a column falls onto the discs already there; four or more of one colour in a
// row, across or on a diagonal, make a line.
#include <array>
#include <cstdint>
#include <vector>

namespace connect4 {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 6;
inline constexpr int kCells = kColumns * kRows;

inline constexpr int kYellow = 1;
inline constexpr int kRed = -1;
inline constexpr int kEmpty = 0;

struct Cell {
  int column;
  int row;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Connect4Board {
 public:
  // The disc in that cell: kYellow, kRed or kEmpty (also off the board).
  int At(int column, int row) const;
  int ColumnHeight(int column) const { return InColumns(column) ? columnHeight_[column - 1] : kRows; }
  bool ColumnFull(int column) const { return ColumnHeight(column) >= kRows; }
  int PieceCount() const { return pieceCount_; }
  // The column of the index-th disc dropped, from 1; 0 outside 1..PieceCount.
  int MoveHistory(int index) const;
  // The side whose disc goes in next; every drop and every lift hands the move over.
  int SearchSide() const { return searchSide_; }
  void SetSearchSide(int side) { searchSide_ = side; }

  // False, changing nothing, for a full column or one off the board.
  bool DropDisc(int column, int side);
  // Takes the top disc out of the column; false for an empty column.
  bool LiftDisc(int column);
  void Clear();

  // Whether the disc in that cell lies on a line of four or more of its colour.
  bool MakesFour(int column, int row) const;
  // Whether a disc of that side put on top of the column would make a line (the board stays
  // as it is); false for a full column.
  bool WouldMakeFour(int column, int side) const;
  // The cells of every line through the top disc of the column, that disc first; empty when
  // it makes none.
  std::vector<Cell> FourCells(int column) const;

  friend bool operator==(const Connect4Board&, const Connect4Board&) = default;

 private:
  static bool InColumns(int column) { return column >= 1 && column <= kColumns; }
  static bool OnBoard(int column, int row) { return InColumns(column) && row >= 1 && row <= kRows; }
  // Whether a disc of that colour in the cell would lie on a line (the cell itself not read).
  bool LineThrough(int column, int row, int disc) const;
  // Same-coloured cells from the cell outwards in one direction, the cell left out.
  int RunLength(int column, int row, int dColumn, int dRow, int disc) const;

  std::array<std::array<std::int8_t, kColumns>, kRows> board_{};  // [row - 1][column - 1]
  std::array<std::int8_t, kColumns> columnHeight_{};
  std::array<std::int8_t, kCells> moveHistory_{};
  int pieceCount_ = 0;
  int searchSide_ = kYellow;
};

}  // namespace connect4
