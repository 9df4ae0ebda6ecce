/*
 * Builds the window around one picture box, binds the level commands of the menu to the game
 * object and turns arrow keys into its moves. Both paths ask levelGame() for the game when the
 * command comes and hand its Effects to run(). Menu commands get there through levelCommand, which
 * asks for the beep on refusal; a key is dropped before run() while another command is in
 * progress.
 */
#include "games/sliding/common/level_keys_window.h"

#include <QKeyEvent>

#include "games/sliding/common/wall_maze_view.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace sliding {

LevelKeysWindow::LevelKeysWindow(QWidget* parent, QSize size, const std::vector<shell::GameMenu::LevelGroup>& groups)
    : GameWindow(parent) {
  resize(size);
  setFocusPolicy(Qt::StrongFocus);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), size));
  picBoard_->setFocusPolicy(Qt::NoFocus);

  shell::GameMenu& menu = gameMenu();
  using Standard = shell::GameMenu::Standard;
  // These lambdas call levelGame() when a command is chosen, not here: it is pure virtual, and the
  // derived class that answers it is not yet built during this constructor.
  menu.levelMenu(QStringLiteral("defrfr"), groups,
                 [this](int level) { levelCommand([this, level] { return levelGame().startLevel(level); }); });
  menu.standard(Standard::TryNextLevel, [this] { levelCommand([this] { return levelGame().nextLevel(); }); },
                QStringLiteral("gtnm"));
  menu.standard(Standard::TryRandomLevel, [this] { levelCommand([this] { return levelGame().randomLevel(); }); },
                QStringLiteral("trl"));
  menu.standard(Standard::RetrySameLevel, [this] { levelCommand([this] { return levelGame().retry(); }); },
                QStringLiteral("tsm"));
}

std::vector<shell::GameMenu::LevelGroup> LevelKeysWindow::LevelItemsInTens(int count) {
  std::vector<shell::GameMenu::LevelGroup> groups = shell::GameMenu::LevelsInTens(1, count, {}, QStringLiteral("mi"));
  // Turns an index from 0 into a level from 1: items 0 to 9 become levels 1 to 10.
  for (shell::GameMenu::LevelGroup& group : groups)
    for (shell::GameMenu::LevelItem& item : group.items) ++item.level;
  return groups;
}

void LevelKeysWindow::levelCommand(const std::function<shell::Effects()>& command) {
  run(command, {.beepWhenRefused = true});
}

void LevelKeysWindow::keyPressEvent(QKeyEvent* event) {
  const int direction = ArrowDirection(event->key());
  if (direction == 0 || commandRunning()) return;
  run([this, direction] { return levelGame().key(direction); });
}

}  // namespace sliding
