/*
 * Connects the Corlith game to its picture: left presses become cell numbers for the game, and the
 * game's cell types become discs. Repainting is driven by the game's change count, compared with
 * the count last drawn. Loading blackens the surface and resets that count before the first level
 * starts.
 */
#include "games/levels/corlith/corlith_window.h"

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"

#include <QAction>

namespace corlith {
namespace {

constexpr const char* kHelpText =
    "Eat all the black pieces by moving the white piece in continuous line. White piece can eat the horizontally or "
    "vertically adjacent black piece, by clicking on it.";

// The stock disc of each cell type: outside the level, a black piece, the white piece, dead.
constexpr int kDiscOf[] = {2, 1, 0, 3};

}  // namespace

frmCorlith::frmCorlith(QWidget* parent, const LevelTable& levels)
    : LevelMouseWindow(parent, CorlithLevelVariant(), kSize), game_(shell::SharedRandom(), levels) {
  picBoard()->setBackColor(Qt::black);
  undo_ = ownItem(QStringLiteral("undo"), [this] { run([this] { return game_.undo(); }); });
  if (undo_) undo_->setEnabled(false);
}

void frmCorlith::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  picBoard()->setSurfaceSize(kSize);
  picBoard()->fillRect(QRect(QPoint(0, 0), kSize), Qt::black);
  // The surface has just been blackened, so the remembered count must not match the game's or
  // redraw would skip the discs.
  drawnChanges_ = -1;
  startFirstLevel();
}

Effects frmCorlith::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Down || mouse.button != Qt::LeftButton) return {};
  // The lines between the cells belong to no cell.
  const int x = static_cast<int>(mouse.x) - 1, y = static_cast<int>(mouse.y) - 1;
  // Pixel 33 gives x = 32, a line; pixel 34 gives 33, the first pixel of column 1. Negatives are
  // refused first, because -1 / 33 is 0 and would pass as column 0.
  if (x < 0 || y < 0 || x % kCellStep == 32 || y % kCellStep == 32 || x / kCellStep >= kSide) return {};
  return game_.click(kSide * (y / kCellStep) + x / kCellStep);
}

void frmCorlith::redraw() {
  // Done ahead of the early return, so the action follows the game even when the discs need no
  // repainting.
  if (undo_) undo_->setEnabled(game_.undoEnabled());
  if (game_.changes() == drawnChanges_) return;
  drawnChanges_ = game_.changes();
  shell::PictureSurface& board = *picBoard();
  for (int n = 0; n < kCellCount; ++n) {
    const QRect cell = CellRect(n);
    shell::DrawDisc(board, 32, kDiscOf[game_.type(n)], cell.x(), cell.y(), false);
  }
  board.refresh();
}

}  // namespace corlith
