// Pictures whose every pixel is fixed: the Minesweeper faces and the Bolvash colour strip.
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

QRgb FaceColour(char c) {
  switch (c) {
    case '#': return qRgb(255, 255, 0);
    case 'o': return qRgb(0, 0, 0);
    case '*': return qRgb(191, 191, 0);
    default: return qRgb(192, 192, 192);
  }
}

}  // namespace

QImage MineFace(int index) {
  QImage image(21, 21, QImage::Format_RGB32);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) image.setPixel(x, y, FaceColour(kFaceRows[index][y][x]));
  return image;
}

QImage ColourSquares() {
  static constexpr QRgb kColours[12] = {
      qRgb(255, 0, 0),   qRgb(140, 140, 255), qRgb(255, 0, 255), qRgb(0, 255, 0),
      qRgb(255, 255, 0), qRgb(255, 128, 0),   qRgb(0, 255, 255), qRgb(192, 192, 192),
      qRgb(255, 128, 192), qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(192, 192, 192)};
  QImage image(384, 32, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  for (int i = 0; i < 12; ++i) {
    const QColor c = QColor::fromRgb(kColours[i]);
    const QRect square(32 * i, 0, 32, 32);
    p.fillRect(square, c);
    // A one-pixel bevel; the inside keeps the exact colour that the borrowers match on.
    const QColor lit = c.value() < 40 ? QColor(100, 100, 100) : c.lighter(140);
    p.fillRect(QRect(square.left(), 0, 32, 1), lit);
    p.fillRect(QRect(square.left(), 0, 1, 32), lit);
    const QColor edge = c.value() < 40 ? QColor(70, 70, 70) : c.darker(150);
    p.fillRect(QRect(square.left(), 31, 32, 1), edge);
    p.fillRect(QRect(square.right(), 0, 1, 32), edge);
  }
  return image;
}

}  // namespace shell::art
