#pragma once
// The chess pieces and the chess boards' button icons, shared by the chess windows. They are
// drawn by code at any size, so that a zoomed board stays sharp; the catalogue keeps the
// sheet at its designed size ("chess/pieces/sheet") and each piece by name.
//
// Piece codes: 1..6 White's pawn, knight, bishop, rook, queen, king; 7..12 Black's.
#include <QImage>
#include <QColor>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

namespace shell {

// "chess/pieces/white-pawn" .. "chess/pieces/black-king"; empty for another code.
QString ChessPieceName(int code);

// The piece of that code drawn into cell, lit from the upper left, with its shadow unless the
// shadow is left out.
void PaintChessPiece(QPainter& p, const QRectF& cell, int code, bool shadow = true);
// The piece's silhouette, outline included, filled in one colour.
void PaintChessSilhouette(QPainter& p, const QRectF& cell, int code, QColor colour);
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

// The 32-pixel tiles of the chess-piece games, which set pieces into a board by masking:
// "vintora/figure" holds the pieces without shadows on a white ground, one column per kind
// (pawn, knight, bishop, rook, queen, king) and White's row above Black's; "vintora/m_ppic" is
// its mask, each piece's silhouette white and the rest black. A piece stands on any ground
// when its mask tile is ORed onto the ground and its figure tile ANDed over that.
inline constexpr int kPieceTileSide = 32;
inline constexpr QSize kPieceTileSheetSize{6 * kPieceTileSide, 2 * kPieceTileSide};
QRect PieceTileRect(int code);  // the tile of a piece code 1..12 in both sheets
QImage PieceTileSheet();
QImage PieceTileMask();
// Sets the piece of a code 1..12 into what is drawn at `at`, by its mask and figure tiles.
void PaintPieceTile(QPainter& p, QPoint at, int code);

// The chess-piece puzzles' knights, 32 x 32 on a transparent ground: "mulvenn/konj/1" the
// white knight and "mulvenn/konj/2" the black one.
QString PuzzleKnightName(int colour);

}  // namespace shell
