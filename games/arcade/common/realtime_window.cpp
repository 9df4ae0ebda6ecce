#include "games/arcade/common/realtime_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "games/arcade/common/held_keys.h"
#include "shell/main/help_about.h"
#include "shell/media/skinable_button.h"

namespace arcade {
namespace {

// Whether the player is busy with something over the game: a menu or list, a modal box, or
// the Help window, which covers the board.
bool PlayerBusyElsewhere() {
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return true;
  const QWidget* help = shell::HelpWindow();
  return help && help->isVisible();
}

// Calls back whenever a window of the program hides, which may end a hold.
class WindowHideWatch : public QObject {
 public:
  WindowHideWatch(QObject* owner, std::function<void()> hidden) : QObject(owner), hidden_(std::move(hidden)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      hidden_();
    return false;
  }

 private:
  std::function<void()> hidden_;
};

}  // namespace

int KeyCodeOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: break;
  }
  // Letters and digits carry their keyboard codes in Qt too.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  return 0;
}

RealTimeWindow::RealTimeWindow(QWidget* parent, int frameMs) : GameWindow(parent), frameMs_(frameMs) {}

void RealTimeWindow::exitGame() {
  closed_ = true;
  stopFrames();
  delete releaseWatch_;
  releaseWatch_ = nullptr;
}

void RealTimeWindow::addNewGame(std::function<Effects()> newGame) {
  gameMenu().standard(
      shell::GameMenu::Standard::NewGame,
      [this, newGame = std::move(newGame)] {
        gameCommand([this, newGame] {
          setPaused(false);
          showContinue(true);
          return newGame();
        });
      },
      QStringLiteral("newg"));
}

void RealTimeWindow::addPauseItem(std::function<bool()> allowed) {
  gameMenu().separator();
  mnuPause_ = gameMenu().command(QStringLiteral("mnuPause"), QStringLiteral("Pause Game"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P), [this, allowed] {
                                   gameCommand([this, allowed] {
                                     if (!allowed || allowed()) setPaused(!paused_);
                                     return Effects{};
                                   });
                                 });
  mnuPause_->setCheckable(true);
  // The item's own toggling waits for the command, which may wait for the loop to stop.
  connect(mnuPause_, &QAction::triggered, this, [this] { mnuPause_->setChecked(paused_); });
}

void RealTimeWindow::setPausedLabel(QWidget* label) {
  lblPaused_ = label;
  lblPaused_->setVisible(paused_);
}

void RealTimeWindow::setContinueButton(shell::ctrl_SkinableButton* button, std::function<Effects()> start) {
  cmdCont_ = button;
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this, start = std::move(start)] {
    if (!continueShowing()) return;
    gameCommand([this, start] {
      showContinue(false);
      setPaused(false);
      setFocus(Qt::OtherFocusReason);
      return start();
    });
  });
}

void RealTimeWindow::showContinue(bool shown) {
  if (!cmdCont_) return;
  if (shown && cmdCont_->isHidden()) cmdCont_->Refresh();
  cmdCont_->setVisible(shown);
  if (shown) cmdCont_->raise();
}

bool RealTimeWindow::continueShowing() const { return cmdCont_ && !cmdCont_->isHidden(); }

void RealTimeWindow::setPaused(bool paused) {
  paused_ = paused;
  if (mnuPause_) mnuPause_->setChecked(paused);
  if (lblPaused_) {
    lblPaused_->setVisible(paused);
    if (paused) lblPaused_->raise();
  }
  pauseChanged(paused);
}

void RealTimeWindow::gameCommand(std::function<Effects()> command) {
  if (isRetired()) return;
  if (commandRunning()) {
    // The loop (or a command's wait) is below us on the stack: it ends first.
    goOn_ = true;
    stopFrames();
    whenIdle([this, command = std::move(command)] { gameCommand(command); });
    return;
  }
  run(command);
  if (!driving_) runLoop();
}

void RealTimeWindow::gameInput(const std::function<void()>& input) {
  if (isRetired()) return;
  input();
  if (!framesRunning()) redraw();
}

bool RealTimeWindow::canRun() const {
  return !closed_ && !isRetired() && !paused_ && gamePlays() && !PlayerBusyElsewhere();
}

// The loop runs inside a command of its own; a command given meanwhile stops it, runs as that
// command ends, and the loop starts again here rather than deeper in the stack.
void RealTimeWindow::runLoop() {
  if (driving_) return;
  driving_ = true;
  while (canRun()) {
    goOn_ = false;
    run([this] {
      runFrames(frameMs_, [this] { return canRun(); }, [this] { return stepGame(frameMs_); },
                Pacing::FixedRate);
      return Effects{};
    });
    if (!goOn_) break;
  }
  driving_ = false;
  watchForRelease();
}

void RealTimeWindow::watchForRelease() {
  if (releaseWatch_ || closed_ || isRetired() || paused_ || !gamePlays() || !PlayerBusyElsewhere()) return;
  releaseWatch_ = new WindowHideWatch(this, [this] {
    // The window that hid may still count as open until its hiding has finished.
    QTimer::singleShot(0, this, [this] { releaseIfFree(); });
  });
}

void RealTimeWindow::releaseIfFree() {
  if (!releaseWatch_ || PlayerBusyElsewhere()) return;
  releaseWatch_->deleteLater();
  releaseWatch_ = nullptr;
  whenIdle([this] {
    if (!driving_) runLoop();
  });
}

bool RealTimeWindow::takeKey(QKeyEvent* event, bool down) {
  const int key = KeyCodeOf(event->key());
  if (key == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
  // A held key repeats its presses; its repeated releases would make the held flag flicker.
  if (!down && event->isAutoRepeat()) return true;
  gameInput([this, key, down] {
    if (down) gameKeyDown(key);
    else gameKeyUp(key);
  });
  return true;
}

bool RealTimeWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool down = event->type() == QEvent::KeyPress;
  if ((down || event->type() == QEvent::KeyRelease) && watched != this && takeKey(static_cast<QKeyEvent*>(event), down))
    return true;
  return GameWindow::eventFilter(watched, event);
}

void RealTimeWindow::keyPressEvent(QKeyEvent* event) {
  if (!takeKey(event, true)) GameWindow::keyPressEvent(event);
}

void RealTimeWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!takeKey(event, false)) GameWindow::keyReleaseEvent(event);
}

// The window sees keys before its controls, whichever of them has the focus; its menus keep
// theirs, so that the arrows still walk an open menu.
void RealTimeWindow::showEvent(QShowEvent* event) {
  for (QWidget* control : findChildren<QWidget*>())
    if (!qobject_cast<QMenu*>(control)) control->installEventFilter(this);
  GameWindow::showEvent(event);
}

}  // namespace arcade
