#pragma once
// Helpers of the engine tests: the library loaded once through the program's loader, its
// output collected, and positions checked with the engine's own core.
#include "engine/chess/movegen.h"
#include "engine/chess/position.h"
#include "engine/omble_api.h"
#include "engine/omble_library.h"

#include <chrono>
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

// True when the position (side to move included) is checkmate.
bool IsCheckmate(chess::Position& pos);

using Clock = std::chrono::steady_clock;
inline double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace enginetest
