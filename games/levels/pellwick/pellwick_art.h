#pragma once
// Pellwick's own pictures, 30 x 30 each, in the order the window indexes them: 0 to 20 the
// letter pieces (grey tiles with a triangle, a square or a circle in seven colours), then the
// yellow box, the left and right side magnets, the top magnet, the pull's trail mark and the
// empty cell. The box and the empty cell are lent: the box from Drenvik Sokoban's tile strip,
// the empty cell from the stock green disc. The magnets and the trail lie on black, which is
// their transparent colour.
#include <QImage>

#include <array>

namespace pellwick {

inline constexpr int kPicturePx = 30;
inline constexpr int kBoxPicture = 21, kLeftMagnetPicture = 22, kRightMagnetPicture = 23, kTopMagnetPicture = 24,
                     kTrailPicture = 25, kBackgroundPicture = 26;
inline constexpr int kPictureCount = 27;

const std::array<QImage, kPictureCount>& PellwickPictures();

// The lent wall tile, stretched to a cell.
const QImage& WallPicture();

}  // namespace pellwick
