#pragma once
// What the windows that start play with "Continue" share: a board surface, the "Continue"
// button over it, "New Game", the Options submenu enabled only while the button waits, and
// commands refused with the beep while another one (a waiting sound, an animation) runs.
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace rotation {

using shell::Effects;

// The mouse button as the game's rules number it: 1 left, 2 right, 4 middle.
int ButtonCode(Qt::MouseButton button);

class ContinueWindow : public shell::GameWindow {
  Q_OBJECT
 protected:
  // The board fills the window; "Continue" lies at continuePlace.
  ContinueWindow(QWidget* parent, QSize size, QRect continuePlace);

  // "New Game" (newg).
  void addNewGame(std::function<Effects()> newGame);
  // A separator and the Options submenu, enabled while waiting() holds.
  QMenu* addOptions(std::function<bool()> waiting);
  // The main window's four-corner gradient stretched over the board, kept as its background.
  void paintGradientBack();

  void play(const std::function<Effects()>& command);
  void showContinue(bool shown);

  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace rotation
