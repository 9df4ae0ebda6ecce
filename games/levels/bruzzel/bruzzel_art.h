#pragma once
// Bruzzel's pictures, 32 x 32 each: index 0 the empty cell, 1 to 12 the vehicles' cells in the
// roles of VehiclePicture (cars in red, trucks in amber, the black car black with a gold stripe).
// A vehicle's cells are cut from one picture of the whole vehicle, front to the top or left.
#include <QImage>

#include <array>

#include "games/levels/bruzzel/bruzzel_rules.h"

namespace bruzzel {

inline constexpr int kCellPixels = 32;

const std::array<QImage, kPictureCount>& BruzzelPictures();

}  // namespace bruzzel
