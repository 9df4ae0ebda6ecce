#pragma once
// Battleships' pictures, drawn once on first use: the strip of 36 tiles of 16 x 16 on water
// (picShips) and the fleet legend cut from it.
#include <QColor>
#include <QImage>
#include <QRect>

namespace battleships {

inline constexpr int kTileSide = 16;
inline constexpr int kStripTiles = 36;
inline constexpr QColor kWaterColor(100, 140, 210);
inline constexpr int kMissTile = 34;
inline constexpr int kHitTile = 35;
// The strip's pixel holding the plain water colour.
inline constexpr QPoint kWaterPixel(544, 0);

// 576 x 16: tile t at x = 16t. Tiles 0 to 16 are the five ships lying across with the bow at
// the left, in type order (patrol boat 0-1, submarine 2-4, destroyer 5-7, battleship 8-11,
// aircraft carrier 12-16); tiles 17 to 33 the same ships standing upright with the bow at the
// top; 34 a miss (rings on the water), 35 a hit (a red disc).
const QImage& picShips();
QRect TileRect(int tile);
// The ship of that type lying across, cut from the strip.
QImage LegendPicture(int type);

}  // namespace battleships
