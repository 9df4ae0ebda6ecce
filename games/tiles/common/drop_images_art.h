#pragma once
// The row of fifty pictures the same-image games show as their images, taken from the drop
// games' sets: five from each set, in the order cartoon, likovi, animals, pokemon, alan,
// hrana, Komp, Glazba, sport, transport.
#include <QString>

namespace tiles {

inline constexpr int kDropImageCount = 50;

// The art name of image 0 .. 49 of the row (clamped to it).
QString DropImageName(int image);

}  // namespace tiles
