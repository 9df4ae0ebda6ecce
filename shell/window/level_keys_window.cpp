/*
 * Sends key presses through the base window's move guard and hands releases straight to the game
 * unless the window is retired.
 */
#include "shell/window/level_keys_window.h"

#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

#include <QKeyEvent>

namespace shell {

LevelKeysWindow::LevelKeysWindow(QWidget* parent, const LevelVariant& variant, QSize size, const QString& boardName)
    : LevelWindow(parent, variant) {
  resize(size);
  setFocusPolicy(Qt::StrongFocus);
  picBoard_ = PictureBox(this, boardName, QRect(QPoint(0, 0), size));
  // Keeps a click or Tab from moving the focus off the window, which handles the keys.
  picBoard_->setFocusPolicy(Qt::NoFocus);
}

void LevelKeysWindow::keyPressEvent(QKeyEvent* event) {
  move([this, event] { return boardKey(*event); });
}

void LevelKeysWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!isRetired()) boardKeyUp(*event);
}

}  // namespace shell
