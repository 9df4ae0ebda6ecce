#pragma once
// How a Senet square and a tray slot look: the stock disc texture, the piece's disc or the
// direction arrow, and the red border of a protected square or the blue of the water.
#include <QImage>

namespace senet {

class SenetGame;

inline constexpr int kSquarePixels = 32;
inline constexpr int kSlotPixels = 16;
inline constexpr int kBorderPixels = 3;  // the red or blue band of a protected or water square

// The 32 x 32 picture of a square as the game shows it.
QImage SquarePicture(const SenetGame& game, int square);
// A 16 x 16 tray slot: the side's disc when filled, an empty socket in the texture otherwise.
QImage SlotPicture(int side, bool filled);

}  // namespace senet
