/*
 * Draws the grid of stones on felt and finds the place under a click. Both take their positions
 * from StonePlaceCorner, so a click matches what is drawn.
 */
#include "games/rotation/common/stone_grid_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

#include <QPainter>

namespace rotation {

void LayStoneGridFelt(shell::PictureSurface& board) { shell::TileDiscPic(board, 14, 14, false); }

void DrawStoneGrid(shell::PictureSurface& board, const StoneGrid& places) {
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const QPoint at = StonePlaceCorner(row, column);
      const int place = places[std::size_t(row)][std::size_t(column)];
      // A ringed stone is drawn as a plain stone first, with the icon on top.
      shell::DrawDisc(board, kPlaceSide, place == kFelt ? 2 : 1, at.x(), at.y(), false);
      if (place == kRingedStone)
        board.paintWith([&](QPainter& p) { p.drawImage(at, shell::ArtPicture(QStringLiteral("main/iconSelect"))); },
                        QRect(at, QSize(kPlaceSide, kPlaceSide)));
    }
  board.refresh();
}

QPoint StonePlaceAt(QPoint point) {
  const int column = (point.x() - 1) / kPlacePitch, row = (point.y() - 1) / kPlacePitch;
  const QPoint inside = point - StonePlaceCorner(row, column);
  // The test below 1 is needed because (0 - 1) / 35 rounds to 0 and would pass as the first place.
  // At x = 33 the offset is 32, in the gap, so there is no place.
  if (point.x() < 1 || point.y() < 1 || column >= kGridColumns || row >= kGridRows || inside.x() >= kPlaceSide ||
      inside.y() >= kPlaceSide)
    return {-1, -1};
  return {column, row};
}

}  // namespace rotation
