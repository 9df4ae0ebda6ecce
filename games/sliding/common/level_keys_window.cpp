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
  menu.levelMenu(QStringLiteral("defrfr"), groups,
                 [this](int level) { levelCommand([this, level] { return goToLevel(level); }); });
  menu.standard(shell::GameMenu::Standard::TryNextLevel, [this] { levelCommand([this] { return nextLevel(); }); },
                QStringLiteral("gtnm"));
  menu.standard(shell::GameMenu::Standard::TryRandomLevel, [this] { levelCommand([this] { return randomLevel(); }); },
                QStringLiteral("trl"));
  menu.standard(shell::GameMenu::Standard::RetrySameLevel, [this] { levelCommand([this] { return retryLevel(); }); },
                QStringLiteral("tsm"));
}

void LevelKeysWindow::levelCommand(const std::function<shell::Effects()>& command) {
  run(command, {.beepWhenRefused = true});
}

void LevelKeysWindow::keyPressEvent(QKeyEvent* event) {
  const int direction = ArrowDirection(event->key());
  if (direction == 0 || commandRunning()) return;
  run([this, direction] { return arrow(direction); });
}

}  // namespace sliding
