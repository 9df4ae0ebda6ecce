#pragma once
// The engine behind the library's text commands: the game it plays, its settings, the
// search it runs inside a command, and the output waiting to be fetched.
#include "engine/chess/position.h"
#include "engine/chess/search.h"
#include "engine/chess/transposition.h"
#include "engine/omble_api.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>

namespace omble {

class Session {
 public:
  // The clock measures the thinking time and spaces the yields; tests pass a fake one.
  explicit Session(chess::SearchClock& clock = chess::SteadySearchClock());

  // Takes the host's routines and makes the table.
  void Start(OmbleYieldRoutine yield, OmbleOutputRoutine output);
  // Runs the command lines of the text. A text that arrives while the engine thinks (from a
  // handler run by the yield routine) waits until the move is out, so that no second
  // search starts inside the first.
  void Prompt(std::string_view text);
  // Copies the pending output and a terminating zero into the buffer; returns its length.
  std::size_t TakeOutput(char* buffer);
  // Makes a thinking engine play the best move found so far.
  void ForceMove();
  // Which refinements the search uses (all by default; the match bench compares them).
  void SetSearchOptions(const chess::SearchOptions& options) { searcher_.SetOptions(options); }

  const std::string& PendingOutput() const { return pending_; }
  bool Thinking() const { return thinking_; }
  const chess::Position& Game() const { return game_; }
  int Plies() const { return plies_; }
  int EngineSide() const { return engineSide_; }
  int Skill() const { return skill_; }
  int TenthsPerMove() const { return tenths_; }
  int Threads() const { return threads_; }
  std::size_t HashBytes() const { return table_.Bytes(); }
  const chess::SearchResult& LastSearch() const { return lastSearch_; }
  // The nodes of the running search so far, or of the last one.
  std::uint64_t SearchedNodes() const { return searcher_.Nodes(); }

 private:
  void RunLine(std::string_view line);
  void RunQueued();
  void Think();
  // Makes the table its usual size unless a hash command sized it.
  void SizeTable(OmbleYieldRoutine yield);
  void Emit(std::string text);

  chess::SearchClock& clock_;
  OmbleYieldRoutine yield_ = nullptr;
  OmbleOutputRoutine output_ = nullptr;
  // Made small, and grown to its usual size by Start, or with yields by the first search of
  // an engine that was not started.
  chess::TranspositionTable table_{0};
  bool tableSized_ = false;
  chess::Searcher searcher_;
  chess::Position game_;
  std::mt19937_64 random_;
  int plies_ = 0;
  int engineSide_ = chess::kBlack;
  int skill_ = 100;
  int tenths_ = 10;
  int depthLimit_ = 0;
  int threads_ = 1;
  std::size_t pawnHashBytes_ = 0;
  bool thinking_ = false;
  std::atomic<bool> stop_{false};
  std::deque<std::string> queued_;
  std::string pending_;
  chess::SearchResult lastSearch_;
};

// The one engine of the library.
Session& TheSession();

}  // namespace omble
