/*
 * Gives the chess windows one engine object, backed by the loaded library or by an engine that
 * tests have set. LibraryEngine passes each call on to the library, turning its InCheck result
 * into a bool.
 */
#include "games/board/omble/omble_window_library.h"

#include "engine/omble_library.h"
#include "shell/window/engine_output.h"
#include "shell/window/waits.h"

namespace omblechess {
namespace {

class LibraryEngine final : public OmbleEngine {
 public:
  explicit LibraryEngine(engine::OmbleLibrary& library) : library_(library) {}
  void EngineStart(OmbleYieldRoutine yield, OmbleOutputRoutine output) override {
    library_.EngineStart(yield, output);
  }
  void UserPrompt(const char* text) override { library_.UserPrompt(text); }
  void GetTxt(char* buffer) override { library_.GetTxt(buffer); }
  void MakeMove(EnginePosition* position, const EngineMove* move) override { library_.MakeMove(position, move); }
  void GetMove(const EnginePosition* position, int side, EngineMoveList* list) override {
    library_.GetMove(position, side, list);
  }
  bool InCheck(const EnginePosition* position, int side) override { return library_.InCheck(position, side) != 0; }
  void ForceMove() override { library_.ForceMove(); }

 private:
  engine::OmbleLibrary& library_;
};

OmbleEngine* gTestEngine = nullptr;

void Start(OmbleEngine& engine) { engine.EngineStart(&shell::DoEventsNow, &shell::EngineOutputCallback); }

}  // namespace

OmbleEngine* OmbleEngineOfRun() {
  if (gTestEngine) return gTestEngine;
  // Both statics are built on the first call that gets past the test engine; the adapter holds a
  // reference to the library, so the library comes first.
  static engine::OmbleLibrary library;
  static LibraryEngine engine(library);
  static bool started = false;
  // Load runs before the started check, so after a failure started is still false and a later call
  // can try again.
  if (!library.Load()) return nullptr;
  if (!started) {
    started = true;
    Start(engine);
  }
  return &engine;
}

void SetOmbleEngineForTests(OmbleEngine* engine) {
  // Only the pointer is kept, so the engine must outlive its use here.
  gTestEngine = engine;
  if (engine) Start(*engine);
}

}  // namespace omblechess
