#pragma once
// Hemrol 3D's pictures: the square of one cell, "hemrol/imSquare" (56 x 12, a parallelogram
// leaning left, its top edge 32 pixels from x 24 and its bottom edge from x 0, on a transparent
// ground), and the coins "hemrol/Igracka/<n>" (30 x 16, a coin seen from above at a slant,
// centred): 0 Green and 1 Brown, 2 white, 3 Green and 4 Brown just placed (ringed), 5 Green
// and 6 Brown having completed a line (glowing).
#include "shell/art/art_adder.h"

#include <QSize>
#include <QString>

namespace shell {

inline constexpr QSize kHemrolSquareSize{56, 12};
inline constexpr QSize kHemrolCoinSize{30, 16};
inline constexpr int kHemrolCoinCount = 7;

inline QString HemrolSquareName() { return QStringLiteral("hemrol/imSquare"); }
inline QString HemrolCoinName(int picture) { return QStringLiteral("hemrol/Igracka/%1").arg(picture); }

namespace art {
void AddHemrolArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
