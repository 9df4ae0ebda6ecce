/*
 * Draws the 4 x 4 fields as discs and rings the selected one. The constructor gives the base
 * window a new VormundGame and connects the search hooks; shownPlace supplies the pixel place that
 * paintBoard draws in.
 */
#include "games/lineup/vormund/vormund_window.h"

#include <QPainter>

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

namespace vormund {
namespace {

constexpr int kFieldPixels = 32;
// One pixel more than the field, which leaves a gap between neighbours.
constexpr int kFieldPitch = 33;


}  // namespace

frmVormund::frmVormund(QWidget* parent) : LineupHuntWindow(
          parent, std::make_unique<VormundGame>(), lineup::LineupDesign(kSize, 2, QRect(23, 55, 88, 24), kHelpText)) {
  picBoard()->setBackColor(Qt::white);
  picBoard()->setPicture({});
  game().setSearchHooks(searchHooks());
}

QRect frmVormund::shownPlace(int shown) const {
  const int row = shown / kBoardSize, column = shown % kBoardSize;
  // Box 6 is row 1, column 2, and starts at pixel (67, 34).
  return {kFieldPitch * column + 1, kFieldPitch * row + 1, kFieldPixels, kFieldPixels};
}

void frmVormund::paintBoard() {
  const VormundGame& g = game();
  const std::optional<Spot> selected = g.selectedSpot();
  for (int box = 0; box < boxCount(); ++box) {
    const Spot at{box / kBoardSize, box % kBoardSize};
    const int code = g.board().CellAt(at);
    const QRect place = shownPlace(box);
    shell::DrawDisc(*picBoard(), kFieldPixels, code < 0 ? hunt::kFeltDisc : code, place.x(), place.y(), false);
    // With nothing selected the optional is empty and equals no field.
    if (selected == at)
      picBoard()->paintWith([&](QPainter& p) { shell::DrawSelectionRing(p, place); }, place);
  }
}

}  // namespace vormund
