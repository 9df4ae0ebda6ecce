#pragma once
// The search: iterative deepening in aspiration windows over an alpha-beta (principal
// variation) search with a transposition table, check extensions, null-move pruning,
// late-move reductions and a quiescence search of captures. It yields to its host every few milliseconds, and after a bounded number of
// nodes whatever its clock says, and stops on the host's request.
#include "engine/chess/evaluate.h"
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

// Which of the search's refinements are used. The program uses them all; the match bench
// switches them off one by one to measure what each one is worth.
struct SearchOptions {
  // Starts an iteration only when the last ones say that the share below of the predicted
  // iteration can finish within the time. A small share spends most of the time: an
  // iteration cut short still plays a move that proved better than the last iteration's.
  bool predictIterations = true;
  int predictedShare = 15;  // percent
  // Searches each iteration in a narrow window around the last score first.
  bool aspiration = true;
  // Orders captures that lose material on the exchange late and skips them in quiescence.
  bool exchanges = true;
  // Reduces late quiet moves more the deeper the search and the later the move, less for
  // moves with a good history; and reduces the null move more far above beta.
  bool reductions = true;
  // Near the leaves, skips quiet moves that cannot bring the score up to alpha, and the
  // quiet moves that come late in the order.
  bool pruning = true;
  // Tries the quiet move that last refuted the opponent's move right after the killers.
  bool counterMoves = true;
  EvalTerms eval;

  // Everything off: the search as it was before these refinements.
  static SearchOptions Plain() {
    SearchOptions o;
    o.predictIterations = o.aspiration = o.exchanges = false;
    o.reductions = o.pruning = o.counterMoves = false;
    o.eval = EvalTerms{false};
    return o;
  }
};

struct SearchLimits {
  int timeMs = 1000;  // the move is played within this time
  int maxDepth = 0;   // 0: as deep as time allows
  int skill = 100;    // 1..100; below 100 the search is shallower and its choice noisier
};

// The time a search goes by: the machine's steady clock in the program, a fake in tests.
class SearchClock {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  using duration = std::chrono::steady_clock::duration;
  virtual ~SearchClock() = default;
  virtual time_point Now() = 0;
};
SearchClock& SteadySearchClock();

constexpr std::uint64_t kPollNodes = 64;  // nodes between two looks at the clock and the stop flag
// Short enough that, with the poll that notices it, the window is answered within 10 ms of the
// engine's processor time (which never runs ahead of the steady clock), with room for a busy
// machine on which 64 nodes take a millisecond or two.
constexpr std::chrono::milliseconds kYieldInterval{6};
// A search yields after this many nodes even when its clock has not moved on.
constexpr std::uint64_t kYieldNodes = 256 * kPollNodes;

struct SearchHooks {
  void (*yield)() = nullptr;  // called whenever the clock has passed yieldInterval or
                              // yieldNodes nodes were searched since the last call
  const std::atomic<bool>* stop = nullptr;  // set by the host to play the best move so far
  SearchClock* clock = nullptr;             // nullptr: the steady clock
  std::chrono::milliseconds yieldInterval = kYieldInterval;
  std::uint64_t yieldNodes = kYieldNodes;  // a multiple of kPollNodes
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
  void SetOptions(const SearchOptions& options) { options_ = options; }
  SearchResult Think(Position& pos, const SearchLimits& limits, const SearchHooks& hooks,
                     std::mt19937_64& random);
  // The nodes of the running search so far, or of the last one.
  std::uint64_t Nodes() const { return nodes_; }

 private:
  int Search(int depth, int alpha, int beta, int ply, bool allowNull);
  int Quiescence(int alpha, int beta, int ply);
  void Poll();
  void ScoreMoves(const Move* moves, int count, int* scores, Move ttMove, int ply) const;
  // The remembered answer to the move played just before this ply, or kNoMove.
  Move CounterTo(int ply) const;

  // True when another iteration may begin at this point of the thinking time.
  bool StartAnotherIteration(SearchClock::duration elapsed, SearchClock::duration last,
                             SearchClock::duration previous, int timeMs) const;

  TranspositionTable& table_;
  SearchOptions options_;
  Position* pos_ = nullptr;
  const SearchHooks* hooks_ = nullptr;
  SearchClock* clock_ = nullptr;
  SearchClock::time_point start_;
  SearchClock::time_point deadline_;
  SearchClock::time_point lastYield_;
  std::uint64_t lastYieldNodes_ = 0;
  std::uint64_t nodes_ = 0;
  bool aborted_ = false;
  Move killers_[kMaxPly + 2][2] = {};
  int history_[12][64] = {};
  Move played_[kMaxPly + 2] = {};  // the move made at each ply of the current line
  Move counters_[12][64] = {};     // by the piece and square of the move it answered
};

}  // namespace chess
