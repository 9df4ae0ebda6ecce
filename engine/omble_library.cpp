/*
 * Binds the companion library's routines to function pointers at run time and forwards calls to
 * them. Load has to succeed first; until then the pointers are null and each wrapper does nothing
 * or gives an empty result. A routine that was not found behaves the same way, so callers need no
 * checks of their own. The processor count at the end stands apart from the library object.
 */
#include "engine/omble_library.h"

#include "shell/store/pack_paths.h"

#include <QByteArray>
#include <thread>

namespace engine {

bool OmbleLibrary::Load() { return Load(shell::AppFilePath(QString::fromLatin1(kEngineLibraryName))); }

bool OmbleLibrary::Load(const QString& path) {
  // Once a library is loaded, a further call returns true without looking at its path.
  if (loaded_) return true;
  library_.setFileName(path);
  if (!library_.load()) return false;
  loaded_ = true;
  // The slot's own type supplies the cast; a name that is not found gives null, which the wrappers
  // test.
  auto resolve = [this](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library_.resolve(name));
  };
  resolve(engineStart_, "omble_EngineStart");
  resolve(userPrompt_, "omble_UserPrompt");
  resolve(getTxt_, "omble_GetTxt");
  resolve(makeMove_, "omble_MakeMove");
  resolve(getMove_, "omble_GetMove");
  resolve(inCheck_, "omble_InCheck");
  resolve(forceMove_, "omble_ForceMove");
  resolve(enlarge_, "omble_EnlargePicturePartial");
  // True even if some routines were not found; IsComplete tells the difference.
  return true;
}

bool OmbleLibrary::IsComplete() const {
  return engineStart_ && userPrompt_ && getTxt_ && makeMove_ && getMove_ && inCheck_ &&
         forceMove_ && enlarge_;
}

void OmbleLibrary::EngineStart(OmbleYieldRoutine yield, OmbleOutputRoutine output) const {
  if (engineStart_) engineStart_(yield, output);
}

void OmbleLibrary::UserPrompt(const char* text) const {
  if (userPrompt_) userPrompt_(text);
}

void OmbleLibrary::GetTxt(char* buffer) const {
  if (getTxt_) getTxt_(buffer);
}

void OmbleLibrary::MakeMove(EnginePosition* position, const EngineMove* move) const {
  if (makeMove_) makeMove_(position, move);
}

void OmbleLibrary::GetMove(const EnginePosition* position, int side, EngineMoveList* list) const {
  if (getMove_) {
    getMove_(position, side, list);
  } else if (list) {
    // Otherwise the caller would read whatever count its list held before.
    list->count = 0;
  }
}

int OmbleLibrary::InCheck(const EnginePosition* position, int side) const {
  // Only the low 16 bits of the answer count, so 0x10000 reads as 0.
  return inCheck_ ? (inCheck_(position, side) & 0xFFFF) : 0;
}

void OmbleLibrary::ForceMove() const {
  if (forceMove_) forceMove_();
}

void OmbleLibrary::EnlargePicturePartial(OmblePixelBuffer* source, OmblePixelBuffer* destination,
                                         int width, int height, int partLeft, int partTop,
                                         int partWidth, int partHeight) const {
  if (enlarge_)
    enlarge_(reinterpret_cast<intptr_t>(source), reinterpret_cast<intptr_t>(destination), width,
             height, partLeft, partTop, partWidth, partHeight);
}

int EngineProcessorCount() {
  bool ok = false;
  int n = qEnvironmentVariableIntValue("NUMBER_OF_PROCESSORS", &ok);
  // hardware_concurrency may return 0 when the count is unknown; the last line turns that into 1.
  if (!ok) n = static_cast<int>(std::thread::hardware_concurrency());
  if (n > 64) n = 64;
  return n < 2 ? 1 : n;
}

}  // namespace engine
