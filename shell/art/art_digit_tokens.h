#pragma once
// Dorvane's digit tokens, which Light Up draws on its blocks and Mallovik on its numbered
// discs: a cyan round token bearing a black digit, transparent around the token.
#include "shell/art/art_adder.h"

#include <QString>

namespace shell {

inline constexpr int kDigitTokenCount = 10;  // the digits 0 to 9
inline constexpr int kDigitTokenSize = 20;   // 20 x 20

// "dorvane/plavi/<digit>".
QString DigitTokenName(int digit);

namespace art {
void AddDigitTokenArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
