#pragma once
// The Sudoku window's pictures, drawn by code: the two 45 x 45 cell squares (grey for a frozen
// cell, beige for an open one), a cell with its digit and shadow, and the digit picker.
#include <QImage>
#include <QPoint>

namespace sudoku {

constexpr int kCellSide = 45;
constexpr int kBoxGap = 2;
constexpr int kBoardSide = 9 * kCellSide + 2 * kBoxGap;  // 409
constexpr int kPickerSide = 47;
constexpr int kPickerLabel = 15;
// A press on this top strip of a cell does nothing: the digit's label starts below it.
constexpr int kCellDeadStrip = 6;

// The top left corner of cell index on the board.
QPoint CellOrigin(int index);
// The cell under a point of the board, or -1 for the gaps and the dead strips.
int CellAt(QPoint point);
// The picker's label under a point of the picker: the digit 1 to 9, or 0 for its margin.
int PickerDigitAt(QPoint point);

const QImage& FrozenCellPicture();
const QImage& OpenCellPicture();
// The board's background, seen in the gaps between the boxes.
QColor BoardGapColour();

// A cell: its square, then its digit (0: none) in the frozen or the open colour, the open one
// over a black shadow.
QImage CellPicture(int digit, bool frozen);
// The picker: nine labels in a checkerboard, the highlighted digit's in reversed colours.
QImage PickerPicture(int highlighted);

}  // namespace sudoku
