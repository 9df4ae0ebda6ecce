#pragma once
// Drawing the Connect Four board: every cell is a 40 x 40 picture from the pack's strip of
// round pieces (a yellow disc, a red disc, or the white of an empty hole), the column's
// first row at the bottom.
#include "games/lineup/connect4/connect4_rules.h"

#include <QImage>
#include <QPoint>

namespace shell {
class PictureSurface;
}

namespace connect4 {

inline constexpr int kCellPixels = 40;
inline constexpr int kBoardWidth = kColumns * kCellPixels;   // 280
inline constexpr int kBoardHeight = kRows * kCellPixels;     // 240

// The top-left pixel of a cell on the board.
constexpr QPoint SlotOrigin(int column, int row) { return {(column - 1) * kCellPixels, kBoardHeight - row * kCellPixels}; }

// One cell: value kYellow, kRed or kEmpty.
void DrawSlot(shell::PictureSurface& board, int column, int row, int value);
// Every cell as the game shows it now: the discs on the board, the falling disc, and the
// flashed line dark while it is off. Refreshes the board.
void RedrawSlots(shell::PictureSurface& board, const Connect4Game& game);

// The status panel: its gradient with, for a side named, that side's disc at the left.
void DrawStatusPanel(shell::PictureSurface& panel, int side);

// The window's ground: a deep blue backdrop with the board's raised frame around `board`.
QImage WindowGround(QSize size, QRect board);

}  // namespace connect4
