#pragma once
// The chess pieces and the chess boards' button icons, shared by the chess windows. They are
// drawn by code at any size, so that a zoomed board stays sharp; the catalogue keeps the
// sheet at its designed size ("chess/pieces/sheet") and each piece by name.
//
// Piece codes: 1..6 White's pawn, knight, bishop, rook, queen, king; 7..12 Black's.
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace shell {

// "chess/pieces/white-pawn" .. "chess/pieces/black-king"; empty for another code.
QString ChessPieceName(int code);

// The piece of that code drawn into cell, lit from the upper left, with its shadow.
void PaintChessPiece(QPainter& p, const QRectF& cell, int code);
// The piece alone on a transparent picture of that size.
QImage ChessPiecePicture(int code, QSize size);

// The icons of the buttons under a chess board.
enum ChessIcon {
  kIconToStart,      // the first position
  kIconBack,         // one ply back
  kIconForward,      // one ply forward
  kIconToEnd,        // the last position
  kIconEngineMoves,  // the engine moves now
  kIconMoveNow,      // the engine stops thinking and moves
};
inline constexpr int kChessIconCount = 6;
// An icon in a transparent square of that side.
QImage ChessIconPicture(int icon, int side);

// The sheet: pieces in 35 x 34 cells, White's row at y 0 and Black's at y 33, x = 35 (kind - 1);
// the icons 12 x 12 at (210, 11 n). Transparent where nothing is drawn; scale enlarges it all.
inline constexpr QSize kChessSheetSize{222, 67};
inline constexpr QSize kChessCellSize{35, 34};
QImage ChessPieceSheet(double scale = 1.0);

}  // namespace shell
