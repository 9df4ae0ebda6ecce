#pragma once
// Minesweeper's own pictures, drawn once on first use: the specials of the square board
// (imgSpecials), the counters' seven-segment digits (imgCounts) and the strip of hex tiles
// (picSource). The faces and the square board's numbers are the pack's, in the art module.
#include <QColor>
#include <QImage>
#include <QRect>

namespace minesweeper {

// 16 x 16: 0 a red X on an opened cell (a flag that stood on no mine), 1 a flag on a raised
// cell, 2 a blue question mark on a raised cell, 3 a navy question mark on an opened cell,
// 4 a mine on an opened cell, 5 the same mine on red (the mine that was hit).
inline constexpr int kSpecialCount = 6;
const QImage& imgSpecials(int index);

// 13 x 23: the digits 0 to 9 lit in red on black, the unlit segments dotted in dark red;
// 10 the minus sign.
inline constexpr int kCountCount = 11;
inline constexpr QSize kCountSize{13, 23};
const QImage& imgCounts(int index);

// 266 x 24: fourteen 19 x 24 tiles side by side, tile t at x = 19t, each transparent outside
// its hexagon (tile numbers as the hex board's): opened with 0 to 6, mine, mine on red,
// hidden, flag, question mark, red X, and the bare hexagon.
const QImage& picSource();
QRect HexTileRect(int tile);

// 16 x 16: a hidden cell of the square board, white above and left, dark below and right.
const QImage& SquareHiddenCell();

// The colours the board's hidden cells are drawn in, the same under every desktop theme.
inline constexpr QColor kHiddenFace(175, 207, 207);
inline constexpr QColor kButtonShadow(128, 128, 128);
inline constexpr QColor kDarkShadow(64, 64, 64);

}  // namespace minesweeper
