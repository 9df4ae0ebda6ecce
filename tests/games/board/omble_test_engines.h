#pragma once
// The engine of the Omble Chess rules' tests: the companion library's routines linked into
// the test program. It keeps what the game sent, can answer a command in the library's place
// (a given move line, or nothing at all), and hands its output to the game it listens for.
#include "games/board/omble/omble_rules.h"

#include <functional>
#include <string>
#include <vector>

namespace omblechess::test {

// A position from its FEN text (the test ends when the text is none).
EnginePosition Fen(const char* fen);
Square At(const char* name);  // "e4"

class LinkedEngine final : public OmbleEngine {
 public:
  LinkedEngine();
  ~LinkedEngine() override;
  LinkedEngine(const LinkedEngine&) = delete;
  LinkedEngine& operator=(const LinkedEngine&) = delete;

  void listen(OmbleGame& game) { game_ = &game; }

  void EngineStart(OmbleYieldRoutine, OmbleOutputRoutine) override {}
  void UserPrompt(const char* text) override;
  void GetTxt(char* buffer) override;
  void MakeMove(EnginePosition* position, const EngineMove* move) override;
  void GetMove(const EnginePosition* position, int side, EngineMoveList* list) override;
  bool InCheck(const EnginePosition* position, int side) override;
  void ForceMove() override;

  // Every command text the game sent, its last line feed cut, in order.
  std::vector<std::string> prompts;
  int forced = 0;
  // When set, commands go here and not to the library: an answer of the test's own.
  std::function<void(const std::string& command)> answer;
  // Runs while the library thinks.
  std::function<void()> onYield;

  // Hands the game a text as the library's output routine does.
  void emit(const std::string& text);
  // Whether a command began with that text; the commands since the last clear.
  bool sent(const std::string& start) const;
  void clear() { prompts.clear(); }

 private:
  static void Yield();
  static void Output(int length);
  static LinkedEngine* current_;
  OmbleGame* game_ = nullptr;
  std::string emitted_;
};

}  // namespace omblechess::test
