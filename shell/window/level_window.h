#pragma once
// The window side of a level puzzle: its "Game" menu built from the game's variant ("Go to
// level" with its groups, "Try the next level" (Ctrl+N), "Try the random level", "Retry the
// same level" (Ctrl+R), then the game's own items), the level commands run through the game's
// guards, and the player's moves, which the level's end locks until a level starts again.
// LevelKeysWindow and LevelMouseWindow give the moves from the keyboard or the mouse.
#include "shell/core/level_game.h"
#include "shell/window/game_window.h"

#include <functional>

class QAction;

namespace shell {

class LevelWindow : public GameWindow {
  Q_OBJECT
 public:
  // The menu is built from the variant, which must be the one the game's rules are built on.
  LevelWindow(QWidget* parent, const LevelVariant& variant);

  // The game's own menu item of that name; `chosen` (when given) runs when the player picks it.
  QAction* ownItem(const QString& name, std::function<void()> chosen = {});

 protected:
  virtual LevelGame& levelGame() = 0;

  // The load's level: a random one, started at once.
  void startFirstLevel();
  // A level command as its menu item gives it; GoTo names its level (1 to N). A game whose
  // model takes the commands itself routes them there.
  virtual void levelCommand(LevelCommand which, int level = 0);

  // A move of the player's: ignored while another command runs and after the level's end;
  // what it reports is dropped when a level command, let in by its waits, started a level.
  void move(const std::function<Effects()>& command);
  // The rest of a move begun before the level ended (a dragged piece let go): not locked.
  void moveOn(const std::function<Effects()>& command);
  bool takesMoves();

  // A move's paced steps, stepMs apart while running() holds, on the kit's frame loop; they
  // stop as soon as another level has started or the window is closed, and then the move must
  // end at once: false.
  bool pace(int stepMs, const std::function<bool()>& running, const std::function<Effects()>& step);
  // A pause inside a move, on the kit's wait; false as for pace.
  bool pause(int ms);

 private:
  void buildMenu(const LevelVariant& variant);
  void addOwnItems(const std::vector<LevelOwnItem>& items, QMenu* in);
  bool movesOn(int levelStarts);
};

}  // namespace shell
