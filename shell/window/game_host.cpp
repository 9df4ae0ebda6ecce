/*
 * Replaces the open game window with another and passes the free functions on to the newest host.
 * An opening closes the old window, lets the game table select the new one, loads it hidden, fits
 * the main window around it, then centres and shows it. Loading may let other events run, so
 * current_ is compared with the local window afterwards to see whether this opening still counts.
 * gShellClosing is set while the old window closes and is cleared once the selection is done.
 */
#include "shell/window/game_host.h"

#include "shell/window/game_registry.h"
#include "shell/window/game_table.h"
#include "shell/window/game_window.h"
#include "shell/window/globals.h"
#include "shell/media/shell_message.h"
#include "shell/window/waits.h"

#include <QMenu>
#include <QWidget>

#include <cmath>

namespace shell {
namespace {

GameHost* gHost = nullptr;

}  // namespace

GameHost::GameHost(QWidget* mainWindow, GameHostHooks hooks)
    : QObject(mainWindow), mainWindow_(mainWindow), hooks_(std::move(hooks)) {
  gHost = this;
}

GameHost::~GameHost() {
  // A newer host may have taken over; destroying an older one must not cut it off.
  if (gHost == this) gHost = nullptr;
}

void GameHost::closeOpenGame() {
  gShellClosing = true;
  if (GameWindow* old = current_) {
    // Cleared before the handlers run, so they find no current game, and an opening interrupted in
    // formLoad sees that it was overtaken.
    current_ = nullptr;
    // Closing runs the window's own close handler (the networked games leave their game there).
    old->close();
    old->hide();
    if (old->hasExitGame()) old->exitGame();
    old->retire();
  }
}

// A selected starting game that is not in the table is reported and forgotten, and a random
// game is chosen in its place within this same opening.
bool GameHost::selectWindow() {
  if (BuildGameTable() == TableWalk::kSelected) return true;
  ShowShellMessage(QStringLiteral("Starting game ") + gStartGame + QStringLiteral(" not found."));
  gStartGame = QStringLiteral("none");
  gReloadParam = kNoReloadParam;
  if (hooks_.closeHelpWindow) hooks_.closeHelpWindow();
  gCurPos = RandomGamePosition();
  // False when the random position selects nothing either; the opening then ends with no game
  // window.
  return BuildGameTable() == TableWalk::kSelected;
}

void GameHost::OpenGame(int position) {
  // Checked before anything is closed, so a position out of range leaves the open game running.
  if (position < 0 || position >= gGameCount || !mainWindow_) return;
  if (gCurPos != kNoGame) closeOpenGame();
  // Opening the same position again keeps the reload parameter and the help window; only a change
  // of game drops them.
  if (position != gCurPos) {
    gReloadParam = kNoReloadParam;
    if (hooks_.closeHelpWindow) hooks_.closeHelpWindow();
  }
  gCurPos = position;
  const bool selected = selectWindow();
  // Cleared ahead of the early return, so that a failed selection does not leave the shell marked
  // as closing.
  gShellClosing = false;
  if (!selected) return;
  gCurGameTitle = CurrentGameTitle();

  GameWindow* window = CreateGameWindow(gCurForm, mainWindow_);
  window->hide();
  current_ = window;
  // The load and the steps after it may yield; a game opened meanwhile retires this window,
  // which then waits for this opening to let go of it.
  GameWindow::BusyScope opening(window);
  window->formLoad();
  if (current_ != window) return;

  // Taken before the main window is resized, which may change the game's height; the resize below
  // puts this height back and keeps the new width.
  const int loadedHeight = window->height();
  window->mnuGame()->menuAction()->setVisible(true);
  MakeChildWindow(window, mainWindow_);
  EnableGameMenu(true);
  if (QMenu* options = window->mnuOptions()) options->setEnabled(true);
  gSizeLock = false;
  if (hooks_.resizeMainToGame) hooks_.resizeMainToGame();
  gSizeLock = true;
  window->resize(window->width(), loadedHeight);
  window->setCursor(mainWindow_->cursor());
  // The second load can be overtaken just like the first, so the same check follows it.
  if (CurrentGameHas(kLoadsAgainAtFinalSize)) window->formLoad();
  if (current_ != window) return;
  CenterGame();
  window->update();
  window->show();
  window->raise();
  gReloadParam = kNoReloadParam;
  FocusGame();
  gStartChoice = 0;
  emit gameOpened(window);
  if (!holdStarts_) DoEventsIfInput();
  gGameShown = true;
}

void GameHost::CloseGame() {
  if (current_) closeOpenGame();
}

void GameHost::CenterGame() {
  GameWindow* window = current_;
  if (!window || !mainWindow_) return;
  if (CurrentGameHas(kPlacesItself)) {
    window->centerForms();
  } else {
    window->move(CenteredGamePos(mainWindow_->size(), window->size()));
  }
  // gGameShown stays false until an opening has reached its end, so the first game is fitted in
  // any screen mode, later ones only from mode 2 up.
  if (CurrentGameHas(kFitsBoardToScreen) && (gScreenMode >= 2 || !gGameShown)) window->set_KF();
}

void GameHost::FocusGame() {
  if (!current_ || CurrentGameHas(kTakesNoFocus) || gBoardResizing) return;
  current_->setFocus(Qt::OtherFocusReason);
}

void GameHost::EnableGameMenu(bool enabled) {
  if (current_) current_->mnuGame()->setEnabled(enabled);
  if (hooks_.enableGameButton) hooks_.enableGameButton(current_ && enabled);
}

void OpenGame(int position) {
  if (gHost) gHost->OpenGame(position);
}
void CenterGame() {
  if (gHost) gHost->CenterGame();
}
void FocusGame() {
  if (gHost) gHost->FocusGame();
}
void EnableGameMenu(bool enabled) {
  if (gHost) gHost->EnableGameMenu(enabled);
}
GameWindow* CurrentGameWindow() { return gHost ? gHost->current() : nullptr; }

bool MakeChildWindow(QWidget* window, QWidget* parent) {
  if (!window || !parent) return false;
  if (window->parentWidget() != parent || window->isWindow()) {
    // Qt hides a widget when its parent is set, so one that was not hidden has to be shown again.
    const bool wasHidden = window->isHidden();
    window->setParent(parent, Qt::Widget);
    if (!wasHidden) window->show();
  }
  return window->parentWidget() == parent;
}

QPoint CenteredGamePos(QSize mainSize, QSize gameSize) {
  // At 15 twips a pixel, a 600x400 game in an 800x600 window gets left 200 * 15 / 2 - 15 = 1485
  // twips, or 99 pixels, and top 1500 + 140 = 1640 twips, a little over 109.
  const double leftTwips = (mainSize.width() - gameSize.width()) * kTwipsPerPixel / 2.0 - 15;
  const double topTwips = (mainSize.height() - gameSize.height()) * kTwipsPerPixel / 2.0 + 140;
  return {TwipsToPx(leftTwips), TwipsToPx(topTwips)};
}

}  // namespace shell
