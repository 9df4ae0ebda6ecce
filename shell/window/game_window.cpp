#include "shell/window/game_window.h"

#include "shell/window/caption_status.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/core/random.h"

#include <QMenu>

namespace shell {

bool SkipGameLoad(const QString& name) {
  if (gCurForm.isEmpty() || gCurForm != name || gShellClosing || gBuildingTable) return true;
  RandomizeFromClock();
  SetCaptionStatus(QString());
  return false;
}

GameWindow::GameWindow(const QString& name, QWidget* parent)
    : QWidget(parent), mnuGame_(new QMenu(QStringLiteral("Game"), this)) {
  setObjectName(name);
  setFocusPolicy(Qt::StrongFocus);
  mnuGame_->setObjectName(QStringLiteral("mnuGame"));
  mnuGame_->menuAction()->setVisible(false);
}

GameWindow::~GameWindow() = default;

QMenu* GameWindow::addOptionsMenu(const QString& caption) {
  if (!mnuOptions_) {
    mnuOptions_ = mnuGame_->addMenu(caption);
    mnuOptions_->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions_->setEnabled(false);
  }
  return mnuOptions_;
}

GameWindow::BusyScope::BusyScope(GameWindow* window) : window_(window) { ++window_->busyDepth_; }

GameWindow::BusyScope::~BusyScope() {
  --window_->busyDepth_;
  window_->releaseIfDone();
}

void GameWindow::retire() {
  retired_ = true;
  hide();
  releaseIfDone();
}

// deleteLater alone would not do: a game switched from inside this window's loop is retired
// by a handler deeper in the stack, and the deferred deletion would run as soon as that
// handler returns to the loop's wait, with this window's loop still below it.
void GameWindow::releaseIfDone() {
  if (retired_ && busyDepth_ == 0) deleteLater();
}

}  // namespace shell
