#pragma once
// The board picture of the chess windows. Everything is laid out in the pixels of the
// 362 x 362 board at 100 % (squares of 41 from (16, 16), the digits and letters in the margin,
// the button bar and the status line under the board, a resize handle in the corner) and
// drawn straight at the zoomed size, so that pieces and texts stay sharp at every zoom.
#include "games/board/chessboard/chess_slide.h"
#include "games/board/chessboard/chess_square.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace shell {
class GameWindow;
}

namespace chessboard {

inline constexpr int kBoardPixels = 362;  // at 100 %
inline constexpr int kMostButtons = 6;
inline constexpr int kSlideFrameMs = 16;
// The buttons' left edges, less 25: button i's icon is at (kButtonX[i] + 26, 347).
inline constexpr int kButtonX[kMostButtons] = {1, 17, 41, 57, 97, 81};

// The board's size on screen at a zoom factor.
int ZoomedBoardPixels(double scale);
// The square under a point of the 100 % board; the board is turned when the user plays
// Black. Invalid off the squares.
Square SquareAtPoint(QPointF point, bool turned);
// The top-left corner of a square in the 100 % board.
QPointF SquareCorner(Square square, bool turned);
// The button under a point of the 100 % board among those shown (bit i for button i), tried
// from the highest down; -1 for none.
int ButtonAtPoint(QPointF point, unsigned shown);
// The resize handle in the board's bottom-right corner.
bool OnResizeHandle(QPointF point);
// Where a click reaches the middle of a square, or of a button, on the board at that scale.
QPoint SquareCentre(Square square, bool turned, double scale);
QPoint ButtonCentre(int button, double scale);

// A piece drawn off its square: dragged, or sliding; its 41 x 41 cell's corner.
struct FloatingPiece {
  std::uint8_t code = 0;
  QPointF corner;
};

struct BoardScene {
  const std::uint8_t* board = nullptr;  // 81 piece codes, index col + 9 row
  bool turned = false;
  Square markFrom, markTo;              // framed: the last move, or the piece being entered
  std::vector<Square> hidden;           // pieces left out where they stand
  std::vector<FloatingPiece> floating;
  Square markedKing;                    // in check
  bool mate = false;
  bool showMarker = true;               // the side-to-move marker
  bool userToMoveMarker = true;         // the marker by the user's side (the bottom) or the top
  unsigned buttons = 0;                 // the icons shown, bit i for button i
  QString status;
};

// The scene shows a sliding move: the position before it, its pieces off their squares.
void ShowSlide(BoardScene& scene, const MoveSlide& slide);
// Plays the slide in the window's frame loop, a frame each 16 ms, the window drawing it
// meanwhile; the slide is gone afterwards.
void PlaySlide(shell::GameWindow& window, std::optional<MoveSlide>& slide);

// The four corners' colours of a square, lit from the upper left.
struct SquareShades {
  QColor topLeft, topRight, bottomLeft, bottomRight;
};

// What sets one chess window's board apart.
struct BoardStyle {
  SquareShades light, dark;
  QColor checkGlow{0, 255, 255};
  QColor mateGlow{255, 0, 255};
  bool resizeHandle = false;
};

class BoardPainter {
 public:
  explicit BoardPainter(BoardStyle style) : style_(style) {}
  // Draws the pictures for that zoom factor once.
  void setScale(double scale);
  double scale() const { return scale_; }
  QImage frame(const BoardScene& scene) const;

 private:
  QImage cleanBoard(bool turned) const;

  BoardStyle style_;
  double scale_ = 0;
  std::array<QImage, 2> clean_;    // not turned, turned
  std::array<QImage, 13> pieces_;  // by code, square-sized
  std::array<QImage, kMostButtons> icons_;
};

}  // namespace chessboard
