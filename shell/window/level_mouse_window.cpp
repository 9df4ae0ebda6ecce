/*
 * Packs the mouse signals of the watched picture boxes into one event form and filters them before
 * the game sees them. A press passes only while moves are taken and leaves its button in a set;
 * later held moves and the release are checked against that set instead of the level's state.
 */
#include "shell/window/level_mouse_window.h"

#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace shell {

LevelMouseWindow::LevelMouseWindow(QWidget* parent, const LevelVariant& variant, QSize size,
                                   const QString& boardName, QRect boardPlace)
    : LevelWindow(parent, variant) {
  resize(size);
  picBoard_ = PictureBox(this, boardName, boardPlace.isEmpty() ? QRect(QPoint(0, 0), size) : boardPlace);
  watchMouse(picBoard_);
}

void LevelMouseWindow::watchMouse(PictureSurface* surface) {
  using Kind = LevelMouse::Kind;
  connect(surface, &PictureSurface::mouseDown, this,
          [this, surface](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
            mouse({Kind::Down, surface, button, button, shift, x, y});
          });
  connect(surface, &PictureSurface::mouseMove, this,
          [this, surface](Qt::MouseButtons held, Qt::KeyboardModifiers shift, double x, double y) {
            mouse({Kind::Move, surface, Qt::NoButton, held, shift, x, y});
          });
  connect(surface, &PictureSurface::mouseUp, this,
          [this, surface](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
            mouse({Kind::Up, surface, button, Qt::NoButton, shift, x, y});
          });
}

void LevelMouseWindow::mouse(const LevelMouse& event) {
  const auto pass = [this, &event] { return boardMouse(event); };
  switch (event.kind) {
    case LevelMouse::Kind::Down:
      if (!takesMoves()) return;
      // Recorded before move() runs, because a release handled during its waits must find the flag
      // to clear it; set afterwards, the button would stay marked as pressed.
      pressesTaken_.setFlag(event.button);
      move(pass);
      break;
    case LevelMouse::Kind::Move:
      // Hovering counts as a move of its own and stops at the level's end, while a drag goes on
      // through moveOn().
      if (event.held == Qt::NoButton) {
        move(pass);
      } else if (event.held & pressesTaken_) {
        moveOn(pass);
      }
      break;
    case LevelMouse::Kind::Up:
      if (!(pressesTaken_ & event.button)) return;
      pressesTaken_.setFlag(event.button, false);
      moveOn(pass);
      break;
  }
}

}  // namespace shell
