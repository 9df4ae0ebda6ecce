#pragma once
// Drag and drop between the cells of a board drawn on one picture box (Sarrevi, Koppel, the chess-piece puzzles): a
// drag starts on a cell the game lets go, shows the pack's drag pointer while it lasts, and
// is dropped on the cell under the pointer where the button is let go. A drop outside every
// cell changes nothing, and the next drag starts afresh.
#include <QCursor>
#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

namespace shell {

class PictureSurface;

class CellDrag : public QObject {
 public:
  // cellAt: the cell under a point of the board, or -1; draggable: whether a drag may start
  // on a cell; dropped: called with the cell the drag started on and the one it ended on.
  CellDrag(PictureSurface* board, std::function<int(QPoint)> cellAt, std::function<bool(int)> draggable,
           std::function<void(int from, int to)> dropped);

  std::optional<int> source() const { return source_; }

 private:
  void press(Qt::MouseButton button, QPoint at);
  void release(Qt::MouseButton button, QPoint at);
  void end();

  PictureSurface* board_;
  std::function<int(QPoint)> cellAt_;
  std::function<bool(int)> draggable_;
  std::function<void(int, int)> dropped_;
  std::optional<int> source_;
  QCursor before_;
  bool hadCursor_ = false;
};

}  // namespace shell
