/*
 * Drives the chess engine for tests in two ways: through the loaded library, one instance shared
 * by the whole process, and through ClockedEngine, a session whose clock advances with the nodes
 * it searches. Either way the commands go in as one prompt text, an output callback collects what
 * the engine prints, and the matching TakeOutput hands that over and empties the store. The other
 * helpers turn positions and printed moves into values a test can compare.
 */
#include "tests/engine/engine_test_support.h"

#include "engine/omble_records.h"

#include <algorithm>
#include <cctype>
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
  // Exactly length characters are kept, so the buffer's extra one never reaches gOutput.
  gOutput.append(buffer.c_str(), static_cast<std::size_t>(length));
}

std::string PromptText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

// The initialiser runs once, on first use, and the object is never deleted, so engine settings
// carry over from one test to the next unless a test resets them.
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

void Send(const std::vector<std::string>& lines) { Library().UserPrompt(PromptText(lines).c_str()); }

ClockedEngine* ClockedEngine::current_ = nullptr;

// Time here is work done: every kPollNodes nodes add perPoll_, and jumps_ comes on top. The
// session's count drops when a new search begins, so a reading of 300 after one of 9,000 adds 300
// nodes, and the clock does not run backwards.
WorkClock::time_point WorkClock::Now() {
  const std::uint64_t nodes = session_ ? session_->SearchedNodes() : 0;
  totalNodes_ += nodes >= lastNodes_ ? nodes - lastNodes_ : nodes;  // a new search began
  lastNodes_ = nodes;
  const auto perPoll = std::chrono::duration_cast<std::chrono::nanoseconds>(perPoll_);
  return time_point(jumps_ + perPoll * static_cast<std::int64_t>(totalNodes_) /
                                 static_cast<std::int64_t>(chess::kPollNodes));
}

ClockedEngine::ClockedEngine(std::chrono::microseconds perPoll) : clock(perPoll) {
  // The callbacks take no context argument and find their engine through current_, so only one may
  // exist at a time.
  if (current_) std::abort();
  current_ = this;
  clock.Watch(session);
  session.Start(&OnYield, &OnOutput);
}

ClockedEngine::~ClockedEngine() { current_ = nullptr; }

void ClockedEngine::Send(const std::vector<std::string>& lines) { session.Prompt(PromptText(lines)); }

std::string ClockedEngine::TakeOutput() {
  std::string out;
  out.swap(output_);
  return out;
}

void ClockedEngine::OnYield() {
  if (current_->onYield) current_->onYield();
}

void ClockedEngine::OnOutput(int32_t length) {
  std::string buffer(static_cast<std::size_t>(length) + 1, ' ');
  current_->session.TakeOutput(buffer.data());
  current_->output_.append(buffer.c_str(), static_cast<std::size_t>(length));
  // Each output overwrites this, leaving the time of the latest one.
  current_->printedAt = current_->clock.Now();
}

EnginePosition RecordFromFen(const char* fen) {
  chess::Position pos;
  if (!pos.SetFromFen(fen)) std::abort();
  EnginePosition record{};
  omble::WriteRecord(pos, record);
  // 0 and -1 are each other's bitwise complement, so ~ passes the turn.
  record.sideToMove = pos.SideToMove() == chess::kWhite ? 0 : -1;
  return record;
}

// The number is read at the first closing bracket but the move from the end of the text, so the
// text should hold a single move line. Text that does not fit returns early, before found is set.
MoveLine ReadMoveLine(const std::string& text) {
  MoveLine line;
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  if (lower.find("white(") == std::string::npos && lower.find("black(") == std::string::npos)
    return line;
  const std::size_t close = text.find("): ");
  if (close == std::string::npos) return line;
  const std::size_t open = text.rfind('(', close);
  line.number = std::atoi(text.substr(open + 1, close - open - 1).c_str());
  line.white = lower.find("white(") != std::string::npos;
  const std::size_t last = text.rfind(' ');
  if (text.size() < 3 || last == std::string::npos) return line;
  // For white(1): e4 followed by a blank and a newline, last is 12; the search starts at 11 to
  // skip that blank and finds 9, so the move is the two characters from 10.
  const std::size_t before = text.rfind(' ', text.size() - 3);
  if (before == std::string::npos || before >= last) return line;
  line.move = text.substr(before + 1, last - before - 1);
  line.found = !line.move.empty();
  return line;
}


bool IsCheckmate(chess::Position& pos) {
  chess::MoveList moves;
  chess::GenerateLegal(pos, moves);
  // Having no legal move without being in check is stalemate, so both conditions are needed.
  return moves.size == 0 && pos.InCheck();
}

}  // namespace enginetest
