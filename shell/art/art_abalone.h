#pragma once
// The Abalone window's pictures, which the Pindrel and Medwyn windows borrow. The board
// "abalone/picBck" (336 x 336) is a raised wooden hexagon for the 61 cells on a darker table,
// and "abalone/picBckSquare" the same wood as a square plate for Medwyn's 7 x 7 grid of cells
// (left 69 + 28 x column, top 70 + 28 x row);
// the cell pictures "abalone/pA/<index>" (29 x 26, on a transparent ground) are
//   0       an empty cell (a dimple in the wood)
//   1, 2    a red and a blue marble in its cell
//   3, 4    the same marked as selected, with a cross on it
//   5       an empty place of a tray
//   30 + d  a red marble with an arrow in direction d (0 right, then a sixth of a turn
//   40 + d  a blue one          clockwise for each step: 1 down and right, ... 5 up and right)
#include "shell/art/art_adder.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace shell {

inline constexpr QSize kAbaloneCellSize{29, 26};
inline constexpr QSize kAbaloneBoardSize{336, 336};

// "abalone/pA/<index>"; empty for an index that has no picture.
QString AbalonePictureName(int index);
inline QString AbaloneBoardName() { return QStringLiteral("abalone/picBck"); }
inline QString SquareBoardName() { return QStringLiteral("abalone/picBckSquare"); }
inline constexpr int kSquareGridLeft = 69;
inline constexpr int kSquareGridTop = 70;
inline constexpr int kSquareGridPitch = 28;

// Where the cell picture of cell (x, y) lies on the board picture; x and y are axial
// coordinates on a 9 x 9 array, each row half a cell further right than the one above.
QRect AbaloneCellPlace(int x, int y);

namespace art {

void AddAbaloneArt(const ArtAdder& add);

}  // namespace art
}  // namespace shell
