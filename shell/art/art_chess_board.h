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
#include <QRect>
#include <QString>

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

}  // namespace shell
