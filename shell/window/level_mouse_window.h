#pragma once
// A level puzzle played with the mouse: a picture box for the board, whose presses, held
// moves and releases are passed to the game. A press is a move (see LevelWindow::move), and
// the moves with a button held and the release that follow a press belong to it: they reach
// the game when its press did, even once the level has ended meanwhile (a dragged piece is
// let go), and never when it was refused. Other picture boxes (a tray) can be watched alike.
#include "shell/window/level_window.h"

#include <QRect>
#include <QSize>

namespace shell {

class PictureSurface;

struct LevelMouse {
  enum class Kind { Down, Move, Up };
  Kind kind;
  PictureSurface* surface;  // the picture box under the mouse
  Qt::MouseButton button;   // the button pressed or let go; none for a move
  Qt::MouseButtons held;    // the buttons held during a move
  Qt::KeyboardModifiers modifiers;
  double x, y;              // in the picture box's own units
};

class LevelMouseWindow : public LevelWindow {
  Q_OBJECT
 public:
  // The board is placed at boardPlace, or over the whole window when that is empty.
  LevelMouseWindow(QWidget* parent, const LevelVariant& variant, QSize size,
                   const QString& boardName = QStringLiteral("picBoard"), QRect boardPlace = {});

  PictureSurface* picBoard() const { return picBoard_; }

 protected:
  virtual Effects boardMouse(const LevelMouse& mouse) = 0;
  // The mouse on another picture box reaches boardMouse as the board's does.
  void watchMouse(PictureSurface* surface);

 private:
  void mouse(const LevelMouse& event);

  PictureSurface* picBoard_ = nullptr;
  Qt::MouseButtons pressesTaken_;  // the buttons whose press the game took
};

}  // namespace shell
