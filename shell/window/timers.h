#pragma once
// The two timer classes: PerformanceTimer on the high-resolution counter and
// PerformanceTimer2 on the millisecond counter, and the millisecond clock.
#include <cstdint>
#include <memory>
#include <optional>

namespace shell {

class PerformanceTimer {
 public:
  PerformanceTimer();  // measures the cost of one counter reading
  bool Supported() const;
  void StartTimer();
  void StopTimer();
  // Seconds x accuracy between start and the last stop (1000 gives milliseconds);
  // empty until StopTimer has been called after StartTimer.
  std::optional<double> TimeElapsed(std::int32_t returnAccuracy) const;

 private:
  std::int64_t frequency_ = 1;
  std::int64_t overhead_ = 0;
  std::int64_t start_ = 0;
  std::int64_t stop_ = 0;
};

class PerformanceTimer2 {
 public:
  void StartTimer();
  // True when tinyTime milliseconds have passed since StartTimer, or the counter wrapped.
  bool TimePassed(std::int32_t tinyTime) const;
  // Milliseconds since StartTimer as the counter shows them (negative after a wrap).
  std::int64_t PassedMs() const;

 private:
  std::int32_t start_ = 0;
};

// Milliseconds since the system started, as a signed 32-bit number that wraps.
std::int32_t GetTickMs();

// Tests replace the millisecond counter to make it wrap; nullptr restores the real one.
using TickSource = std::int32_t (*)();
void SetTickSourceForTest(TickSource source);

// The shell's shared timers, created at start-up (CreateShellTimers).
extern std::unique_ptr<PerformanceTimer> gShellTimer;
extern std::unique_ptr<PerformanceTimer2> gShellTimer2;
void CreateShellTimers();

}  // namespace shell
