/*
 * Maps between board cells and pixels and paints the board. CellPlace and CellAtPoint are inverses
 * built on the same constants, so a change to the layout has to keep them in step, and BoardPixels
 * with them.
 */
#include "games/lineup/quorrin/quorrin_view.h"

#include "games/lineup/common/crossing_view.h"
#include "shell/art/art.h"
#include "shell/art/art_crossing_games.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

namespace quorrin {
namespace {

constexpr int kLeft = 9, kTop = 10;
constexpr int kWidth = 22, kHeight = 19;

}  // namespace

// A step along both axes moves 11 + 22 = 33 pixels right. Side 11 gives 372 x 231, and its last
// cell, at (339, 200), leaves 11 pixels on the right and 12 below.
QSize BoardPixels(int side) { return {33 * (side - 1) + 42, 19 * (side - 1) + 41}; }

QRect CellPlace(int x, int y) { return {kLeft + 11 * x + kWidth * y, kTop + kHeight * x, kWidth, kHeight}; }

Cell CellAtPoint(int side, QPoint point) {
  // Tested before the division, which rounds towards zero and would put a point just above the
  // board in row 0; shifted < 0 below guards the columns likewise.
  if (point.y() < kTop) return {-1, -1};
  const int x = (point.y() - kTop) / kHeight;
  // Point (50, 40) is in row 30 / 19 = 1, shifted is 50 - 9 - 11 = 30, and the column is 30 / 22 =
  // 1.
  const int shifted = point.x() - kLeft - 11 * x;
  if (x >= side || shifted < 0) return {-1, -1};
  const int y = shifted / kWidth;
  if (y >= side) return {-1, -1};
  return {x, y};
}

int CellPicture(int value) {
  switch (value) {
    case kBlue: return 1;
    case kRed: return 2;
    case kBlueChainMark: return 3;
    case kRedChainMark:
    case kComputerChainMark: return 4;
    default: return 0;
  }
}

void DrawQuorrinBoard(shell::PictureSurface& surface, const QuorrinBoard& board) {
  const int n = board.side();
  const lineup::CornerCells c{CellPlace(0, 0), CellPlace(0, n - 1), CellPlace(n - 1, 0), CellPlace(n - 1, n - 1)};
  lineup::DrawCrossingBoard(surface, BoardPixels(n), c, [&](QPainter& p) {
    using lineup::DrawBorderLine;
    using lineup::kRedBorder;
    // This line runs through the lower left corners of the first column's cells, the next through
    // the upper right corners of the last column's.
    DrawBorderLine(p, kRedBorder, QPointF(c.first.left(), c.first.top() + kHeight),
                   QPointF(c.bottomFirst.left(), c.bottomFirst.top() + kHeight));
    DrawBorderLine(p, kRedBorder, QPointF(c.topLast.left() + kWidth, c.first.top()),
                   QPointF(c.last.left() + kWidth, c.last.top()));
    DrawBorderLine(p, kRedBorder, QPointF(c.first.left() - 1, c.first.top()),
                   QPointF(c.first.left() - 1, c.first.top() + kHeight));
    DrawBorderLine(p, kRedBorder, QPointF(c.last.left() + kWidth + 1, c.last.top()),
                   QPointF(c.last.left() + kWidth + 1, c.last.top() + kHeight + 2));
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y)
        p.drawImage(CellPlace(x, y).topLeft(), shell::ArtPicture(shell::HexCellName(CellPicture(board.at(x, y)))));
  });
}

}  // namespace quorrin
