#pragma once
// Loads the companion library "Quendara.dll" from the program's folder at run time and
// resolves its eight routines. A routine the library lacks does nothing when called.
#include "engine/omble_api.h"

#include <QLibrary>
#include <QString>

namespace engine {

inline constexpr char kEngineLibraryName[] = "Quendara.dll";

class OmbleLibrary {
 public:
  // Loads the file (by default the one beside the program); false when it cannot be loaded.
  // A library once loaded stays loaded for the rest of the run.
  bool Load();
  bool Load(const QString& path);
  bool IsLoaded() const { return loaded_; }
  // True when every routine was found.
  bool IsComplete() const;
  QString ErrorString() const { return library_.errorString(); }

  void EngineStart(OmbleYieldRoutine yield, OmbleOutputRoutine output) const;
  void UserPrompt(const char* text) const;
  void GetTxt(char* buffer) const;
  void MakeMove(EnginePosition* position, const EngineMove* move) const;
  void GetMove(const EnginePosition* position, int side, EngineMoveList* list) const;
  int InCheck(const EnginePosition* position, int side) const;
  void ForceMove() const;
  void EnlargePicturePartial(OmblePixelBuffer* source, OmblePixelBuffer* destination, int width,
                             int height, int partLeft, int partTop, int partWidth,
                             int partHeight) const;

 private:
  QLibrary library_;
  bool loaded_ = false;
  decltype(&omble_EngineStart) engineStart_ = nullptr;
  decltype(&omble_UserPrompt) userPrompt_ = nullptr;
  decltype(&omble_GetTxt) getTxt_ = nullptr;
  decltype(&omble_MakeMove) makeMove_ = nullptr;
  decltype(&omble_GetMove) getMove_ = nullptr;
  decltype(&omble_InCheck) inCheck_ = nullptr;
  decltype(&omble_ForceMove) forceMove_ = nullptr;
  decltype(&omble_EnlargePicturePartial) enlarge_ = nullptr;
};

// The processor count the engine is told about: NUMBER_OF_PROCESSORS when the environment
// has it, else the machine's core count; at most 64, and 1 below 2.
int EngineProcessorCount();

}  // namespace engine
