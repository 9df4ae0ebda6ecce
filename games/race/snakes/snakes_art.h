#pragma once
// Player 1's token: a glossy blue ball set in a lavender diamond crossed by a black bar,
// 32 x 32 on a transparent ground. Player 2's is the shared "snakes/imgHero".
#include <QImage>

namespace snakes {

QImage BossToken();

}  // namespace snakes
