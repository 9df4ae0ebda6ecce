/*
 * Defines the Ravonel window's options and draws its board. paintBoard walks the places on screen
 * and asks boxShownAt which board box each one shows, so turning the view leaves the game's cells
 * alone.
 */
#include "games/board/ravonel/ravonel_window.h"

namespace ravonel {
namespace {

using hunt::OptionGroup;

const hunt::HuntDesign kDesign{
    frmRavonel::kSize,
    OptionGroup{"drffr", "Your pieces", "wp", {"White pieces", "Black pieces"}, 0},
    true,
    OptionGroup{"edededf", "Your opponent", "bp", {"Human", "Computer - Level 1", "Computer - Level 2"}, 2},
    OptionGroup{"ffrfrf", "Who goes first", "wgf", {"You", "Opponent", "Random"}, 2},
    QRect(21, 71, 88, 24),
    kHelpText,
};

}  // namespace

frmRavonel::frmRavonel(QWidget* parent) : HuntWindow(parent, std::make_unique<RavonelGame>(), kDesign) {
  hunt::PaintFrameBackground(*picBoard());
}

void frmRavonel::paintBoard() {
  const RavonelGame& g = game();
  for (int shown = 0; shown < boxCount(); ++shown) {
    const int box = boxShownAt(shown);
    const Cell cell{box / kColumns, box % kColumns};
    const int code = g.board().CellAt(cell.r, cell.c);
    // The place comes from the screen index, the colour from the box: when turned, place 0 shows
    // box 19.
    paintDisc(shownPlace(shown).topLeft(), code < 0 ? hunt::kFeltDisc : code, g.selected() == cell);
  }
}

}  // namespace ravonel
