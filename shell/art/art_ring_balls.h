#pragma once
// The small shaded balls of the ring puzzle, 16 x 16 with transparent corners: blue, black,
// red and green. A falling-block game reads them too, by these names.
#include "shell/art/art_adder.h"

#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kRingBallCount = 4;
inline constexpr QSize kRingBallSize{16, 16};
inline QString RingBallName(int index) { return QStringLiteral("tarvenn/imBall/%1").arg(index); }

namespace art {
void AddRingBallArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
