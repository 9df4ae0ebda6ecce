#pragma once
// Where the line games' 10 x 10 cells lie on their board: 34 pixels apart from the board's
// top-left corner, each framed so that the frames of neighbours overlap.
namespace tiles {

inline constexpr int kCellPitch = 34;

// The cell (row x 10 + column) under a pixel of the board, or -1 on the outer edge and outside.
int CellAtPixel(int x, int y);

}  // namespace tiles
