/*
 * Chooses a column by searching one ply deeper at a time and keeping the root scores of the last
 * finished depth. ChooseColumn runs the depths, SearchDrop drops and lifts discs on the shared
 * board, and OrderColumns puts promising columns first so that cut-offs come early. TimedOut
 * unwinds the whole recursion, for a stop request as well as for the clock.
 */
#include "games/lineup/connect4/connect4_player.h"

#include "games/lineup/connect4/connect4_evaluation.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace connect4 {
namespace {

// Must exceed every real score, wins included, as it bounds the full window; kNoScore lies below
// it so that any searched column beats it.
constexpr int kInfinite = 10000;
constexpr int kNoScore = -20000;
// From this many discs on, the search does not stop at its depth but plays the last cells out.
constexpr int kPlayedOutFrom = kCells - 6;
constexpr int kColumnWorth[kColumns + 1] = {0, 0, 5, 10, 15, 10, 5, 0};

}  // namespace

double Connect4Player::Elapsed() const { return clock_->Seconds() - SearchStart; }

int Connect4Player::ChooseColumn(Connect4Board& board, shell::RandomSource& random, const lineup::SearchHooks& hooks) {
  // These pointers refer to the caller's arguments and hold only during this call.
  board_ = &board;
  hooks_ = &hooks;
  clock_ = &hooks.Clock();
  sideToMove_ = board.SearchSide();
  nodes_ = 0;
  depthReached_ = 0;
  stopped_ = false;
  TimedOut = false;
  IterDepth = 1;
  SearchStart = clock_->Seconds();
  bool anyFree = false;
  for (int column = 1; column <= kColumns; ++column) anyFree = anyFree || !board.ColumnFull(column);
  if (!anyFree) return 0;

  for (;;) {
    // No line of play can be longer than the free cells: with 40 discs down the depth is at most
    // 2.
    IterDepth = std::min(IterDepth, kCells - board.PieceCount());
    KillerYellow = KillerRed = 0;
    BestRootScore = kNoScore;
    const int score = SearchDrop(IterDepth, -kInfinite, kInfinite);
    if (stopped_) break;
    if (!TimedOut) {
      lastRootScore_ = RootScore;
      depthReached_ = IterDepth;
      ++IterDepth;
    }
    // Near the end deeper passes add nothing: with 30 discs, depth 6 reaches 36, from where the
    // search plays on to the last cell anyway.
    if (TimedOut || kPlayedOutFrom - board.PieceCount() < IterDepth || Elapsed() > TimeLimit ||
        IterDepth > DepthLimit || score > kDecisiveScore || score < -kDecisiveScore)
      break;
  }
  secondsTaken_ = Elapsed();
  if (stopped_) return 0;

  int best = kNoScore;
  // Full columns are skipped because their entries may still hold scores from an earlier turn.
  for (int column = 1; column <= kColumns; ++column)
    if (!board.ColumnFull(column)) best = std::max(best, lastRootScore_[column]);
  std::vector<int> candidates;
  for (int column = 1; column <= kColumns; ++column)
    if (!board.ColumnFull(column) && lastRootScore_[column] == best) candidates.push_back(column);
  return candidates[random.below(static_cast<double>(candidates.size()))];
}

int Connect4Player::SearchDrop(int depth, int alpha, int beta) {
  ++nodes_;
  if (TimedOut) return 0;
  if (hooks_->Stopped()) {
    stopped_ = TimedOut = true;
    return 0;
  }
  if (depthReached_ > 0 && Elapsed() > TimeLimit) {
    TimedOut = true;
    return 0;
  }
  Connect4Board& board = *board_;
  const int side = (IterDepth - depth) % 2 == 0 ? sideToMove_ : -sideToMove_;
  const int pieces = board.PieceCount();
  if (depth < IterDepth) {
    // The side to move has lost; a loss nearer the root scores lower.
    const int last = board.MoveHistory(pieces);
    // Only the disc dropped last can have made a new line, and it is the top one of its column.
    if (board.MakesFour(last, board.ColumnHeight(last))) return -depth - kWinScore;
  }
  if (depth <= 0) {
    if (pieces == kCells) return 0;
    if (pieces < kPlayedOutFrom) return EvaluateDrop(board, side, EvalFunc, IterDepth, sideToMove_);
  }

  Columns order{};
  const int count = OrderColumns(depth, order);
  if (count == 0) return 0;
  const bool root = depth == IterDepth;
  for (int i = 0; i < count; ++i) {
    const int column = order[i];
    hooks_->Yield();
    board.DropDisc(column, side);
    // Every root column is searched with the full window, so that each gets its own score.
    const int d = root ? -SearchDrop(depth - 1, -kInfinite, kInfinite) : -SearchDrop(depth - 1, -beta, -alpha);
    board.LiftDisc(column);
    if (TimedOut) return 0;  // the depth is thrown away
    // The second test cuts replies to a root column already proved worse than the best. With a
    // best of 20, a reply worth -15 limits that column to 15. Equal scores are not cut, so ties
    // stay exact for the random pick.
    if (d >= beta || (depth == IterDepth - 1 && d > -BestRootScore)) {
      // The disc has been lifted, so SearchSide is again the side that played this column.
      Killer(board.SearchSide()) = column;
      return d;
    }
    if (d > alpha) {
      alpha = d;
      if (root) BestRootScore = alpha;
    }
    if (root) RootScore[column] = d;
  }
  return alpha;
}

int Connect4Player::OrderColumns(int depth, Columns& order) {
  const Connect4Board& board = *board_;
  std::array<int, kColumns> score{};
  int count = 0;
  for (int column = 1; column <= kColumns; ++column) {
    if (board.ColumnFull(column)) continue;
    hooks_->Yield();
    int s = column == Killer(board.SearchSide()) ? 50 : kColumnWorth[column];
    // A column that wins for either side is tried early, as it must be taken or blocked: an edge
    // column gets 0 + 100, ahead of a killer's 50.
    if (board.WouldMakeFour(column, kYellow)) s += 100;
    if (board.WouldMakeFour(column, kRed)) s += 100;
    // At the root the scores of the previous pass replace the estimate.
    if (depth == IterDepth) s = RootScore[column];
    order[count] = column;
    score[count] = s;
    ++count;
  }
  for (int i = 0; i < count; ++i) {
    int best = i;
    for (int j = i + 1; j < count; ++j)
      if (score[j] > score[best]) best = j;
    std::swap(order[i], order[best]);
    std::swap(score[i], score[best]);
  }
  return count;
}

}  // namespace connect4
