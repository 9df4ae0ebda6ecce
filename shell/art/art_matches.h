#pragma once
// The wooden matches of the one-row match games: a single match leaning one way or the other
// on black, which Nim draws and Kettrin borrows, and Kettrin's crossed pair.
#include "shell/art/art_adder.h"

#include <QSize>

namespace shell {

inline constexpr QSize kMatchPictureSize{30, 132};
// Head at the top left (a match standing in the row) and at the top right (tipped).
inline constexpr const char* kMatchUprightArt = "nim/Sibica/0";
inline constexpr const char* kMatchTippedArt = "nim/Sibica/1";
// Two crossed matches on a transparent ground.
inline constexpr const char* kMatchPairArt = "kettrin/Siba";

namespace art {
void AddMatchArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
