/*
 * Runs a time-limited alpha-beta search on one position that is changed in place. Think resets the
 * per-search state, orders the root moves and deepens one ply at a time; its root pass calls
 * Search, which recurses and hands over to Quiescence when depth runs out. Scores are from the
 * side to move's view, so they are negated from ply to ply. Poll may set aborted_ at any node;
 * from then on returned scores mean nothing, and callers take their move back before they look at
 * the flag. Killers, history, counter moves and the transposition table carry what one branch
 * learned into the ordering of others.
 */
#include "engine/chess/search.h"

#include "engine/chess/evaluate.h"
#include "engine/chess/exchange.h"
#include "engine/chess/movegen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace chess {
namespace {

// Search counts mates from the root, but a table entry can be reached at another ply, so it holds
// the distance from its own node. A mate on ply 7 seen from ply 4 scores 30993 and is stored as
// 30997; read back at ply 2 it becomes 30995, a mate on ply 5.
int ScoreToTable(int score, int ply) {
  if (score >= kMateBound) return score + ply;
  if (score <= -kMateBound) return score - ply;
  return score;
}

int ScoreFromTable(int score, int ply) {
  if (score >= kMateBound) return score - ply;
  if (score <= -kMateBound) return score + ply;
  return score;
}

// Moves the best-scored remaining move to position i.
void PickNext(Move* moves, int* scores, int count, int i) {
  // One step of a selection sort, so that a cutoff saves ordering the rest. Callers must go
  // through i upwards from 0; on equal scores the earlier move wins.
  int best = i;
  for (int j = i + 1; j < count; ++j)
    if (scores[j] > scores[best]) best = j;
  std::swap(moves[i], moves[best]);
  std::swap(scores[i], scores[best]);
}

// Guards the null move: with only king and pawns left, having to move is often a disadvantage, and
// passing would then prove nothing.
bool HasPieces(const Position& pos, int color) {
  return (pos.Occupied(color) & ~pos.Pieces(color, kPawn) & ~pos.Pieces(color, kKing)) != 0;
}

class SteadyClock final : public SearchClock {
 public:
  time_point Now() override { return std::chrono::steady_clock::now(); }
};

// True when the capture loses material once the exchange on its square is played out; only
// a capture by a piece worth more than its victim can.
bool LosesExchange(const Position& pos, Move m) {
  // Reads the board, so it must run before the move is made. En passant is answered first because
  // its target square is empty.
  if (IsPromotion(m) || KindOf(m) == kEnPassant) return false;
  const int victim = pos.PieceOn(ToOf(m));
  if (victim != kNoPiece &&
      kPieceValue[TypeOf(victim)] >= kPieceValue[TypeOf(pos.PieceOn(FromOf(m)))])
    return false;
  return StaticExchange(pos, m) < 0;
}

// Late-move reductions by remaining depth and move number, growing with the logarithm of each.
struct ReductionTable {
  // Row and column 0 stay 0, since the logarithm of 0 is not finite. Depth 8 and move 10 give 0.75
  // + 2.08 * 2.30 / 2.25 = 2.88, cut to 2 plies.
  std::array<std::array<std::uint8_t, 64>, 64> plies{};
  ReductionTable() {
    for (int d = 1; d < 64; ++d)
      for (int m = 1; m < 64; ++m)
        plies[d][m] = static_cast<std::uint8_t>(0.75 + std::log(d) * std::log(m) / 2.25);
  }
  int operator()(int depth, int moveNumber) const {
    return plies[std::min(depth, 63)][std::min(moveNumber, 63)];
  }
};
const ReductionTable kReductions;

// True on every kPollNodes-th node.
bool PollDue(std::uint64_t nodes) { return nodes % kPollNodes == 0; }

}  // namespace

SearchClock& SteadySearchClock() {
  static SteadyClock clock;
  return clock;
}

// Integer division makes steps: skills 1 to 19 give depth 1, 50 gives 3 and 99 gives 5. Values
// below 1 count as 1.
int SkillDepthLimit(int skill) { return skill >= 100 ? 0 : 1 + std::max(skill, 1) / 20; }
// The half-width of the random range: skill 50 gives 150, so a root move's score shifts by -150 to
// 150.
int SkillNoise(int skill) { return skill >= 100 ? 0 : (100 - std::max(skill, 1)) * 3; }

void Searcher::Poll() {
  SearchClock::time_point now = clock_->Now();
  // The host may spend time inside yield, so the clock is read again afterwards and the stop flag
  // is looked at last. A stop set during the yield thus ends the search at once, and the time used
  // counts against the deadline.
  if (hooks_->yield && (now - lastYield_ >= hooks_->yieldInterval ||
                        nodes_ - lastYieldNodes_ >= hooks_->yieldNodes)) {
    hooks_->yield();
    now = lastYield_ = clock_->Now();
    lastYieldNodes_ = nodes_;
  }
  if ((hooks_->stop && hooks_->stop->load(std::memory_order_relaxed)) || now >= deadline_)
    aborted_ = true;
}

void Searcher::ScoreMoves(const Move* moves, int count, int* scores, Move ttMove,
                          int ply) const {
  // Scores fall into bands: table move, captures and promotions, killers, counter move, losing
  // captures, then quiet moves by history. The moves must not have been made yet, as movers and
  // victims are read from the board.
  for (int i = 0; i < count; ++i) {
    const Move m = moves[i];
    const int mover = pos_->PieceOn(FromOf(m));
    if (m == ttMove) {
      scores[i] = 1 << 30;
    } else if (IsCapture(m) || IsPromotion(m)) {
      const int victim = KindOf(m) == kEnPassant ? kPawn
                         : IsCapture(m)          ? TypeOf(pos_->PieceOn(ToOf(m)))
                                                 : kPawn;
      // The victim's value dominates and the mover's type number only breaks ties. A losing
      // capture drops to about 1 << 22, which is still above history, capped at 1 << 20 in Search.
      scores[i] = (1 << 24) + kPieceValue[victim] * 16 - TypeOf(mover) +
                  (IsPromotion(m) ? kPieceValue[PromotionType(m)] * 16 : 0);
      // A capture that loses material on the exchange comes after the quiet killers.
      if (options_.exchanges && LosesExchange(*pos_, m)) scores[i] -= (1 << 24) - (1 << 22);
    } else if (m == killers_[ply][0]) {
      scores[i] = (1 << 23) + 2;
    } else if (m == killers_[ply][1]) {
      scores[i] = (1 << 23) + 1;
    } else if (options_.counterMoves && m == CounterTo(ply)) {
      scores[i] = 1 << 23;
    } else {
      scores[i] = history_[mover][ToOf(m)];
    }
  }
}

Move Searcher::CounterTo(int ply) const {
  // Looks for the opponent's piece on the square it just moved to, so it must be called before a
  // move is made at this ply. After a null move, played_ holds kNoMove and there is no counter.
  const Move previous = ply > 0 ? played_[ply - 1] : kNoMove;
  const int piece = previous == kNoMove ? kNoPiece : pos_->PieceOn(ToOf(previous));
  return piece == kNoPiece ? kNoMove : counters_[piece][ToOf(previous)];
}

int Searcher::Quiescence(int alpha, int beta, int ply) {
  if (PollDue(++nodes_)) Poll();
  if (aborted_) return 0;
  // Bounds the recursion and keeps ply inside killers_ and played_.
  if (ply >= kMaxPly) return Evaluate(*pos_, options_.eval);

  const bool inCheck = pos_->InCheck();
  int best = -kInfinite;
  int standPat = 0;
  if (!inCheck) {
    // The side to move may decline every capture, so the static evaluation is a lower bound. In
    // check it has no such choice, and best starts at -kInfinite instead.
    standPat = best = Evaluate(*pos_, options_.eval);
    if (best >= beta) return best;
    alpha = std::max(alpha, best);
  }

  MoveList moves;
  GenerateNoisy(*pos_, moves);
  int scores[MoveList::kCapacity];
  ScoreMoves(moves.moves, moves.size, scores, kNoMove, ply);

  for (int i = 0; i < moves.size; ++i) {
    PickNext(moves.moves, scores, moves.size, i);
    const Move m = moves.moves[i];
    if (!inCheck && IsCapture(m) && !IsPromotion(m)) {
      const int victim = KindOf(m) == kEnPassant ? kPawn : TypeOf(pos_->PieceOn(ToOf(m)));
      // Skips a capture that even with a margin of 200 stays below alpha: with standPat 0 and
      // alpha 600, a victim worth 300 reaches only 500.
      if (standPat + kPieceValue[victim] + 200 < alpha) continue;
      if (options_.exchanges && LosesExchange(*pos_, m)) continue;
    }
    played_[ply] = m;
    pos_->MakeMove(m);
    const int score = -Quiescence(-beta, -alpha, ply + 1);
    pos_->UnmakeMove();
    if (aborted_) return 0;
    if (score > best) {
      best = score;
      if (score > alpha) {
        alpha = score;
        if (alpha >= beta) break;
      }
    }
  }
  // An empty list in check is read as mate, so GenerateNoisy has to supply every legal evasion
  // there, not just captures.
  if (inCheck && moves.size == 0) return -kMate + ply;
  return best;
}

int Searcher::Search(int depth, int alpha, int beta, int ply, bool allowNull) {
  // Comes before the node count, because Quiescence counts the node itself.
  if (depth <= 0) return Quiescence(alpha, beta, ply);
  if (PollDue(++nodes_)) Poll();
  if (aborted_) return 0;
  if (pos_->IsRepetition() || pos_->HalfmoveClock() >= 100) return 0;
  if (ply >= kMaxPly) return Evaluate(*pos_, options_.eval);
  // No line from here can be worse than being mated now or better than mating with the next move.
  // At ply 4 beta is at most 30995, so if alpha already holds a faster mate the node is cut.
  alpha = std::max(alpha, -kMate + ply);
  beta = std::min(beta, kMate - ply - 1);
  if (alpha >= beta) return alpha;

  const bool pvNode = beta - alpha > 1;
  const std::uint64_t key = pos_->Key();
  Move ttMove = kNoMove;
  // The stored move helps ordering whatever its depth. The score is used only outside the
  // principal variation, from an entry deep enough, and a bound only when it settles the question
  // against this window.
  if (const TableEntry* e = table_.Probe(key)) {
    ttMove = e->move;
    const int score = ScoreFromTable(e->score, ply);
    if (!pvNode && e->depth >= depth &&
        (e->bound == Bound::kExact || (e->bound == Bound::kLower && score >= beta) ||
         (e->bound == Bound::kUpper && score <= alpha)))
      return score;
  }

  const bool inCheck = pos_->InCheck();
  // Extends checks by a ply so that a forced reply is not cut off by the horizon; kMaxPly still
  // ends long series.
  if (inCheck) ++depth;
  const int us = pos_->SideToMove();
  const int staticEval = inCheck ? -kInfinite : Evaluate(*pos_, options_.eval);

  if (!pvNode && !inCheck) {
    // So far above beta near the leaves that the node is taken as a cutoff: at depth 2 with beta
    // 50, an evaluation of 290 is enough.
    if (depth <= 3 && staticEval - 120 * depth >= beta && std::abs(beta) < kMateBound)
      return staticEval;
    // Lets the opponent move twice; if the score still reaches beta, a real move is expected to as
    // well. Passing allowNull as false prevents two null moves in a row. At depth 8 and 450 above
    // beta the reduction is 4 + 2, leaving depth 1.
    if (allowNull && depth >= 3 && staticEval >= beta && HasPieces(*pos_, us)) {
      int reduction = 2 + depth / 4;
      if (options_.reductions) reduction += std::min((staticEval - beta) / 200, 2);
      played_[ply] = kNoMove;
      pos_->MakeNullMove();
      const int score = -Search(depth - 1 - reduction, -beta, -beta + 1, ply + 1, false);
      pos_->UnmakeNullMove();
      if (aborted_) return 0;
      // A mate found after passing is not proven for real play, so only beta is returned.
      if (score >= beta) return score >= kMateBound ? beta : score;
    }
  }

  MoveList moves;
  GenerateLegal(*pos_, moves);
  int scores[MoveList::kCapacity];
  ScoreMoves(moves.moves, moves.size, scores, ttMove, ply);

  const int originalAlpha = alpha;
  int best = -kInfinite;
  Move bestMove = kNoMove;
  int legal = 0, quietsTried = 0;
  // Near the leaves a quiet move that gives no check is worth its search only when the
  // position could rise to alpha, and only among the first few quiet moves.
  const bool prune = options_.pruning && !pvNode && !inCheck && depth <= 3;
  // The margin grows with depth: at depth 2 it is 300, so an evaluation of -250 is futile once
  // alpha is 50 or more.
  const bool futile = prune && staticEval + 100 + 100 * depth <= alpha;
  const int lateQuiets = 3 + depth * depth;
  // Read before the loop, while the opponent's piece is still on its square; a move made below
  // could capture it.
  const Move counter = CounterTo(ply);
  for (int i = 0; i < moves.size; ++i) {
    PickNext(moves.moves, scores, moves.size, i);
    const Move m = moves.moves[i];
    const bool quiet = !IsCapture(m) && !IsPromotion(m);
    pos_->MakeMove(m);
    // Pruned moves count too, so legal is 0 only in mate or stalemate.
    ++legal;
    const bool givesCheck = pos_->InCheck();
    // The test on best keeps pruning off until some move has avoided being mated, so a node never
    // ends with every move skipped.
    if (quiet && !givesCheck && prune && best > -kMateBound &&
        (futile || quietsTried >= lateQuiets)) {
      pos_->UnmakeMove();
      continue;
    }
    quietsTried += quiet;
    played_[ply] = m;
    int score;
    if (legal == 1) {
      score = -Search(depth - 1, -beta, -alpha, ply + 1, true);
    } else {
      int reduction = 0;
      if (depth >= 3 && legal > 3 && quiet && !inCheck && !givesCheck) {
        if (options_.reductions) {
          reduction = kReductions(depth, legal);
          if (pvNode) --reduction;
          if (m == killers_[ply][0] || m == killers_[ply][1] || m == counter) --reduction;
          // The move is already made, so the mover stands on its target square; after the
          // take-back below it is looked up on its origin.
          const int h = history_[pos_->PieceOn(ToOf(m))][ToOf(m)];
          if (h > (1 << 12)) --reduction;
          // Leaves at least depth 1 for the reduced search and removes negative reductions.
          reduction = std::clamp(reduction, 0, depth - 2);
        } else {
          reduction = legal > 10 ? 2 : 1;
        }
      }
      // Later moves only have to be shown no better than alpha, so a window of one point is tried
      // first. A reduced search that beats alpha is repeated at full depth, and a score strictly
      // inside the window is then searched with the full window for its exact value.
      score = -Search(depth - 1 - reduction, -alpha - 1, -alpha, ply + 1, true);
      if (score > alpha && reduction)
        score = -Search(depth - 1, -alpha - 1, -alpha, ply + 1, true);
      if (score > alpha && score < beta)
        score = -Search(depth - 1, -beta, -alpha, ply + 1, true);
    }
    pos_->UnmakeMove();
    if (aborted_) return 0;

    if (score > best) {
      best = score;
      bestMove = m;
      if (score > alpha) {
        alpha = score;
        if (alpha >= beta) {
          if (quiet) {
            // The check for equality keeps the two killers different.
            if (killers_[ply][0] != m) {
              killers_[ply][1] = killers_[ply][0];
              killers_[ply][0] = m;
            }
            // Deeper cutoffs weigh more, depth 6 adding 36, and the cap keeps history below the
            // other ordering bands.
            int& h = history_[pos_->PieceOn(FromOf(m))][ToOf(m)];
            h = std::min(h + depth * depth, 1 << 20);
            if (ply > 0 && played_[ply - 1] != kNoMove) {
              const int to = ToOf(played_[ply - 1]);
              if (pos_->PieceOn(to) != kNoPiece) counters_[pos_->PieceOn(to)][to] = m;
            }
          }
          break;
        }
      }
    }
  }

  if (legal == 0) return inCheck ? -kMate + ply : 0;
  // Compares with the alpha the node started with, because alpha itself has risen. Aborted nodes
  // return earlier, so no unfinished score reaches the table.
  const Bound bound = best >= beta ? Bound::kLower
                      : best > originalAlpha ? Bound::kExact
                                             : Bound::kUpper;
  table_.Store(key, bestMove, ScoreToTable(best, ply), depth, bound);
  return best;
}

bool Searcher::StartAnotherIteration(SearchClock::duration elapsed, SearchClock::duration last,
                                     SearchClock::duration previous, int timeMs) const {
  const auto budget = std::chrono::milliseconds(timeMs);
  if (!options_.predictIterations) return elapsed <= budget * 45 / 100;
  // Each iteration takes a few times as long as the one before; the growth of the last two
  // says how many, within bounds that a lucky or an unlucky iteration cannot push too far.
  double growth = 2.0;
  // After iterations of 10 ms and 30 ms the growth is 3, which predicts 90 ms; at a share of 15
  // percent, 13.5 ms must remain before the deadline.
  if (previous.count() > 0) growth = std::clamp(double(last.count()) / previous.count(), 1.5, 4.0);
  const auto predicted = std::chrono::duration_cast<SearchClock::duration>(last * growth);
  return elapsed + predicted * options_.predictedShare / 100 <= deadline_ - start_;
}

SearchResult Searcher::Think(Position& pos, const SearchLimits& limits,
                             const SearchHooks& hooks, std::mt19937_64& random) {
  clock_ = hooks.clock ? hooks.clock : &SteadySearchClock();
  const SearchClock::time_point start = start_ = clock_->Now();
  const int timeMs = std::max(limits.timeMs, 1);
  // Keeps back up to 10 ms for noticing the deadline: 1000 ms leaves 990 and 50 ms leaves 45.
  const int margin = std::min(10, timeMs / 10);
  deadline_ = start + std::chrono::milliseconds(timeMs - margin);
  lastYield_ = start;
  lastYieldNodes_ = 0;
  pos_ = &pos;
  hooks_ = &hooks;
  nodes_ = 0;
  aborted_ = false;
  // These are indexed by ply from the old root and no longer fit. History is only scaled down and
  // counters_ is kept, as both go by piece and square.
  std::memset(killers_, 0, sizeof(killers_));
  std::memset(played_, 0, sizeof(played_));
  for (auto& row : history_)
    for (int& h : row) h /= 8;
  table_.NewSearch();
  if (hooks.yield) hooks.yield();

  SearchResult result;
  MoveList rootMoves;
  GenerateLegal(pos, rootMoves);
  if (rootMoves.size == 0) return result;

  // Root moves in the order of the last completed iteration.
  struct RootMove {
    Move move;
    int score;
    int noise;
  };
  std::vector<RootMove> root;
  const int noise = SkillNoise(limits.skill);
  std::uniform_int_distribution<int> noiseDraw(-noise, noise);
  int order[MoveList::kCapacity];
  Move ttMove = kNoMove;
  if (const TableEntry* e = table_.Probe(pos.Key())) ttMove = e->move;
  ScoreMoves(rootMoves.moves, rootMoves.size, order, ttMove, 0);
  for (int i = 0; i < rootMoves.size; ++i) {
    PickNext(rootMoves.moves, order, rootMoves.size, i);
    // The noise is drawn once per move, so a move keeps the same bias through all iterations.
    root.push_back({rootMoves.moves[i], 0, noise ? noiseDraw(random) : 0});
  }
  // Gives a legal answer even if the first iteration is aborted.
  result.best = root.front().move;

  int maxDepth = kMaxPly - 8;
  if (limits.maxDepth > 0) maxDepth = std::min(maxDepth, limits.maxDepth);
  if (const int skillDepth = SkillDepthLimit(limits.skill)) maxDepth = std::min(maxDepth, skillDepth);

  SearchClock::duration lastIteration{}, previousIteration{};
  SearchClock::time_point iterationStart = start;
  // One pass over the root moves within the window; returns the best score, a bound when it
  // falls outside the window. A move that proves better than those before it is kept even
  // when the pass cannot finish.
  const auto searchRoot = [&](int depth, int alpha, int beta, Move& bestMove) {
    const int low = alpha;
    int best = -kInfinite;
    bestMove = kNoMove;
    for (std::size_t i = 0; i < root.size(); ++i) {
      played_[0] = root[i].move;
      pos.MakeMove(root[i].move);
      int score;
      if (noise) {
        // Every move gets an exact score, so that the noise compares like with like.
        score = -Search(depth - 1, -kInfinite, kInfinite, 1, true);
      } else if (i == 0) {
        score = -Search(depth - 1, -beta, -alpha, 1, true);
      } else {
        score = -Search(depth - 1, -alpha - 1, -alpha, 1, true);
        if (score > alpha && score < beta && !aborted_)
          score = -Search(depth - 1, -beta, -alpha, 1, true);
      }
      pos.UnmakeMove();
      if (aborted_) break;
      // Mate scores stay exact, so noise cannot hide a forced mate.
      if (noise && std::abs(score) < kMateBound) score += root[i].noise;
      root[i].score = score;
      if (score > best) {
        best = score;
        bestMove = root[i].move;
        // Recorded at once, since the next move may be aborted. Without noise, a score at or below
        // low is only an upper bound and does not replace the earlier choice; with noise, only the
        // leading move's new score is taken before the pass is complete.
        if (noise ? i == 0 : score > low) {
          result.best = bestMove;
          result.score = score;
        }
        alpha = std::max(alpha, score);
        if (!noise && score >= beta) break;
      } else if (!noise) {
        root[i].score = -kInfinite;  // only a bound: sort behind the best
      }
    }
    return best;
  };

  int previousScore = 0;
  for (int depth = 1; depth <= maxDepth; ++depth) {
    // A window around the last iteration's score, widened each time the score falls outside.
    int delta = 25;
    const bool narrow = options_.aspiration && !noise && depth >= 4 &&
                        std::abs(previousScore) < kMateBound;
    // With a previous score of 40 the window is 15 to 65. A result of 10 doubles delta to 50 and
    // lowers low to -40 while high stays; the fifth miss takes delta to 800 and opens the failing
    // side fully.
    int low = narrow ? previousScore - delta : -kInfinite;
    int high = narrow ? previousScore + delta : kInfinite;
    Move iterationBest = kNoMove;
    int iterationScore = -kInfinite;
    for (;;) {
      iterationScore = searchRoot(depth, low, high, iterationBest);
      if (aborted_) break;
      delta *= 2;
      if (iterationScore <= low && low > -kInfinite) {
        low = delta > 400 ? -kInfinite : std::max(iterationScore - delta, -kInfinite);
      } else if (iterationScore >= high && high < kInfinite) {
        high = delta > 400 ? kInfinite : std::min(iterationScore + delta, kInfinite);
      } else {
        break;
      }
    }
    if (aborted_) break;
    previousScore = iterationScore;
    result.best = iterationBest;
    result.score = iterationScore;
    result.depth = depth;
    // Stability keeps the earlier order among the moves that share -kInfinite.
    std::stable_sort(root.begin(), root.end(),
                     [](const RootMove& a, const RootMove& b) { return a.score > b.score; });
    table_.Store(pos.Key(), iterationBest, ScoreToTable(iterationScore, 0), depth, Bound::kExact);

    const SearchClock::time_point now = clock_->Now();
    previousIteration = lastIteration;
    lastIteration = now - iterationStart;
    iterationStart = now;
    if (!StartAnotherIteration(now - start, lastIteration, previousIteration, timeMs)) break;
    // Stops once the depth has passed the mate's length: a score of 30997 is a mate in 3 plies, so
    // the loop ends after depth 5.
    if (std::abs(iterationScore) >= kMateBound && depth > kMate - std::abs(iterationScore) + 1)
      break;
  }
  result.nodes = nodes_;
  return result;
}

}  // namespace chess
