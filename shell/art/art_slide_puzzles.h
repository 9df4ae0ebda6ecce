#pragma once
// Pictures of the slide puzzles. Wostrel's balls, 45 x 45 on a transparent ground with their
// soft shadow: "wostrel/picBall/<n>", n = 1 to 9 billiard balls of their colours with a white
// inner disc and a black number, 10 the plain white ball. Vendrosk's eight arrow buttons
// around its board, grey bars with a white arrow: "vendrosk/picLight/<k>", k = 0 to 7 in
// reading order round the board, the corners 32 x 32 with curved arrows along the ring, the
// sides 96 x 32 (above and below) and 32 x 96 (left and right) pointing the way they shift.
#include "shell/art/art_adder.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kWostrelBalls = 10;
inline constexpr QSize kWostrelBallSize{45, 45};
inline QString WostrelBallName(int ball) { return QStringLiteral("wostrel/picBall/%1").arg(ball); }

inline constexpr int kVendroskArrows = 8;
// The place of each arrow button round the 96 x 96 board that starts at (32, 32).
QRect VendroskArrowPlace(int arrow);
inline QString VendroskArrowName(int arrow) { return QStringLiteral("vendrosk/picLight/%1").arg(arrow); }

namespace art {
void AddSlidePuzzleArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
