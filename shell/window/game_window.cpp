#include "shell/window/game_window.h"

#include "shell/media/pack_sounds.h"
#include "shell/media/xpbox.h"
#include "shell/window/caption_status.h"
#include "shell/window/freed_memory.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/core/random.h"
#include "shell/window/timers.h"
#include "shell/window/waits.h"

#include <QMenu>

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

constexpr int kMostStepsCaughtUp = 4;

double ElapsedMs(PerformanceTimer& clock) {
  clock.StopTimer();
  return clock.TimeElapsed(1000).value_or(0.0);
}

}  // namespace

bool SkipGameLoad(const QString& name) {
  if (gCurForm.isEmpty() || gCurForm != name || gShellClosing || gBuildingTable) return true;
  RandomizeFromClock();
  SetCaptionStatus(QString());
  return false;
}

GameWindow::GameWindow(QWidget* parent) : QWidget(parent), menu_(this) { setFocusPolicy(Qt::StrongFocus); }

GameWindow::GameWindow(const QString& name, QWidget* parent) : GameWindow(parent) { setObjectName(name); }

// The window's pictures and surfaces are freed with its children, after this destructor.
GameWindow::~GameWindow() { ReturnFreedMemorySoon(); }

QMenu* GameWindow::addOptionsMenu(const QString& caption) {
  if (!mnuOptions_) {
    mnuOptions_ = mnuGame()->addMenu(caption);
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
  framesStopped_ = true;
  hide();
  releaseIfDone();
}

// deleteLater alone would not do: a game switched from inside this window's loop is retired
// by a handler deeper in the stack, and the deferred deletion would run as soon as that
// handler returns to the loop's wait, with this window's loop still below it.
void GameWindow::releaseIfDone() {
  if (retired_ && busyDepth_ == 0) deleteLater();
}

// A command's own flag, apart from the busy scope: the shell holds a busy scope too while the
// window loads, and the load's first command must still run.
void GameWindow::run(const std::function<Effects()>& command, RunOptions options) {
  if (retired_) return;
  if (commandRunning() && !options.insideAnother) {
    if (options.beepWhenRefused) BeepIfSound();
    return;
  }
  BusyScope busy(this);
  ++commandDepth_;
  const QCursor cursorBefore = cursor();
  if (options.disable) options.disable->setEnabled(false);
  if (options.waitPointer) setCursor(Qt::WaitCursor);
  const Effects effects = command();
  if (!retired_) {
    redraw();
    menu_.refresh();
    playEffects(effects);
  }
  if (!retired_) {
    if (options.disable) options.disable->setEnabled(true);
    if (options.waitPointer) setCursor(cursorBefore);
    menu_.refresh();
  }
  --commandDepth_;
  if (commandDepth_ == 0 && !retired_) {
    auto pending = std::move(whenIdle_);
    whenIdle_.clear();
    for (auto& work : pending) work();
  }
}

void GameWindow::whenIdle(std::function<void()> work) {
  if (!commandRunning()) {
    work();
    return;
  }
  whenIdle_.push_back(std::move(work));
}

void GameWindow::playEffects(const Effects& effects) {
  for (const Effect& e : effects) {
    if (retired_) return;
    switch (e.kind) {
      case Effect::Kind::Sound: PlayPackSound(e.value, false); break;
      case Effect::Kind::SoundAndWait: PlayPackSound(e.value, true); break;
      case Effect::Kind::Beep: BeepIfSound(); break;
      case Effect::Kind::Message: ShowGameMsg(QString::fromStdString(e.text)); break;
      case Effect::Kind::Caption: SetCaptionStatus(QString::fromStdString(e.text)); break;
      case Effect::Kind::Own: playOwnEffect(e); break;
    }
  }
}

void GameWindow::runFrames(int stepMs, const std::function<bool()>& running, const std::function<Effects()>& step,
                           Pacing pacing) {
  if (retired_ || framesRunning_) return;
  BusyScope busy(this);
  framesRunning_ = true;
  framesStopped_ = false;
  PerformanceTimer clock;
  clock.StartTimer();
  double due = stepMs;  // when the next step is due, in ms of the clock
  const auto stopped = [&] { return framesStopped_ || retired_ || QuitRequested(); };
  while (!stopped() && running()) {
    WaitOnTimer(clock, due);
    if (stopped()) break;
    int steps = 1;
    if (pacing == Pacing::FixedRate) {
      const double now = ElapsedMs(clock);
      steps = std::clamp(static_cast<int>(std::floor((now - due) / stepMs)) + 1, 1, kMostStepsCaughtUp);
    }
    Effects effects;
    for (int s = 0; s < steps && !stopped() && running(); ++s) {
      Effects more = step();
      ++framesRun_;
      effects.insert(effects.end(), more.begin(), more.end());
    }
    if (stopped()) break;
    redraw();
    playEffects(effects);
    const double now = ElapsedMs(clock);
    // An animation waits a whole step after each one (a waiting sound included); a real-time
    // game keeps its rate, and gives up time it cannot catch up with.
    due = pacing == Pacing::AfterEachStep ? now + stepMs : std::max(due + steps * stepMs, now - stepMs * kMostStepsCaughtUp);
  }
  framesRunning_ = false;
}

}  // namespace shell
