// What every window of the game table keeps to, built or still a placeholder: it opens through
// the host at its given size with its "Game" menu and help text, its load guard refuses while
// it is not the game being opened, and once closed it leaves no busy scope or running timer.
#include "games/all_game_windows.h"
#include "games/every_window.h"
#include "shell/window/game_registry.h"
#include "shell/window/game_table.h"
#include "shell/window/game_window.h"
#include "shell/window/globals.h"
#include "shell/window/placeholder_window.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <set>
#include <string>
#include <vector>

namespace {

using games_test::EveryWindow;
using games_test::WindowCase;

class WindowContract : public shell_test::GameWindowTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  WindowContract() { games::RegisterAllGameWindows(); }
  QString window() const { return QString::fromStdString(GetParam().window); }
  QString title() const { return QString::fromStdString(GetParam().title); }
};

TEST_P(WindowContract, OpensAtItsSizeWithItsMenuAndHelpAndLeavesNothingRunning) {
  shell::gHelpText.clear();
  // A real-time game that plays as soon as it opens runs its frame loop inside the opening,
  // until the game is over; the player's "Pause Game" a moment in ends that loop, so the checks
  // below look at a paused game instead of waiting out a whole one.
  QTimer pauseSoon;
  pauseSoon.setSingleShot(true);
  QObject::connect(&pauseSoon, &QTimer::timeout, [this] {
    if (QAction* pause = host.current() ? host.current()->findChild<QAction*>("mnuPause") : nullptr) pause->trigger();
  });
  pauseSoon.start(100);
  QPointer<shell::GameWindow> game = openGame(title());
  pauseSoon.stop();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->objectName(), window());
  EXPECT_EQ(game->size(), shell::GameWindowSize(window()));
  if (shell::IsGameWindowRegistered(window())) {
    EXPECT_FALSE(shell::PlaceholderSizeKnown(window())) << "a built window keeps its size in one place";
  }
  EXPECT_TRUE(game->mnuGame()->menuAction()->isVisible());
  EXPECT_TRUE(game->mnuGame()->isEnabled());
  EXPECT_FALSE(game->mnuGame()->actions().isEmpty());
  EXPECT_FALSE(shell::gHelpText.isEmpty());
  EXPECT_FALSE(game->isHidden());

  // A second window of the same name, loaded while it is not the game being opened, does nothing.
  shell::gHelpText = QStringLiteral("unchanged");
  shell::gCurForm = QStringLiteral("frmNoSuchWindow");
  {
    QWidget lender;
    shell::GameWindow* other = shell::CreateGameWindow(window(), &lender);
    other->formLoad();
    EXPECT_EQ(shell::gHelpText, "unchanged");
    EXPECT_FALSE(other->commandRunning());
  }
  shell::gCurForm = window();

  std::vector<QPointer<QTimer>> timers;
  for (QTimer* t : game->findChildren<QTimer*>()) timers.emplace_back(t);
  host.CloseGame();
  for (const QPointer<QTimer>& t : timers) EXPECT_FALSE(t && t->isActive()) << "a timer still runs";
  ASSERT_TRUE(game) << "destroyed only from the event loop";
  EXPECT_FALSE(game->isBusy());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(game) << "a closed window is released";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowContract, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.window; });

}  // namespace
