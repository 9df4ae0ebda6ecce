#pragma once
// The Ruvik Chess board as the game shows it: the chess boards' picture of the art module
// with the pieces, the marks, the side-to-move marker and the status line laid over it. Points
// are given in the pixels of the 362 x 362 board at 100 %; everything is drawn straight at the
// zoomed size, so that pieces and texts stay sharp at every zoom.
#include "games/board/ruvik/ruvik_rules.h"
#include "shell/art/art_chess_board.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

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

// A piece drawn off its square: dragged, or sliding; its 41 x 41 cell's corner.
struct FloatingPiece {
  std::uint8_t code = 0;
  QPointF corner;
};

struct BoardScene {
  const DisplayBoard* board = nullptr;
  bool turned = false;
  DisplaySquare markFrom, markTo;      // framed: the last move, or the piece being entered
  std::vector<DisplaySquare> hidden;   // pieces left out where they stand
  std::vector<FloatingPiece> floating;
  DisplaySquare markedKing;            // in check
  bool mate = false;
  bool userToMoveMarker = true;        // the marker by the user's side (the bottom) or the top
  QString status;
};

class BoardPainter {
 public:
  // Draws the pictures for that zoom factor once.
  void setScale(double scale);
  double scale() const { return scale_; }
  QImage frame(const BoardScene& scene) const;

 private:
  double scale_ = 0;
  std::array<QImage, 2> clean_;   // not turned, turned
  std::array<QImage, 13> pieces_; // by code, square-sized
};

}  // namespace ruvik
