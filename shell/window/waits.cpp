/*
 * Holds the caller for a time while events are still delivered. Each timed wait gives WaitWhile a
 * function for the milliseconds left, which is asked again after every pass through the event
 * loop, so a pass that ends early is made up. RequestQuit sets gQuit and stops the loops listed in
 * gWaitLoops; from then on a wait yields once and returns, until WithdrawQuitRequest.
 */
#include "shell/window/waits.h"

#include "shell/window/timers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace shell {
namespace {

bool gQuit = false;
// Holds several loops when an event handler run by one wait starts another.
std::vector<QEventLoop*> gWaitLoops;

// Runs the event loop for up to ms milliseconds; returns early when quitting.
void RunEventLoopFor(int ms) {
  if (ms <= 0 || gQuit) return;
  if (!QCoreApplication::instance()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(ms);
  gWaitLoops.push_back(&loop);
  loop.exec();
  // The loop lives in this stack frame, so its pointer must leave the list before the frame ends.
  std::erase(gWaitLoops, &loop);
}

// Yields once, then waits in the event loop until nothing remains of the wait.
template <class RemainingMs>
void WaitWhile(RemainingMs remainingMs) {
  DoEventsIfInput();
  while (!gQuit) {
    const double remaining = remainingMs();
    if (!(remaining > 0)) break;
    // Rounded up, as 0.3 ms cut to 0 would return at once and make this loop spin.
    RunEventLoopFor(static_cast<int>(std::ceil(remaining)));
  }
}

double ElapsedMs(PerformanceTimer& timer) {
  // Stopping records a reading but keeps the start, so repeated calls give the growing time since
  // StartTimer.
  timer.StopTimer();
  return timer.TimeElapsed(1000).value_or(0.0);
}

}  // namespace

void DoEventsNow() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DoEventsIfInput() { DoEventsNow(); }

void IdleUntilInput() {
  if (gQuit || !QCoreApplication::instance()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void WaitMs(std::int32_t ms) {
  PerformanceTimer timer;
  timer.StartTimer();
  WaitWhile([&] { return ms - ElapsedMs(timer); });
}

void WaitOnTimer(PerformanceTimer& timer, double ms) {
  WaitWhile([&] { return ms - ElapsedMs(timer); });
}

void WaitSharedTimer(double ms) {
  if (!gShellTimer) CreateShellTimers();
  WaitOnTimer(*gShellTimer, ms);
}

void WaitTimer2(double ms) {
  if (!gShellTimer2) CreateShellTimers();
  const auto wanted = static_cast<std::int32_t>(std::lround(ms));
  WaitWhile([&] {
    // Asked first, because after a wrap PassedMs is negative and the subtraction below would give
    // a huge remainder.
    if (gShellTimer2->TimePassed(wanted)) return 0.0;
    return static_cast<double>(wanted - gShellTimer2->PassedMs());
  });
}

void RequestQuit() {
  gQuit = true;
  for (QEventLoop* loop : gWaitLoops) loop->quit();
  QCoreApplication::quit();
}

bool QuitRequested() { return gQuit; }

void WithdrawQuitRequest() { gQuit = false; }

}  // namespace shell
