#pragma once
// The falling-block squares that the Tetris window builds its well from and that Nordavel and
// Micro Ulvenn cut out by pixel:
// - "tetris/picBlocks": 204 x 17, twelve 17 x 17 bevelled squares side by side on black:
//   0 red, 1 light blue (140, 140, 255), 2 magenta, 3 green, 4 yellow, 5 orange, 6 cyan, 7 grey,
//   8 pink, 9 blank (all black), 10 white, 11 grey with a white bevel;
// - "tetris/picMask": 17 x 17, the squares' rounded shape, black on white.
// A square is laid into a picture by ANDing the mask and then XORing the square, so everything
// of a square outside the mask's shape is pure black, and its face is drawn inside that shape.
#include "shell/art/art_adder.h"

#include <QPoint>
#include <QSize>

namespace shell {

inline constexpr const char* kBlockStripArt = "tetris/picBlocks";
inline constexpr const char* kBlockMaskArt = "tetris/picMask";
inline constexpr int kBlockSide = 17;
inline constexpr int kBlockCount = 12;
inline constexpr QSize kBlockStripSize{kBlockSide * kBlockCount, kBlockSide};

// Where block b lies in the strip.
inline constexpr QPoint BlockCorner(int b) { return {b * kBlockSide, 0}; }

namespace art {
void AddFallingBlockArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
