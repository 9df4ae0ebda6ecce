// Pictures whose every pixel is fixed: the Minesweeper faces and the Bolvash colour strip
// with its mask.
#include "shell/art/art_painters.h"

namespace shell::art {
namespace {

// One character a pixel: . silver, # yellow, o black, * dark yellow.
const char* const kFaceRows[4][21] = {
    {
        ".....................",
        ".....................",
        "........ooooo........",
        "......oo#####oo......",
        ".....o#########o.....",
        "....o###########o....",
        "...o#############o...",
        "...o###oo###oo###o...",
        "..o####oo###oo####o..",
        "..o###############o..",
        "..o###############o..",
        "..o###############o..",
        "..o###o#######o###o..",
        "...o###o#####o###o...",
        "...o####ooooo####o...",
        "....o###########o....",
        ".....o#########o.....",
        "......oo#####oo......",
        "........ooooo........",
        ".....................",
        ".....................",
    },
    {
        ".....................",
        ".....................",
        "........ooooo........",
        "......oo#####oo......",
        ".....o#########o.....",
        "....o###########o....",
        "...o##*o*###*o*##o...",
        "...o##ooo###ooo##o...",
        "..o###*o*###*o*###o..",
        "..o###############o..",
        "..o###############o..",
        "..o######ooo######o..",
        "..o#####*o#o*#####o..",
        "...o####o###o####o...",
        "...o####*o#o*####o...",
        "....o####ooo####o....",
        ".....o#########o.....",
        "......oo#####oo......",
        "........ooooo........",
        ".....................",
        ".....................",
    },
    {
        ".....................",
        ".....................",
        "........ooooo........",
        "......oo#####oo......",
        ".....o#########o.....",
        "....o###########o....",
        "...o##o#o###o#o##o...",
        "...o###o#####o###o...",
        "..o###o#o###o#o###o..",
        "..o###############o..",
        "..o###############o..",
        "..o###############o..",
        "..o#####ooooo#####o..",
        "...o###o#####o###o...",
        "...o##o#######o##o...",
        "....o###########o....",
        ".....o#########o.....",
        "......oo#####oo......",
        "........ooooo........",
        ".....................",
        ".....................",
    },
    {
        ".....................",
        ".....................",
        "........ooooo........",
        "......oo#####oo......",
        ".....o#########o.....",
        "....o###########o....",
        "...o#############o...",
        "...o##ooooooooo##o...",
        "..o##ooooo#ooooo##o..",
        "..o#o#oooo#oooo#o#o..",
        "..oo##*oo###oo*##oo..",
        "..o###############o..",
        "..o###############o..",
        "...o###o#####o###o...",
        "...o####ooooo####o...",
        "....o###########o....",
        ".....o#########o.....",
        "......oo#####oo......",
        "........ooooo........",
        ".....................",
        ".....................",
    },
};

// Any character not listed, not just the dot, becomes silver, so a mistyped character in a row
// shows up as a background pixel.
QRgb FaceColour(char c) {
  switch (c) {
    case '#': return qRgb(255, 255, 0);
    case 'o': return qRgb(0, 0, 0);
    case '*': return qRgb(191, 191, 0);
    default: return qRgb(192, 192, 192);
  }
}

}  // namespace

// Paints face index by reading its rows straight from the table, string y giving row y and
// character x giving column x. The index must be 0 to 3, since it subscripts the table directly.
QImage MineFace(int index) {
  // The new image holds undefined pixels, so the loops below have to set every one of the 441.
  QImage image(21, 21, QImage::Format_RGB32);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) image.setPixel(x, y, FaceColour(kFaceRows[index][y][x]));
  return image;
}

namespace {

// The tile's rounded square: 2 pixels in from each edge, less a 2 x 2 notch at each corner.
bool InTileShape(int x, int y) {
  if (x < 2 || x > 29 || y < 2 || y > 29) return false;
  // The notch needs both coordinates near an edge: (3, 3) is cut away, while (3, 4) stays, since 4
  // is already past the edge band.
  const bool edgeX = x < 4 || x > 27, edgeY = y < 4 || y > 27;
  return !(edgeX && edgeY);
}

// The shade doubles as a marker: a plain 0 means a flat tile. qRgb always sets the alpha byte to
// 255, so the black shade qRgb(0, 0, 0) is 0xff000000 and can't be mistaken for the marker.
struct SquareColours {
  QRgb face, shade;
};
// Tiles 0..8 are bevelled; 9 is all black; 10 and 11 are flat (shade 0).
constexpr SquareColours kSquares[12] = {
    {qRgb(255, 0, 0), qRgb(128, 0, 0)},       {qRgb(140, 140, 255), qRgb(66, 66, 255)},
    {qRgb(255, 0, 255), qRgb(128, 0, 128)},   {qRgb(0, 255, 0), qRgb(0, 128, 0)},
    {qRgb(255, 255, 0), qRgb(128, 128, 0)},   {qRgb(255, 128, 0), qRgb(128, 64, 0)},
    {qRgb(0, 255, 255), qRgb(0, 128, 128)},   {qRgb(192, 192, 192), qRgb(128, 128, 128)},
    {qRgb(255, 128, 192), qRgb(255, 0, 128)}, {qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {qRgb(255, 255, 255), 0},                 {qRgb(192, 192, 192), 0}};

// Moves each channel half of the way to white, in whole numbers: 0 becomes 127, 140 becomes 197
// and 255 stays as it is.
QRgb Lit(QRgb face) {
  return qRgb(qRed(face) + (255 - qRed(face)) / 2, qGreen(face) + (255 - qGreen(face)) / 2,
              qBlue(face) + (255 - qBlue(face)) / 2);
}

// One bevelled tile: the lit edge above and left, the shade below and right, mitred where
// they meet, and a thin black line round the face, which keeps its exact colour.
QRgb BevelledPixel(int x, int y, SquareColours c) {
  // The tests run from the inside out, so the next line need not exclude the face: the 21 x 21
  // face first, then the one-pixel ring at 4 and 26 around it.
  if (x >= 5 && x <= 25 && y >= 5 && y <= 25) return c.face;
  if (x >= 4 && x <= 26 && y >= 4 && y <= 26) return qRgb(0, 0, 0);
  // Only the bevel is left here. The diagonal splits it at the lower-left and upper-right corners:
  // (3, 27) sums to 30 and is lit, (4, 27) sums to 31 and is shaded.
  return (x < 4 || y < 4) && x + y < 31 ? Lit(c.face) : c.shade;
}

}  // namespace

// Lays twelve 32 x 32 tiles side by side, tile i starting at x = 32 * i, which gives the width of
// 384.
QImage ColourSquares() {
  QImage image(384, 32, QImage::Format_RGB32);
  // The loops skip tile 9 and the pixels outside the tile shape, so their black has to come from
  // this fill.
  image.fill(Qt::black);
  for (int i = 0; i < 12; ++i) {
    const SquareColours c = kSquares[i];
    if (i == 9) continue;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (!InTileShape(x, y)) continue;
        image.setPixel(32 * i + x, y, c.shade == 0 ? c.face : BevelledPixel(x, y, c));
      }
  }
  return image;
}

// Uses the same shape test as the strip, so one mask fits each tile: it is white where a tile's
// surround was left black.
QImage ColourSquareMask() {
  QImage image(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) image.setPixel(x, y, InTileShape(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return image;
}

}  // namespace shell::art
