#pragma once
// The arrows of the path and direction games. Trembik's path arrows, which other windows
// borrow: "trembik/strelice/0", a white arrow pointing down with a black outline, and
// "trembik/strelice/2", the same pointing left (32 x 32, the rest transparent). Kinnoa's
// direction buttons: "kinnoa/strelice/0", a round 25 x 25 button with an arrow pointing down,
// and "kinnoa/strelice/2", the same pointing left.
#include "shell/art/art_adder.h"

namespace shell {

inline constexpr const char* kPathArrowDownArt = "trembik/strelice/0";
inline constexpr const char* kPathArrowLeftArt = "trembik/strelice/2";
inline constexpr const char* kDirectionButtonDownArt = "kinnoa/strelice/0";
inline constexpr const char* kDirectionButtonLeftArt = "kinnoa/strelice/2";

namespace art {
void AddPathArrowArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
