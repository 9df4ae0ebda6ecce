/*
 * Converts between cells and board pixels, and paints the cube by the same geometry.
 * SquareCorner() is the base for the squares, the coin positions and the plates, and CellAt()
 * reverses it for clicks, so a change of pitch or lean has to keep both directions in step.
 * CubeGround() paints the empty cube, and RedrawCube() adds coins and marks on the board.
 */
#include "games/lineup/hemrol3d/hemrol3d_view.h"

#include "shell/art/art.h"
#include "shell/art/art_hemrol.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

#include <cmath>

namespace hemrol3d {
namespace {

int LayerPitch(int side) { return side == 3 ? 46 : 58; }
QSizeF CubeExtent(int side) {
  // The large cube takes 56 x 4 = 224 by 58 x 3 + 12 x 4 = 222 pixels, the small one 168 by 128;
  // both fit the 252 x 246 board.
  return {double((kColumnPitch + kRowLean) * side), double(LayerPitch(side) * (side - 1) + kRowPitch * side)};
}
// The top-left corner of the cube's picture on the board: the cube sits in the middle.
QPointF CubeOrigin(int side) {
  const QSizeF extent = CubeExtent(side);
  return {std::floor((kCubeBoardSize.width() - extent.width()) / 2),
          std::floor((kCubeBoardSize.height() - extent.height()) / 2)};
}
// The top-left corner of the cell's square (its top edge's left end).
QPointF SquareCorner(int side, Cell cell) {
  const QPointF origin = CubeOrigin(side);
  // Rows nearer the front start further left, hence side - row: in the large cube, whose origin is
  // at x = 14, row 0 starts at 14 + 96 = 110 and row 3 at 38.
  return {origin.x() + kRowLean * (side - cell.row) + kColumnPitch * cell.column,
          origin.y() + LayerPitch(side) * cell.layer + kRowPitch * cell.row};
}

}  // namespace

QPolygonF CellSquare(int side, Cell cell) {
  // Clockwise from the top left; CubeGround() picks its plate corners by these positions, 0 to 3.
  const QPointF c = SquareCorner(side, cell);
  return QPolygonF({c, c + QPointF(kColumnPitch, 0), c + QPointF(kColumnPitch - kRowLean, kRowPitch),
                    c + QPointF(-kRowLean, kRowPitch)});
}

QPointF CellMiddle(int side, Cell cell) {
  return SquareCorner(side, cell) + QPointF((kColumnPitch - kRowLean) / 2.0, kRowPitch / 2.0);
}

int CellAt(int side, QPointF point) {
  const QPointF origin = CubeOrigin(side);
  const double down = point.y() - origin.y();
  // Tested before the cast below, which rounds toward zero and would turn a point just above the
  // cube into layer 0.
  if (down < 0) return -1;
  const int layer = int(down / LayerPitch(side));
  const double inLayer = down - LayerPitch(side) * layer;
  const int row = int(inLayer / kRowPitch);
  // The gap under a layer belongs to no cell: the large cube's rows fill 48 of 58 pixels, so an
  // offset of 50 gives row 4 and is refused.
  if (layer >= side || row >= side) return -1;
  const QPointF corner = SquareCorner(side, {layer, row, 0});
  // Undoes the slant. The 2.0 is kRowLean / kRowPitch and has to follow them. A square's middle
  // lies 4 right of and 6 below its corner, so column 0 gives 4 + 12 = 16, half of the 32-pixel
  // pitch.
  const double across = point.x() - corner.x() + 2.0 * (inLayer - kRowPitch * row);
  if (across < 0) return -1;
  const int column = int(across / kColumnPitch);
  return column < side ? IndexOf({layer, row, column}) : -1;
}

QImage CubeGround(int side, const QImage& backdrop) {
  QImage ground = backdrop.convertToFormat(shell::kSurfaceFormat);
  QPainter p(&ground);
  p.setRenderHint(QPainter::Antialiasing);
  const QImage& square = shell::ArtPicture(shell::HemrolSquareName());
  const int last = side - 1;
  for (int layer = 0; layer < side; ++layer) {
    // The plate under the layer, a little larger than its squares, with a shadow below.
    const QPointF a = CellSquare(side, {layer, 0, 0})[0], b = CellSquare(side, {layer, 0, last})[1];
    const QPointF c = CellSquare(side, {layer, last, last})[2], d = CellSquare(side, {layer, last, 0})[3];
    const QPolygonF plate({a + QPointF(-2, -3), b + QPointF(4, -3), c + QPointF(2, 3), d + QPointF(-4, 3)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 60, 60));
    p.drawPolygon(plate.translated(2, 4));
    const int shade = 40 + 14 * layer;
    p.setBrush(QColor(shade, 70 + shade / 2, 130, 235));
    p.setPen(QPen(QColor(12, 30, 70), 1.2));
    p.drawPolygon(plate);
    // The picture's left edge belongs at the square's bottom-left corner, so it is drawn kRowLean
    // to the left of the top-left one.
    for (int row = 0; row < side; ++row)
      for (int column = 0; column < side; ++column)
        p.drawImage(SquareCorner(side, {layer, row, column}) - QPointF(kRowLean, 0), square);
  }
  return ground;
}

void RedrawCube(shell::PictureSurface& board, const HemrolGame& game) {
  board.clear();
  const int side = game.side();
  board.paintWith([&](QPainter& p) {
    const auto coin = [&](int cell, int picture) {
      const QPointF at = CellMiddle(side, CellOf(cell)) - QPointF(shell::kHemrolCoinSize.width() / 2.0,
                                                                    shell::kHemrolCoinSize.height() / 2.0 + 1);
      p.drawImage(at, shell::ArtPicture(shell::HemrolCoinName(picture)));
    };
    for (const int cell : game.cube().indexes()) {
      const int holds = game.cube().cells[cell];
      // A mark wins over the cell's content: a coin that completed a line has already left the
      // cube, yet shows until the marks are cleared.
      if (game.marks().count(cell)) coin(cell, game.marks().at(cell));
      else if (holds == kGreen || holds == kBrown) coin(cell, holds);
    }
  });
  board.markAllDirty();
  board.refresh();
}

}  // namespace hemrol3d
