#pragma once
// Minesweeper's number pictures, which Mallovik paints on its digit blocks:
// "minesweeper/imgNumbers/<n>", 16 x 16 pixels, the digit n on a grey (192, 192, 192) ground
// with a dotted right and bottom edge; 0 is the bare ground. Digits 1 to 4 are blue, green,
// red and dark blue, 5 to 8 maroon, teal, black and grey.
#include "shell/art/art_adder.h"

#include <QColor>
#include <QString>

namespace shell {

inline constexpr int kMineNumberCount = 9;
inline constexpr int kMineNumberSize = 16;

QString MineNumberName(int n);
QColor MineNumberColour(int n);

namespace art {
void AddMineNumberArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
