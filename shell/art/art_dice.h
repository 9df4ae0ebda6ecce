#pragma once
// The pack's die faces and the Yamb roll button, which the dice games cut out by pixel.
// A face is 24 x 24 pixels: the die fills the top-left 23 x 23 inside a 1-pixel black outline
// whose corners are rounded off by two pixels, and its pips are 5 x 5 rings with their corners
// cut (black, then the ring's colour, then a black middle pixel).
// - "monopoly/Zuta_kocka/<n>", n = 1..6 pips: pale yellow (255, 255, 142) with cyan rings;
//   the 24th row and column and the rounded-off corners are transparent.
// - "yamb/plava/<n - 1>" for n pips: blue (0, 146, 220) with white rings; everything outside the
//   die is light yellow (255, 255, 192), the key colour Backgammon leaves out when it draws them.
// - "yamb/cmdRollDices": 32 x 32, two tumbling dice on a transparent ground.
#include "shell/art/art_adder.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace shell {

inline constexpr QSize kDieFaceSize{24, 24};
inline constexpr int kDieSide = 23;  // the die itself; the last row and column lie outside it
inline constexpr QColor kYellowDieColour{255, 255, 142};
inline constexpr QColor kBlueDieColour{0, 146, 220};
inline constexpr QColor kBlueDieKeyColour{255, 255, 192};
inline constexpr const char* kRollDiceArt = "yamb/cmdRollDices";
inline constexpr QSize kRollDiceSize{32, 32};

// The faces by their number of pips, 1 to 6.
QString YellowDieName(int pips);
QString BlueDieName(int pips);

namespace art {
void AddDiceArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
