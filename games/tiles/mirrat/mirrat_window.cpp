/*
 * Connects the purse window to the Mirrat rules: a press on the board, with whichever button,
 * becomes a cell number and runs through play(), and the black field gets a look of its own.
 * Everything else on show is left to PurseWindow.
 */
#include "games/tiles/mirrat/mirrat_window.h"

#include "shell/art/picture_surface.h"

namespace mirrat {
namespace {

constexpr const char* kHelpText =
    "Group all the same images connecting them, horizontally or vertically, in any shape, by sliding. When all the "
    "same are grouped, they disappear. Slide the images to an empty black field. You can move a black field by "
    "clicking the images around it, thus sliding the images. If the field is grey mouse you can click on it turning "
    "it to the black field.\r\n"
    "When you move an image you lose 1$. If you lose all the cash the game is over. The quality of playing is "
    "measured by the remaining cash.";

}  // namespace

// The base receives game_ before that member is constructed, so its constructor may keep the
// reference but not use the game yet.
frmMirrat::frmMirrat(QWidget* parent)
    : PurseWindow(game_, {.board = {342, 344}, .continueAt = {125, 158}, .defaultOption = kDefaultOption, .purses = &kPurses}, parent) {
  connect(picBoard(), &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(QPointF(x, y));
            if (cell >= 0) play([this, cell] { return game_.press(cell); });
          });
}

void frmMirrat::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

// The black field is an empty cell too, so it must be caught before the base chooses a look.
frmMirrat::CellLook frmMirrat::lookOf(int cell) const {
  if (game_.black(cell)) return {.back = Qt::black};
  return PurseWindow::lookOf(cell);
}

}  // namespace mirrat
