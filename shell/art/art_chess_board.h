#pragma once
// The chess boards' picture, shared by both chess windows: squares of 41 from (16, 16) in a
// frame of 362 x 362 at 100 %, light and dark squares in a dark wooden margin with the rank
// digits and file letters, the button bar under the board, and the marks laid over it (the
// last move's squares, the king in check or mate, the side-to-move marker). Everything is laid
// out in the pixels of the 100 % board and drawn straight at the zoomed size, so that it stays
// sharp at every zoom.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace shell {

inline constexpr int kChessBoardPixels = 362;  // at 100 %
inline constexpr int kChessSquarePixels = 41;
inline constexpr int kChessBoardOrigin = 16;
inline constexpr int kChessButtonCount = 5;
// The left edges the buttons under the board are reckoned from; a button's icon stands at
// (x + 26, 347) and its press is taken between x + 25 and x + 39.
inline constexpr int kChessButtonX[kChessButtonCount] = {1, 17, 41, 57, 97};

// A length of the 100 % board at that zoom, on whole pixels.
int ChessBoardEdge(double logical, double scale);
// The square at screen column and row 1..8 (from the top left), on whole pixels, so that
// neighbouring squares meet without a seam.
QRect ChessSquareRect(int screenCol, int screenRow, double scale);

// The board without pieces or marks; turned (the user plays Black) it reads "87654321" down
// and "HGFEDCBA" across.
QImage ChessBoardPicture(double scale, bool turned);

// The pack's bold font at that size, zoomed.
QFont ChessBoardFont(double points, double scale);
// Text with a dark shadow to its lower right.
void PaintChessBoardText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor colour, double scale);
// The small side-to-move marker, its top left at a point of the 100 % board.
void PaintChessSideMarker(QPainter& p, QPointF at, double scale);
// The frame on a square of the last move, or on the piece being entered.
void PaintChessMoveMark(QPainter& p, const QRect& square, double scale);
// The king's square glowing cyan in check and magenta in mate.
void PaintChessKingMark(QPainter& p, const QRect& square, bool mate);

// --- The board in another style (Omble Chess's): squares shaded by four corners, the bar
// without icons for the window to lay on those it shows, a sixth button, and the handle in
// the bottom-right corner that the board is resized by.

// The sixth button, which shows alone while an engine thinks.
inline constexpr int kChessMoveNowButtonX = 81;

// The four corners' colours of a square.
struct ChessSquareShades {
  QColor topLeft, topRight, bottomLeft, bottomRight;
};
struct ChessBoardStyle {
  ChessSquareShades light, dark;
  bool resizeHandle = false;
};
QImage ChessBoardPicture(double scale, bool turned, const ChessBoardStyle& style);

// A square of the board: col 1..8 the files a..h, row 1..8 the ranks 8..1; 0 for none.
struct ChessSquare {
  int col = 0, row = 0;
  bool valid() const { return col >= 1 && col <= 8 && row >= 1 && row <= 8; }
  friend bool operator==(const ChessSquare&, const ChessSquare&) = default;
};
// Points of the 100 % board: the square under one (invalid off the squares), a square's
// top-left corner, and where a click reaches the middle of a square at a scale.
ChessSquare ChessSquareAt(QPointF point, bool turned);
QPointF ChessSquareCorner(ChessSquare square, bool turned);
QPoint ChessSquareCentre(ChessSquare square, bool turned, double scale);
// The buttons 0..5: the one under a point among those shown (bit i for button i), tried from
// the highest down, or -1; and where a click reaches one at a scale.
int ChessButtonAt(QPointF point, unsigned shown);
QPoint ChessButtonCentre(int button, double scale);
bool OnChessResizeHandle(QPointF point);

// A piece drawn off its square, dragged or sliding: its 41 x 41 cell's corner.
struct ChessFloatingPiece {
  std::uint8_t code = 0;
  QPointF corner;
};

// What a chess window shows on its board.
struct ChessBoardScene {
  const std::uint8_t* board = nullptr;  // 81 piece codes, index col + 9 row
  bool turned = false;
  ChessSquare markFrom, markTo;         // framed: the last move, or the piece being entered
  std::vector<ChessSquare> hidden;      // pieces left out where they stand
  std::vector<ChessFloatingPiece> floating;
  ChessSquare markedKing;               // in check
  bool mate = false;
  bool showMarker = true;               // the side-to-move marker
  bool userToMoveMarker = true;         // the marker by the user's side (the bottom) or the top
  unsigned icons = 0;                   // the buttons' icons laid over the bar, bit i for button i
  QString status;
};

class ChessBoardPainter {
 public:
  // The board's picture at a scale, turned or not.
  using Picture = std::function<QImage(double scale, bool turned)>;
  explicit ChessBoardPainter(Picture picture) : picture_(std::move(picture)) {}
  // Draws the pictures for that zoom factor once.
  void setScale(double scale);
  double scale() const { return scale_; }
  QImage frame(const ChessBoardScene& scene) const;

 private:
  Picture picture_;
  double scale_ = 0;
  // Not turned, turned: each drawn when first shown at the scale, as most games never turn.
  mutable std::array<QImage, 2> clean_;
  std::array<QImage, 13> pieces_;  // by code, square-sized
  std::array<QImage, 6> icons_;
};

}  // namespace shell
