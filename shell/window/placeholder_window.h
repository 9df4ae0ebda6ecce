#pragma once
// The window a game row opens until its own game window is built: it has the game's
// window size and a "Game" menu, and says plainly that the game is not there yet.
#include "shell/window/game_window.h"

#include <QSize>

class QLabel;

namespace shell {

// The inside size of a game's window, in pixels; 640 x 480 for windows of unknown size.
QSize PlaceholderWindowSize(const QString& windowName);
// Whether the placeholders know that window's size (a built window keeps its size itself).
bool PlaceholderSizeKnown(const QString& windowName);

class PlaceholderGameWindow : public GameWindow {
  Q_OBJECT
 public:
  PlaceholderGameWindow(const QString& name, QWidget* parent);
  void formLoad() override;
  // The networked games place themselves; until they are built, the placeholder is centred.
  void centerForms() override;
  QString notice() const;

 private:
  QLabel* notice_;
};

}  // namespace shell
