#pragma once
// The painters behind the art catalogue, one per kind of picture, and the few drawing aids
// they share so that every picture keeps the same shading and palette (the light they share
// is in shell/art/art_lighting.h).
#include "shell/art/art_adder.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace shell::art {

// A repeatable pseudo-random value in [0, 1) for a pixel, so that textures are the same every run.
double Noise(int x, int y, std::uint32_t seed);
// Smooth value noise of the given cell size that wraps around a period (for seamless tiles).
double SmoothNoise(double x, double y, int cell, int periodX, int periodY, std::uint32_t seed);
// The same noise with its cell corners worked out once, for a texture that asks for every pixel
// of a large picture: field(x, y) == SmoothNoise(x, y, cell, periodX, periodY, seed).
class SmoothNoiseField {
 public:
  SmoothNoiseField(int cell, int periodX, int periodY, std::uint32_t seed);
  double operator()(double x, double y) const;

 private:
  int cell_, cellsX_, cellsY_;
  std::vector<double> corners_;
};

QImage Blank(int width, int height, QColor fill);
// Fills every line of a 32-bit image through paintLine(y, line), with the lines shared
// out over a few threads when the image is large: for the noise textures and gradients, whose
// every pixel stands on its own and which a game draws as it opens. paintLine must touch nothing
// but the line it is given.
void PaintLinesInParallel(QImage& image, const std::function<void(int y, QRgb* line)>& paintLine);
QImage BlankTransparent(int width, int height);
QColor Mix(QColor a, QColor b, double t);

// A shaded ball filling `ball` (radial light, dark rim, specular spot); `pattern` draws a
// surface pattern clipped to the ball before the light is laid over it.
void ShadedBall(QPainter& p, const QRectF& ball, QColor base,
                void (*pattern)(QPainter&, const QRectF&) = nullptr);

// A polished stone filling `disc`, lit from the upper left, with a faint grain of its own seed
// and a soft shadow below it; the stock discs' stones are 33.5 pixels across.
void StoneDisc(QPainter& p, const QRectF& disc, QColor base, std::uint32_t seed);
inline constexpr QRectF kStockStone{3, 2.5, 33.5, 33.5};
inline constexpr QColor kWhiteStone{236, 234, 226};
inline constexpr QColor kDarkStone{66, 68, 72};
// A chequer of squares x squares light (224) and grey (128) squares of 34 pixels, each with a
// faint grain and lit edges; the top-left square light or grey.
QImage GreyChequer(int squares, bool lightFirst);

QImage Ball32(int index);          // kuglica32
QImage Disc40(int index);          // disko
QImage PiecesStrip();              // PicPieces
QImage HoleTexture();              // picHole
QImage WoodPlanks();               // imgWood(0)
QImage LogWall();                  // imgWood(1)
QImage Sky();                      // picSky
QImage GroundStrip();              // picGround before its tile is repeated
QImage SmallSquare();              // imgSquare
QImage Flower();                   // imgFlower
QImage Fire();                     // imgFire
QImage SelectRing();               // iconSelect
QImage DragIcon();                 // picDragIcon
QImage Pointer();                  // the pointing hand
QImage TitleButton(QChar letter);  // picMain, picGame
QImage MinimiseButton();           // picMin
QImage ExitButton();               // picExit
QImage TitleBack();                // titleBack
QImage TitleRight();               // titleRight
QImage TitleLeft();                // titleLeft
QImage MineFace(int index);        // Minesweeper imgFaces
QImage ColourSquares();            // Bolvash picKvadrati32
QImage ColourSquareMask();         // Bolvash picKvadratMaska32
QImage DraughtsPiece(int side, bool king);  // draughts/man, draughts/king: 0 White, 1 Black
QImage CheckersBoard();                     // checkers/board

// Adds the draughts pieces and the Checkers board to the art catalogue.
void AddDraughtsArt(const ArtAdder& add);

// Tavrolin's boards, stones, king, special squares and their '+' mark (art_tavrolin.cpp).
void AddTavrolinArt(const ArtAdder& add);

// The chess pieces' sheet and pieces (art_chess.cpp).
void AddChessArt(const ArtAdder& add);

}  // namespace shell::art
