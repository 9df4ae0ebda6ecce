/*
 * Measures elapsed time on a steady clock, read as nanoseconds by PerformanceTimer and as a signed
 * 32-bit millisecond count, which a test can replace, by PerformanceTimer2. Both keep a start
 * reading and work out the time on request; PerformanceTimer also needs a stop reading, and takes
 * off the cost of reading the clock that its constructor measured. The two shared pointers are
 * null until CreateShellTimers fills them.
 */
#include "shell/window/timers.h"

#include <chrono>

namespace shell {
namespace {

std::int64_t ReadCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int32_t RealTickMs() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));  // wraps like the system's counter
}

TickSource gTickSource = nullptr;

}  // namespace

std::unique_ptr<PerformanceTimer> gShellTimer;
std::unique_ptr<PerformanceTimer2> gShellTimer2;

PerformanceTimer::PerformanceTimer() : frequency_(1'000'000'000) {
  std::int64_t sum = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t a = ReadCounter();
    const std::int64_t b = ReadCounter();
    sum += b - a;
  }
  // Adding half the divisor rounds the average to the nearest nanosecond: a sum of 41,700 gives
  // 42.
  overhead_ = (sum + 500) / 1000;
}

bool PerformanceTimer::Supported() const { return true; }

void PerformanceTimer::StartTimer() {
  start_ = ReadCounter();
  // Zero marks a timer not yet stopped, so a restart also discards the previous measurement.
  stop_ = 0;
}

void PerformanceTimer::StopTimer() { stop_ = ReadCounter(); }

std::optional<double> PerformanceTimer::TimeElapsed(std::int32_t returnAccuracy) const {
  if (stop_ == 0) return std::nullopt;
  return static_cast<double>(stop_ - start_ - overhead_) / static_cast<double>(frequency_) * returnAccuracy;
}

void PerformanceTimer2::StartTimer() { start_ = GetTickMs(); }

// Widened before subtracting, as the difference of two 32-bit readings can need 33 bits.
std::int64_t PerformanceTimer2::PassedMs() const { return static_cast<std::int64_t>(GetTickMs()) - start_; }

bool PerformanceTimer2::TimePassed(std::int32_t tinyTime) const {
  const std::int64_t passed = PassedMs();
  // Started at 2,147,483,600 and read 100 ms later, the counter shows -2,147,483,596, so passed is
  // -4,294,967,196.
  if (passed < 0) return true;            // the counter wrapped past its sign
  if (passed > INT32_MAX) return true;    // the difference no longer fits 32 bits
  return passed >= tinyTime;
}

std::int32_t GetTickMs() { return gTickSource ? gTickSource() : RealTickMs(); }

void SetTickSourceForTest(TickSource source) { gTickSource = source; }

void CreateShellTimers() {
  gShellTimer2 = std::make_unique<PerformanceTimer2>();
  gShellTimer = std::make_unique<PerformanceTimer>();
}

}  // namespace shell
