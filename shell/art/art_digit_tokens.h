#pragma once
// Dorvane's pictures, lent to the games that borrow them: the digit tokens, which Light Up draws
// on its blocks and Mallovik on its numbered discs (a cyan round token bearing a black digit);
// the yellow tokens of 0 to 4 that Dorvane shows as neighbour counts; its smiley; and its red
// cross. All are 20 x 20, transparent around the drawing.
#include "shell/art/art_adder.h"

#include <QString>

namespace shell {

inline constexpr int kDigitTokenCount = 10;  // the digits 0 to 9
inline constexpr int kDigitTokenSize = 20;   // 20 x 20, as are the others below
inline constexpr int kYellowTokenCount = 5;  // the counts 0 to 4
inline constexpr const char* kSmileyArt = "dorvane/picZeroSmileys";
inline constexpr const char* kSmileyCrossArt = "dorvane/picCross";

// "dorvane/plavi/<digit>" and "dorvane/zuti/<count>".
QString DigitTokenName(int digit);
QString YellowTokenName(int count);

namespace art {
void AddDigitTokenArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
