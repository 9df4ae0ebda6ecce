/*
 * Turns the board's mouse signals into a drag from one cell to another. A left press on a
 * draggable cell records it as the source and swaps the pointer; the left release restores the
 * pointer and reports both cells. The source being set is what marks a drag as running.
 */
#include "shell/window/cell_drag_view.h"

#include <QPixmap>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

namespace shell {
namespace {

QPoint PointOf(double x, double y) { return {static_cast<int>(x), static_cast<int>(y)}; }

const QCursor& DragCursor() {
  static const QCursor cursor(QPixmap::fromImage(shell::ArtPicture("main/picDragIcon")), 16, 16);
  return cursor;
}

}  // namespace

CellDrag::CellDrag(shell::PictureSurface* board, std::function<int(QPoint)> cellAt, std::function<bool(int)> draggable,
                   std::function<void(int from, int to)> dropped)
    : QObject(board),
      board_(board),
      cellAt_(std::move(cellAt)),
      draggable_(std::move(draggable)),
      dropped_(std::move(dropped)) {
  connect(board, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { press(b, PointOf(x, y)); });
  connect(board, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) { release(b, PointOf(x, y)); });
}

void CellDrag::press(Qt::MouseButton button, QPoint at) {
  // Any press, whatever its button, first abandons a drag still running, so before_ never saves
  // the drag pointer as the board's own.
  end();
  if (button != Qt::LeftButton) return;
  const int cell = cellAt_(at);
  if (cell < 0 || !draggable_(cell)) return;
  source_ = cell;
  // cursor() also returns an inherited pointer, so this attribute is needed to tell whether the
  // board had set its own.
  hadCursor_ = board_->testAttribute(Qt::WA_SetCursor);
  before_ = board_->cursor();
  board_->setCursor(DragCursor());
}

void CellDrag::release(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton || !source_) return;
  const int from = *source_;
  // The drag is over before dropped_ runs, so the handler finds source() empty; from was copied
  // because end() clears it. A drop on the starting cell is reported too, with from equal to to.
  end();
  const int to = cellAt_(at);
  if (to >= 0) dropped_(from, to);
}

void CellDrag::end() {
  // A board that took its pointer from the window goes back to taking it from there.
  if (source_ && hadCursor_) board_->setCursor(before_);
  if (source_ && !hadCursor_) board_->unsetCursor();
  source_.reset();
}

}  // namespace shell
