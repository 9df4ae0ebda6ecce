#pragma once
// The window's side of the chess engine: the companion library "Quendara.dll" behind the
// game's engine calls, loaded from the program's folder and started once in a run, with the
// shell's yield routine and output routine.
#include "games/board/omble/omble_engine.h"

namespace omblechess {

// The engine the Omble Chess windows talk to; null when the library cannot be loaded. The
// library is loaded and started the first time, and stays for the rest of the run.
OmbleEngine* OmbleEngineOfRun();

// Tests put an engine of their own in the library's place (null: the library again). It is
// started as the library would be.
void SetOmbleEngineForTests(OmbleEngine* engine);

}  // namespace omblechess
