#pragma once
// The Ruvik Chess board as the game shows it: the chess boards' picture of the art module
// with the pieces, the marks, the side-to-move marker and the status line laid over it. Points
// are given in the pixels of the 362 x 362 board at 100 %; everything is drawn straight at the
// zoomed size, so that pieces and texts stay sharp at every zoom.
#include "games/board/ruvik/ruvik_rules.h"
#include "shell/art/art_chess_board.h"

#include <QPointF>

namespace ruvik {

inline constexpr int kBoardPixels = shell::kChessBoardPixels;  // at 100 %
inline constexpr int kSquarePixels = shell::kChessSquarePixels;
inline constexpr int kBoardOrigin = shell::kChessBoardOrigin;
inline constexpr int kReplayButtons = shell::kChessButtonCount;

// The board's size on screen at a zoom factor.
int ZoomedBoardPixels(double scale);
// The square under a point of the 100 % board, as the display board names it (the board is
// turned when the user plays Black); invalid off the squares.
DisplaySquare SquareAtPoint(QPointF point, bool turned);
// The top-left corner of a display square in the 100 % board.
QPointF SquareCorner(DisplaySquare square, bool turned);
// The replay button under a point of the 100 % board, or -1.
int ButtonAtPoint(QPointF point);

inline shell::ChessSquare OnBoard(DisplaySquare s) { return {s.col, s.row}; }

using FloatingPiece = shell::ChessFloatingPiece;
using BoardScene = shell::ChessBoardScene;

// The art module's chess board with its five buttons, and the pieces and marks over it.
class BoardPainter : public shell::ChessBoardPainter {
 public:
  BoardPainter() : ChessBoardPainter([](double scale, bool turned) { return shell::ChessBoardPicture(scale, turned); }) {}
};

}  // namespace ruvik
