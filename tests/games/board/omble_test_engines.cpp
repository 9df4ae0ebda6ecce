/*
 * Routes the game's engine calls to the library's global routines. The library's callbacks carry
 * no context, so a static pointer to the newest instance leads them back to its game. A command
 * passes through UserPrompt to the test's answer or to the library, and text returns through
 * pass_msg_handler; listen must have run before output can reach a game.
 */
#include "games/board/omble_test_engines.h"

#include <cstdlib>
#include <cstring>

namespace omblechess::test {

LinkedEngine* LinkedEngine::current_ = nullptr;

EnginePosition Fen(const char* fen) {
  EnginePosition pos{};
  if (!SetPositionFromFen(pos, fen)) std::abort();
  return pos;
}

// Files count from 1 at a, rows from 1 at the eighth rank: "e4" gives {5, 5}, "a8" gives {1, 1}.
Square At(const char* name) { return {name[0] - 'a' + 1, 9 - (name[1] - '0')}; }

LinkedEngine::LinkedEngine() {
  current_ = this;
  omble_EngineStart(&Yield, &Output);
}

LinkedEngine::~LinkedEngine() {
  if (current_ == this) current_ = nullptr;
  omble_EngineStart(nullptr, nullptr);
}

void LinkedEngine::UserPrompt(const char* text) {
  std::string command = text;
  if (!command.empty() && command.back() == '\n') command.pop_back();
  prompts.push_back(command);
  if (answer) answer(command);
  else omble_UserPrompt(text);
}

void LinkedEngine::GetTxt(char* buffer) {
  if (emitted_.empty()) {
    omble_GetTxt(buffer);
    return;
  }
  // The extra byte is the terminating zero; the caller's buffer must hold the whole text.
  std::memcpy(buffer, emitted_.c_str(), emitted_.size() + 1);
  emitted_.clear();
}

void LinkedEngine::MakeMove(EnginePosition* position, const EngineMove* move) { omble_MakeMove(position, move); }

void LinkedEngine::GetMove(const EnginePosition* position, int side, EngineMoveList* list) {
  omble_GetMove(position, side, list);
}

bool LinkedEngine::InCheck(const EnginePosition* position, int side) { return omble_InCheck(position, side) != 0; }

void LinkedEngine::ForceMove() {
  ++forced;
  omble_ForceMove();
}

void LinkedEngine::emit(const std::string& text) {
  emitted_ = text;
  if (game_) game_->pass_msg_handler(static_cast<int>(text.size()));
  emitted_.clear();
}

bool LinkedEngine::sent(const std::string& start) const {
  for (const std::string& p : prompts)
    if (p.rfind(start, 0) == 0) return true;
  return false;
}

void LinkedEngine::Yield() {
  if (current_ && current_->onYield) current_->onYield();
}

void LinkedEngine::Output(int length) {
  if (current_ && current_->game_) current_->game_->pass_msg_handler(length);
}

}  // namespace omblechess::test
