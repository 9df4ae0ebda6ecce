/*
 * Builds the menu of a puzzle window and runs its commands, including the replay of the solution.
 * The replay is itself a command run through play, and solutionRunning_ is set for as long as it
 * lasts.
 */
#include "games/rotation/common/replay_window.h"

#include "shell/window/game_host.h"

#include <QKeySequence>

namespace rotation {

QMenu* ReplayWindow::buildReplayMenu(Commands commands) {
  // Stored first, because the menu items read commands_ each time they are chosen.
  commands_ = std::move(commands);
  shell::GameMenu& menu = gameMenu();
  menu.command(QStringLiteral("newg"), QStringLiteral("New Game"), {}, [this] { play(commands_.newGame); });
  menu.command(QStringLiteral("rtg"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { play(commands_.retry); });
  menu.separator();
  menu.command(commands_.solutionName, QStringLiteral("Solution"), {}, [this] {
    play([this] {
      runSolution();
      return Effects{};
    });
  });
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return !solutionRunning_; });
  return options;
}

void ReplayWindow::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void ReplayWindow::runSolution() {
  // Set before the refresh, since the condition on Options reads it.
  solutionRunning_ = true;
  shell::EnableGameMenu(false);
  gameMenu().refresh();
  commands_.replay();
  solutionRunning_ = false;
  // The window may have been retired during the replay; the menus are then left alone.
  if (isRetired()) return;
  shell::EnableGameMenu(true);
  gameMenu().refresh();
}

}  // namespace rotation
