#pragma once
// Gondral's gem, which Inertia borrows for its gems: a blue jewel in a pale blue and silver
// frame with violet corner studs, on an orange ground.
#include "shell/art/art_adder.h"

namespace shell {

inline constexpr const char* kGondralGemArt = "gondral/Uzorak/14";  // 32 x 32

namespace art {
void AddGondralGemArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
