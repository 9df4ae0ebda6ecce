/*
 * Turns the mouse events of the purse board into one drag at a time and draws its progress. A
 * press on a draggable cell gives the game its source, moves only track the grey cell under the
 * pointer, and the release hands the drop to the game. The window holds the drag flag and the
 * target, while the game holds the source, so both sides have to be ended together.
 */
#include "games/tiles/quillan/quillan_window.h"

#include <QCursor>
#include <QPixmap>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

namespace quillan {
namespace {

constexpr const char* kHelpText =
    "Group all the same images connecting them, horizontally or vertically, in any shape. When all the same images "
    "are grouped, they disappear. You can drag and drop any non grey field and swap it only with grey field.\r\n"
    "When you move an image you lose 1$, and when you move a white field you lose 10$. If you lose all the cash the "
    "game is over. The quality of playing is measured by the remaining cash.";

constexpr QColor kSourceRing(255, 214, 40);
constexpr QColor kTargetRing(120, 230, 120);

}  // namespace

frmQuillan::frmQuillan(QWidget* parent)
    : PurseWindow(game_, {.board = {344, 344}, .continueAt = {125, 158}, .defaultOption = kDefaultOption, .purses = &kPurses},
                  parent) {
  shell::PictureSurface* board = picBoard();
  connect(board, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) onPress(QPointF(x, y));
          });
  connect(board, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { onMove(QPointF(x, y)); });
  connect(board, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) onRelease(QPointF(x, y));
          });
}

void frmQuillan::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(QString::fromLatin1(kHelpText));
}

void frmQuillan::onPress(QPointF at) {
  const int cell = CellAt(at);
  if (cell < 0) return;
  // A press while a move runs is refused with the beep; one on a cell that cannot be dragged
  // starts nothing.
  run([this, cell] {
    // Tested again here although dragEnter tests it too, because dragging_ and the cursor must not
    // be set for a drag the game did not take.
    if (!game_.draggable(cell)) return Effects{};
    game_.dragEnter(cell);
    dragging_ = true;
    picBoard()->setCursor(QCursor(QPixmap::fromImage(shell::ArtPicture(QStringLiteral("main/picDragIcon"))), 16, 16));
    return Effects{};
  }, {.beepWhenRefused = true});
}

void frmQuillan::onMove(QPointF at) {
  if (!dragging_) return;
  const int cell = CellAt(at);
  // Only an empty cell counts as a target; an occupied cell and the space outside both give -1, so
  // no landing is shown there.
  const int target = cell >= 0 && game_.empty(cell) ? cell : -1;
  // The pointer sends many moves within one cell, so the board is redrawn only when the target
  // changes.
  if (target == target_) return;
  target_ = target;
  redraw();
}

void frmQuillan::onRelease(QPointF at) {
  if (!dragging_) return;
  // The window's side ends first on either path; the game's source stays set until drop or
  // dragLost clears it.
  endDrag();
  const int cell = CellAt(at);
  if (cell < 0) {
    game_.dragLost();
    redraw();
    return;
  }
  play([this, cell] { return game_.drop(cell); });
}

void frmQuillan::endDrag() {
  dragging_ = false;
  target_ = -1;
  picBoard()->unsetCursor();
}

frmQuillan::CellLook frmQuillan::lookOf(int cell) const {
  if (dragging_ && target_ == cell && game_.source()) {
    // Where the dragged cell would land, it shows through.
    CellLook landing = PurseWindow::lookOf(*game_.source());
    landing.faded = true;
    landing.ring = kTargetRing;
    return landing;
  }
  CellLook look = PurseWindow::lookOf(cell);
  // An empty optional equals no cell number, so nothing is ringed when no drag has a source.
  if (game_.source() == cell) look.ring = kSourceRing;
  return look;
}

}  // namespace quillan
