#pragma once
// The shell's side of the chess engine in the companion library: the output routine the
// engine is started with, which hands the length of its pending output to the chess window
// now listening, and the flag a chess window sets when it closes while the engine thinks, so
// that the move still to come is not played.
#include <cstdint>
#include <functional>

namespace shell {

extern bool gChessExitPending;

// The engine's output routine (one 32-bit argument, as the library calls it).
void EngineOutputCallback(std::int32_t length);

// Who hears the engine; empty: nobody (the output is then left with the engine).
void SetEngineOutputHandler(std::function<void(std::int32_t)> handler);

}  // namespace shell
