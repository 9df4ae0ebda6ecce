#include "games/board/ruvik/ruvik_board_view.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "shell/art/art_chess.h"
#include "shell/art/art_chess_board.h"

namespace ruvik {
namespace {

constexpr QPointF kStatusAt(165, 345);
constexpr QPointF kUserMarker(347, 324);
constexpr QPointF kComputerMarker(347, 28);

QRect ScreenRect(DisplaySquare s, bool turned, double scale) {
  return turned ? shell::ChessSquareRect(9 - s.col, 9 - s.row, scale) : shell::ChessSquareRect(s.col, s.row, scale);
}

}  // namespace

int ZoomedBoardPixels(double scale) { return shell::ChessBoardEdge(kBoardPixels, scale); }

DisplaySquare SquareAtPoint(QPointF point, bool turned) {
  const double fx = (point.x() - kBoardOrigin) / kSquarePixels, fy = (point.y() - kBoardOrigin) / kSquarePixels;
  if (fx < 0 || fy < 0 || fx >= 8 || fy >= 8) return {};
  const int col = static_cast<int>(fx) + 1, row = static_cast<int>(fy) + 1;
  return turned ? DisplaySquare{9 - col, 9 - row} : DisplaySquare{col, row};
}

QPointF SquareCorner(DisplaySquare square, bool turned) {
  const int col = turned ? 9 - square.col : square.col, row = turned ? 9 - square.row : square.row;
  return {static_cast<double>(kBoardOrigin + kSquarePixels * (col - 1)),
          static_cast<double>(kBoardOrigin + kSquarePixels * (row - 1))};
}

int ButtonAtPoint(QPointF point) {
  for (int i = kReplayButtons - 1; i >= 0; --i) {
    const int x = shell::kChessButtonX[i];
    if (x + 25 < point.x() && point.x() < x + 39 && 346 < point.y() && point.y() < 360) return i;
  }
  return -1;
}

void BoardPainter::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  clean_ = {shell::ChessBoardPicture(scale, false), shell::ChessBoardPicture(scale, true)};
  // Each piece fills its 41-pixel square but for a margin of 3 at the sides and 3.5 above and below.
  const int side = shell::ChessBoardEdge(kSquarePixels, scale);
  for (int code = 1; code <= 12; ++code) {
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter p(&square);
    shell::PaintChessPiece(p, QRectF(3 * scale, 3.5 * scale, side - 6 * scale, side - 7 * scale), code);
    pieces_[static_cast<std::size_t>(code)] = square;
  }
}

QImage BoardPainter::frame(const BoardScene& scene) const {
  QImage image = clean_[scene.turned ? 1 : 0];
  QPainter p(&image);
  shell::PaintChessSideMarker(p, scene.userToMoveMarker ? kUserMarker : kComputerMarker, scale_);
  if (!scene.status.isEmpty()) {
    p.setFont(shell::ChessBoardFont(8, scale_));
    shell::PaintChessBoardText(p, QRectF(kStatusAt.x() * scale_, kStatusAt.y() * scale_, 165 * scale_, 16 * scale_),
                               Qt::AlignLeft | Qt::AlignVCenter, scene.status, QColor(255, 236, 150), scale_);
  }
  if (scene.markedKing.valid())
    shell::PaintChessKingMark(p, ScreenRect(scene.markedKing, scene.turned, scale_), scene.mate);
  for (DisplaySquare mark : {scene.markFrom, scene.markTo})
    if (mark.valid()) shell::PaintChessMoveMark(p, ScreenRect(mark, scene.turned, scale_), scale_);
  if (scene.board) {
    for (int row = 1; row <= 8; ++row)
      for (int col = 1; col <= 8; ++col) {
        const DisplaySquare s{col, row};
        const std::uint8_t code = CodeAt(*scene.board, s);
        if (code == 0 || std::find(scene.hidden.begin(), scene.hidden.end(), s) != scene.hidden.end()) continue;
        p.drawImage(ScreenRect(s, scene.turned, scale_).topLeft(), pieces_[code]);
      }
  }
  for (const FloatingPiece& f : scene.floating)
    if (f.code >= 1 && f.code <= 12)
      p.drawImage(QPointF(shell::ChessBoardEdge(f.corner.x(), scale_), shell::ChessBoardEdge(f.corner.y(), scale_)),
                  pieces_[f.code]);
  return image;
}

}  // namespace ruvik
