#pragma once
// Drawing the Reversi board: 64 squares of 32 pixels, a pixel apart, each one of the four
// stock pictures (a White disc, a Black disc, the empty felt, the mark of a legal move), the
// last move ringed.
#include "games/lineup/reversi/reversi_rules.h"

#include <QImage>
#include <QRect>

#include <array>

namespace shell {
class PictureSurface;
}

namespace reversi {

inline constexpr int kSquarePixels = 32;
inline constexpr int kSquarePitch = 33;
inline constexpr int kBoardPixels = kSquarePitch * kSide + 1;  // 265

// Where square 0 to 63 (row by row) lies on the board, and the square under a pixel (-1 for
// a gap or outside).
QRect SquarePlace(int square);
int SquareAt(QPoint pixel);

// The window's four square pictures, the stock discs drawn at 32 pixels: 0 a White disc,
// 1 a Black disc, 2 an empty square, 3 the mark of a legal move.
using SquarePictures = std::array<QImage, 4>;
SquarePictures MakeSquarePictures();

// The picture a square shows now.
int ShownDisc(const ReversiGame& game, int square);
// Every square as the game shows it now. Refreshes the board.
void ShowReversiBoard(shell::PictureSurface& board, const SquarePictures& disko, const ReversiGame& game);

// The dark ground whose lines show between the squares.
QImage BoardGround();

}  // namespace reversi
