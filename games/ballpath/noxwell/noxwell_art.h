#pragma once
// Noxwell's cell pictures, drawn once by code at 20 x 20 pixels: the balls of the six colours
// and their homes, transparent around the figure so the cell's black shows there, and the
// opaque grey wall. Lit from the upper left.
#include <QImage>

namespace noxwell {

inline constexpr int kCellPixels = 20;

// The picture of a code 1 to 13; a null picture for 0 and any other code.
const QImage& CellPicture(int code);

}  // namespace noxwell
