#pragma once
// The search: iterative deepening over an alpha-beta (principal variation) search with a
// transposition table, null-move pruning, late-move reductions and a quiescence search of
// captures. It yields to its host every few milliseconds and stops on the host's request.
#include "engine/chess/position.h"
#include "engine/chess/transposition.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>

namespace chess {

constexpr int kInfinite = 32000;
constexpr int kMate = 31000;
constexpr int kMateBound = 30000;  // scores beyond this are mates
constexpr int kMaxPly = 128;

struct SearchLimits {
  int timeMs = 1000;  // the move is played within this time
  int maxDepth = 0;   // 0: as deep as time allows
  int skill = 100;    // 1..100; below 100 the search is shallower and its choice noisier
};

struct SearchHooks {
  void (*yield)() = nullptr;  // called at least every few milliseconds while searching
  const std::atomic<bool>* stop = nullptr;  // set by the host to play the best move so far
  std::chrono::milliseconds yieldInterval{2};
};

struct SearchResult {
  Move best = kNoMove;  // kNoMove only when the side to move has no legal move
  int score = 0;
  int depth = 0;
  std::uint64_t nodes = 0;
};

// The deepest search a skill allows (0 for no limit), and the noise it adds to root scores.
int SkillDepthLimit(int skill);
int SkillNoise(int skill);

class Searcher {
 public:
  explicit Searcher(TranspositionTable& table) : table_(table) {}
  SearchResult Think(Position& pos, const SearchLimits& limits, const SearchHooks& hooks,
                     std::mt19937_64& random);

 private:
  using Clock = std::chrono::steady_clock;

  int Search(int depth, int alpha, int beta, int ply, bool allowNull);
  int Quiescence(int alpha, int beta, int ply);
  void Poll();
  void ScoreMoves(const Move* moves, int count, int* scores, Move ttMove, int ply) const;

  TranspositionTable& table_;
  Position* pos_ = nullptr;
  const SearchHooks* hooks_ = nullptr;
  Clock::time_point deadline_;
  Clock::time_point lastYield_;
  std::uint64_t nodes_ = 0;
  bool aborted_ = false;
  Move killers_[kMaxPly + 2][2] = {};
  int history_[12][64] = {};
};

}  // namespace chess
