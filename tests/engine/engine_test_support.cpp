#include "tests/engine/engine_test_support.h"

#include "engine/omble_records.h"

#include <cstdio>
#include <cstdlib>

namespace enginetest {
namespace {

std::string gOutput;
std::function<void()> gYieldHook;

void OnYield() {
  if (gYieldHook) gYieldHook();
}

void OnOutput(int32_t length) {
  // As the window does: a buffer of length + 1 blanks.
  std::string buffer(static_cast<std::size_t>(length) + 1, ' ');
  Library().GetTxt(buffer.data());
  gOutput.append(buffer.c_str(), static_cast<std::size_t>(length));
}

}  // namespace

const engine::OmbleLibrary& Library() {
  static engine::OmbleLibrary* library = [] {
    auto* lib = new engine::OmbleLibrary;
    if (!lib->Load()) {
      std::fprintf(stderr, "cannot load the engine library: %s\n",
                   lib->ErrorString().toLocal8Bit().constData());
      std::abort();
    }
    lib->EngineStart(&OnYield, &OnOutput);
    return lib;
  }();
  return *library;
}

std::string TakeOutput() {
  Library();
  std::string out;
  out.swap(gOutput);
  return out;
}

void SetYieldHook(std::function<void()> hook) { gYieldHook = std::move(hook); }

void Send(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  Library().UserPrompt(text.c_str());
}

EnginePosition RecordFromFen(const char* fen) {
  chess::Position pos;
  if (!pos.SetFromFen(fen)) std::abort();
  EnginePosition record{};
  omble::WriteRecord(pos, record);
  record.sideToMove = pos.SideToMove() == chess::kWhite ? 0 : -1;
  return record;
}

bool IsCheckmate(chess::Position& pos) {
  chess::MoveList moves;
  chess::GenerateLegal(pos, moves);
  return moves.size == 0 && pos.InCheck();
}

}  // namespace enginetest
