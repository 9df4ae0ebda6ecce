#pragma once
// Helpers of the engine tests: the library loaded once through the program's loader, its
// output collected, and positions checked with the engine's own core.
#include "engine/chess/movegen.h"
#include "engine/chess/position.h"
#include "engine/omble_api.h"
#include "engine/omble_library.h"
#include "engine/omble_session.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace enginetest {

// The library beside the test program, loaded and started once for all tests.
const engine::OmbleLibrary& Library();

// Everything the engine printed since the last call.
std::string TakeOutput();

// Runs while the engine thinks; empty to do nothing.
void SetYieldHook(std::function<void()> hook);

// Sends the lines (each gets its line feed) in one call.
void Send(const std::vector<std::string>& lines);

EnginePosition RecordFromFen(const char* fen);

struct MoveLine {
  bool found = false;
  bool white = false;
  int number = 0;
  std::string move;
};

// Reads a move line the way the window does.
MoveLine ReadMoveLine(const std::string& text);

// True when the position (side to move included) is checkmate.
bool IsCheckmate(chess::Position& pos);

// A clock whose time is the work the engine has done: every kPollNodes nodes searched take
// `perPoll`, however often the engine reads it. perPoll sets how fast the machine seems;
// zero is a clock that stands still.
class WorkClock final : public chess::SearchClock {
 public:
  explicit WorkClock(std::chrono::microseconds perPoll) : perPoll_(perPoll) {}
  void Watch(const omble::Session& session) { session_ = &session; }
  time_point Now() override;
  // A jump, as when the machine stalls.
  void Advance(std::chrono::nanoseconds by) { jumps_ += by; }

 private:
  std::chrono::microseconds perPoll_;
  std::chrono::nanoseconds jumps_{};
  const omble::Session* session_ = nullptr;
  std::uint64_t lastNodes_ = 0;  // of the running search, which counts from zero
  std::uint64_t totalNodes_ = 0;
};

inline double MsBetween(chess::SearchClock::time_point from, chess::SearchClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// An engine of the test's own on a WorkClock, with the callbacks the library would get.
// One at a time: the callbacks are plain routines.
class ClockedEngine {
 public:
  explicit ClockedEngine(std::chrono::microseconds perPoll = {});
  ~ClockedEngine();

  // Runs the lines (each gets its line feed) as one command text.
  void Send(const std::vector<std::string>& lines);
  // Everything the engine printed since the last call.
  std::string TakeOutput();

  WorkClock clock;
  omble::Session session{clock};
  std::function<void()> onYield;
  // The clock's time when the engine last printed.
  chess::SearchClock::time_point printedAt{};

 private:
  static void OnYield();
  static void OnOutput(int32_t length);
  static ClockedEngine* current_;
  std::string output_;
};

}  // namespace enginetest
