#pragma once
// Pictures of the slide puzzles. Wostrel's balls, 45 x 45 on a transparent ground with their
// soft shadow: "wostrel/picBall/<n>", n = 1 to 9 billiard balls of their colours with a white
// inner disc and a black number, 10 the plain white ball.
#include "shell/art/art_adder.h"

#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kWostrelBalls = 10;
inline constexpr QSize kWostrelBallSize{45, 45};
inline QString WostrelBallName(int ball) { return QStringLiteral("wostrel/picBall/%1").arg(ball); }

namespace art {
void AddSlidePuzzleArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
