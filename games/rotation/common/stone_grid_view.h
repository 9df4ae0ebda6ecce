#pragma once
// The 7 x 4 places of Chomp and Osmerk on green felt: 32-pixel stones 35 pixels apart,
// each empty, a stone, or a stone ringed as it is taken.
#include <QPoint>
#include <QRect>

#include <array>

namespace shell {
class PictureSurface;
}

namespace rotation {

inline constexpr int kGridColumns = 7;
inline constexpr int kGridRows = 4;
inline constexpr int kPlacePitch = 35;
inline constexpr int kPlaceSide = 32;
inline constexpr QRect kStoneGridContinue{77, 59, 88, 24};

enum StonePlace { kFelt = 0, kStone = 1, kRingedStone = 2 };
// Rows from the top of the board, columns from the left.
using StoneGrid = std::array<std::array<int, kGridColumns>, kGridRows>;

// The felt once, kept as the surface's background.
void LayStoneGridFelt(shell::PictureSurface& board);
void DrawStoneGrid(shell::PictureSurface& board, const StoneGrid& places);
// The place under a click, row from the top and column from the left; (-1, -1) between places.
QPoint StonePlaceAt(QPoint point);  // x column, y row
// The top-left corner of a place's box.
inline QPoint StonePlaceCorner(int row, int column) { return {kPlacePitch * column + 1, kPlacePitch * row + 1}; }

}  // namespace rotation
