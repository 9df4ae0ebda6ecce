#pragma once
// What the stored-level arrow-key games share on screen: one picture box filling the window,
// the arrow keys as moves, and the level commands of the "Game" menu: "Go to level",
// "Try the next level" (Ctrl+N), "Try the random level" and "Retry the same level" (Ctrl+R).
// A level command while a move's sound plays is refused with the beep; a key then is ignored.
#include <QSize>

#include "games/sliding/common/level_game.h"
#include "shell/window/game_menu.h"
#include "shell/window/game_window.h"

class QKeyEvent;

namespace shell {
class PictureSurface;
}

namespace sliding {

class LevelKeysWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  // groups: the "Go to level" items, each with its level's number.
  LevelKeysWindow(QWidget* parent, QSize size, const std::vector<shell::GameMenu::LevelGroup>& groups);

  shell::PictureSurface* picBoard() const { return picBoard_; }

  // Levels 1 to count in groups of ten captioned "Levels 1-10", ..., each item "Level n" named
  // "mi" and its index from 0, standing for its level's number.
  static std::vector<shell::GameMenu::LevelGroup> LevelItemsInTens(int count);

 protected:
  // The rules that answer the commands and the arrows.
  virtual LevelGame& levelGame() = 0;

  void levelCommand(const std::function<shell::Effects()>& command);
  void keyPressEvent(QKeyEvent* event) override;

 private:
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace sliding
