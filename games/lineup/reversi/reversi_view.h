#pragma once
// Drawing the Reversi board: 64 squares of 32 pixels, a pixel apart, each one of the four
// stock pictures (a White disc, a Black disc, the empty felt, the mark of a legal move), the
// last move ringed; and the status panel with a small disc beside each count.
#include "games/lineup/reversi/reversi_rules.h"

#include <QImage>
#include <QRect>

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

// The stock picture a square shows now: 0 White, 1 Black, 2 empty, 3 a legal move.
int ShownDisc(const ReversiGame& game, int square);
// Every square as the game shows it now. Refreshes the board.
void ShowReversiBoard(shell::PictureSurface& board, const ReversiGame& game);

// The dark ground whose lines show between the squares.
QImage BoardGround();
// The status panel's kept picture: the blue gradient with a disc of each colour at `white`
// and `black`.
void PaintStatusPanel(shell::PictureSurface& panel, QPoint white, QPoint black);

}  // namespace reversi
