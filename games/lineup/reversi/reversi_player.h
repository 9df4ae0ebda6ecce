#pragma once
// The computer's Reversi player: a negamax search with alpha-beta cut-offs to the depth of its
// level over a positional evaluation, and near the end an exact search that counts discs. It
// searches the board it is given and leaves it as it found it; the window hands it a copy.
#include "games/lineup/lineup_search.h"
#include "games/lineup/reversi/reversi_board.h"

#include <cstdint>

namespace reversi {

// The plies the four levels look ahead.
inline constexpr int kLevelDepths[] = {1, 2, 4, 6};
inline constexpr int kExactDepth = 20;
inline constexpr int kGameOverScore = 2500;

struct SearchPlan {
  bool exact;
  int depth;
};
// How deep a level searches with so many empty squares: exactly, 20 plies, once fewer than
// twice its depth are empty.
SearchPlan PlanSearch(int levelDepth, int empties);

// The position's worth for `side` (positive: good for it): mobility, the discs by their
// squares, and the result once neither side can move.
int EvaluateReversi(const ReversiBoard& board, int side);
// The side's discs less the opponent's.
int DiscDifference(const ReversiBoard& board, int side);
// The moves best first by the worth of their squares.
void OrderMoves(const ReversiBoard& board, int side, MoveList& moves);

class ReversiPlayer {
 public:
  // The move for `side` at a level of levelDepth plies; unset when the side has no legal move
  // or the search was stopped.
  Square ChooseMove(ReversiBoard& board, int side, int levelDepth, const lineup::SearchHooks& hooks = {});

  // What the last search did: whether it was exact, its depth, the score of the move chosen,
  // the positions visited and the seconds it took by its clock.
  bool ExactMode() const { return ExactMode_; }
  int RootDepth() const { return RootDepth_; }
  int BestScore() const { return bestScore_; }
  std::uint64_t Nodes() const { return nodes_; }
  double SecondsTaken() const { return secondsTaken_; }

 private:
  int ReversiSearch(int depth, int alpha, int beta);

  ReversiBoard* board_ = nullptr;
  const lineup::SearchHooks* hooks_ = nullptr;
  int rootSide_ = kBlack;
  int RootDepth_ = 0;
  bool ExactMode_ = false;
  bool stopped_ = false;
  Square BestMove;
  int bestScore_ = 0;
  std::uint64_t nodes_ = 0;
  double secondsTaken_ = 0;
};

}  // namespace reversi
