#pragma once
// Pictures of the two porthole games that other windows borrow: Pormak's portholes (the top
// one opening downwards into a column, the right one opening leftwards into a row), its red
// flower, lifebelt and blue question mark, and Kolvash's mirror buttons.
#include "shell/art/art_adder.h"

namespace shell {

inline constexpr const char* kTopPortholeArt = "pormak/otvorg/0";     // 30 x 20, its opening at the bottom
inline constexpr const char* kRightPortholeArt = "pormak/otvorh/0";   // 20 x 30, its opening at the left
inline constexpr const char* kRedFlowerArt = "pormak/Uzorak/9";       // 32 x 32, what the lifebelt leaves
inline constexpr const char* kLifebeltArt = "pormak/Uzorak/14";       // 32 x 32
inline constexpr const char* kBlueQuestionArt = "pormak/Uzorak/20";   // 32 x 32
inline constexpr const char* kFlipHorizontalArt = "kolvash/picHFlip";  // 40 x 32, a left-right arrow
inline constexpr const char* kFlipVerticalArt = "kolvash/picVFlip";    // 40 x 32, an up-down arrow

namespace art {
void AddPortholeGameArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
