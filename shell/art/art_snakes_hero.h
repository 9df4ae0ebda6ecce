#pragma once
// Player 2's token of Snakes and Ladders, which Mabbren borrows for its hero: a purple gem in a
// silver diamond frame flanked by pale cyan pillars, 32 x 32 on a transparent ground.
#include "shell/art/art_adder.h"

namespace shell {

inline constexpr const char* kSnakesHeroArt = "snakes/imgHero";

namespace art {
void AddSnakesHeroArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
