#pragma once
// Mallovik's plungers, "mallovik/picImg/<k>": grey bars with a black outline, lit from the upper
// left; the wedge marks the plunger that pushes its line out of home. 0 to 2 are 31 x 61
// upright bars (0 a wedge pointing up in the lower half, 1 pointing down in the upper half,
// 2 plain), 3 to 5 are 61 x 31 lying bars (3 pointing right in the left half, 4 pointing left
// in the right half, 5 plain).
#include "shell/art/art_adder.h"

#include <QSize>
#include <QString>

namespace shell {

inline constexpr int kPlungerCount = 6;
inline constexpr QSize kUprightPlungerSize{31, 61};
inline constexpr QSize kLyingPlungerSize{61, 31};

QString PlungerName(int k);

namespace art {
void AddPlungerArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
