/*
 * Passes the Ruvik board's geometry questions to the shared chess board helpers, converting
 * between the two square types.
 */
#include "games/board/ruvik/ruvik_board_view.h"

namespace ruvik {

int ZoomedBoardPixels(double scale) { return shell::ChessBoardEdge(kBoardPixels, scale); }

DisplaySquare SquareAtPoint(QPointF point, bool turned) {
  const shell::ChessSquare s = shell::ChessSquareAt(point, turned);
  return {s.col, s.row};
}

QPointF SquareCorner(DisplaySquare square, bool turned) { return shell::ChessSquareCorner(OnBoard(square), turned); }

// With five buttons the mask is 31, one bit for each.
int ButtonAtPoint(QPointF point) { return shell::ChessButtonAt(point, (1u << kReplayButtons) - 1); }

}  // namespace ruvik
