#pragma once
// The chess engine as Omble Chess calls it: the routines of the companion library, in their
// order and with their records. The window hands the game the library itself; tests hand it
// an engine of their own (one that never answers, say).
#include "engine/omble_api.h"

namespace omblechess {

class OmbleEngine {
 public:
  virtual ~OmbleEngine() = default;

  virtual void EngineStart(OmbleYieldRoutine yield, OmbleOutputRoutine output) = 0;
  // Runs command lines, each ended by a line feed. The engine may think inside the call,
  // yielding to pending input and handing its output to the output routine meanwhile.
  virtual void UserPrompt(const char* text) = 0;
  // Copies the pending output and a terminating zero into the buffer.
  virtual void GetTxt(char* buffer) = 0;
  virtual void MakeMove(EnginePosition* position, const EngineMove* move) = 0;
  // side: 0 White, 1 Black.
  virtual void GetMove(const EnginePosition* position, int side, EngineMoveList* list) = 0;
  virtual bool InCheck(const EnginePosition* position, int side) = 0;
  virtual void ForceMove() = 0;
};

// The most output the library keeps waiting to be fetched; a fetch buffer this large (and one
// more for the terminating zero) holds whatever the library copies into it.
inline constexpr int kMostEngineOutput = 1 << 16;

}  // namespace omblechess
