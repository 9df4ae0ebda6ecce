/*
 * Builds the Kono window from one design record and draws the board from the game's current state,
 * keeping no copy of its own.
 */
#include "games/board/kono/kono_window.h"

namespace kono {
namespace {

using hunt::OptionGroup;

const hunt::HuntDesign kDesign{
    frmKono::kSize,
    std::nullopt,
    false,
    OptionGroup{"edededf",
                "Your opponent, black player",
                "bp",
                {"Human", "Computer - Level 1", "Computer - Level 2", "Computer - Level 3"},
                2},
    OptionGroup{"ffrfrf", "Who goes first", "wgf", {"White player", "Black player", "Random"}, 2},
    QRect(21, 55, 88, 24),
    kHelpText,
};

}  // namespace

// The static_cast in game() relies on the game created here being a KonoGame.
frmKono::frmKono(QWidget* parent) : HuntWindow(parent, std::make_unique<KonoGame>(), kDesign) {
  hunt::PaintFrameBackground(*picBoard());
}

void frmKono::paintBoard() {
  const KonoGame& g = game();
  const std::optional<Cell> selected = g.selectedCell();
  for (int box = 0; box < boxCount(); ++box) {
    const Cell cell{box / kono::kSize, box % kono::kSize};
    const int code = g.board().CellAt(cell.r, cell.c);
    // A negative cell code becomes the felt disc; other codes serve as disc numbers unchanged.
    // With no selection the optional is empty and equals no cell.
    paintDisc(shownPlace(box).topLeft(), code < 0 ? hunt::kFeltDisc : code, selected == cell);
  }
}

}  // namespace kono
