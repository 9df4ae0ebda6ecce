#pragma once
// The computer player of the draughts games: a depth-limited negamax search that plays every
// candidate move on one board and takes it back, cut off by the caller's best score so far.
// A position with a capture is always searched on, whatever depth is left, and a capture is a
// whole maximal chain. Each level of the search keeps the move it is trying in its own row of
// the move table, which gets a new row whenever a line of captures reaches deeper than any
// before, so that no chain of captures can run past its end.
#include "games/board/draughts/draughts_rules.h"

#include <deque>
#include <functional>

namespace draughts {

inline constexpr double kNoMoveScore = -9000;
// Rows of the move table made at the start, one a level; a longer line of captures adds more.
inline constexpr int kMoveTableRows = 24;

class DraughtsSearch {
 public:
  // Called at every node; returning false stops the search (the window closed).
  using Yield = std::function<bool()>;

  DraughtsSearch(const DraughtsRules& rules, shell::RandomSource& random, Yield yield = {});

  struct Result {
    Path move;  // empty when the side has no move or the search was stopped
    double value = 0;
    bool stopped = false;
  };
  // The move the side to move should play, searched depth plies deep. The board is changed
  // while the search runs and is as it was when it returns.
  Result bestMove(Board& board, int side, int depth);

  struct Stats {
    long nodes = 0;
    int plainDepth = 0;  // the deepest ply at which plain moves were tried, plus one
    int deepestPly = 0;  // the deepest node, captures included
  };
  const Stats& stats() const { return stats_; }
  std::size_t tableRows() const { return table_.size(); }

 private:
  double NegaMax(int depth, int ply, double parentBest, int side, MoveStatus status);
  // Plays the move, scores the reply search and takes the move back.
  double tryMove(const Path& move, int depth, int ply, double parentBest, int side);
  Path& row(int ply);

  const DraughtsRules& rules_;
  shell::RandomSource& random_;
  Yield yield_;
  Board* board_ = nullptr;
  std::deque<Path> table_;  // a deque, so that a row stays where it is while deeper ones are added
  Path best_;
  bool stopped_ = false;
  Stats stats_;
};

}  // namespace draughts
