#pragma once
// The images of the line and shifting games, numbered 0..49: five from each of the drop
// games' sets in the order cartoon animals, cartoon faces, animals, Pokemon, Alan Ford, food,
// computers, music, sport and transport.
#include <QString>

namespace tiles {

inline constexpr int kLineImages = 50;

QString LineImageName(int image);
// The pictures of the puzzles with up to ten kinds (1..10): five cartoon animals, then five
// Pokemon.
QString TenKindsImageName(int kind);

}  // namespace tiles
