/*
 * Maps cells to rectangles and back, and draws the whole board from the looks the game reports.
 * Drawing and hit-testing both use SpreadCellPlace, so a click lands on the cell seen there.
 */
#include "games/lineup/common/spread_view.h"

#include "shell/art/art.h"
#include "shell/art/art_abalone.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

#include <QPainter>

namespace lineup {
namespace {

constexpr int kBigSide = 7;

}  // namespace

QRect SpreadCellPlace(const SpreadBoard& board, SpreadCell c) {
  if (board.grid() == SpreadGrid::Hex) return shell::AbaloneCellPlace(c.a, c.b);
  // Centres a smaller board in the space of a 7 x 7 one: side 5 gives ring 1, so its cell (0, 0)
  // is drawn where the big board has (1, 1).
  const int ring = (kBigSide - board.spSize) / 2;
  return {QPoint(shell::kSquareGridLeft + shell::kSquareGridPitch * (c.b + ring),
                 shell::kSquareGridTop + shell::kSquareGridPitch * (c.a + ring)),
          shell::kAbaloneCellSize};
}

SpreadCell SpreadCellAtPoint(const SpreadBoard& board, QPoint point) {
  for (int a = board.ScanFirst(); a <= board.ScanLast(); ++a)
    for (int b = board.ScanFirst(); b <= board.ScanLast(); ++b)
      if (board.Playable({a, b}) && SpreadCellPlace(board, {a, b}).contains(point)) return {a, b};
  return kNoSpreadCell;
}

int SpreadPictureIndex(const SpreadLook& look) { return look.owner < 0 ? 0 : look.owner == kSpreadBlue ? 2 : 1; }

void DrawSpreadBoard(shell::PictureSurface& surface, const SpreadGame& game) {
  const SpreadBoard& board = game.board();
  surface.clear();
  surface.paintWith([&](QPainter& p) {
    for (int a = board.ScanFirst(); a <= board.ScanLast(); ++a)
      for (int b = board.ScanFirst(); b <= board.ScanLast(); ++b) {
        const SpreadLook look = game.Look({a, b});
        if (!look.shown) continue;
        const QRect place = SpreadCellPlace(board, {a, b});
        p.drawImage(place.topLeft(), shell::ArtPicture(shell::AbalonePictureName(SpreadPictureIndex(look))));
        // Drawn after the cell's picture so that the ring stays on top.
        if (look.marked) shell::DrawSelectionRing(p, place);
      }
  });
  surface.refresh();
}

}  // namespace lineup
