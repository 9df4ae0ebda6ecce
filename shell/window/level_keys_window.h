#pragma once
// A level puzzle played with the keyboard: one picture box filling the window, and every key
// the window gets passed to the game as the keyboard gives it, arrows or not, with its
// modifiers and auto-repeat flag. A press is a move (see LevelWindow::move); a release is
// passed on at any time, also inside a move's waits and after the level's end, so that a
// game that counts held keys never misses one. The window holds the keyboard focus: controls
// placed on it should take none, so that the window sees every key first.
#include "shell/window/level_window.h"

#include <QSize>

class QKeyEvent;

namespace shell {

class PictureSurface;

class LevelKeysWindow : public LevelWindow {
  Q_OBJECT
 public:
  LevelKeysWindow(QWidget* parent, const LevelVariant& variant, QSize size,
                  const QString& boardName = QStringLiteral("picBoard"));

  PictureSurface* picBoard() const { return picBoard_; }

 protected:
  virtual Effects boardKey(const QKeyEvent& key) = 0;
  virtual void boardKeyUp(const QKeyEvent&) {}

  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  PictureSurface* picBoard_ = nullptr;
};

}  // namespace shell
