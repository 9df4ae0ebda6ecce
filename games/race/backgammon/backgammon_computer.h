#pragma once
// The computer player of Backgammon. At the start of its turn it tries every sequence of moves
// its dice allow, in both orders of an ordinary roll, and keeps the one that plays the most pips
// and, among those, scores best for it; then it plays that sequence one shown step at a time.
// Planning works on a copy of the game, so the game itself never changes while it thinks.
#include "games/race/backgammon/backgammon_rules.h"

namespace backgammon {

inline constexpr int kComputerStepMs = 1000;
inline constexpr double kNoScore = -9999;

struct TurnPlan {
  Sequence moves{-1, -1, -1, -1};  // in play order
  int length = 0;                  // the moves planned; 0 passes
  bool swapped = false;            // the dice change places before the first move
  int pips = 0;
  double score = kNoScore;
};

// How good the position is for yellow, higher better, before any noise: both sides' pips to go
// with a charge for pieces far from the middle, blots a green piece behind them could hit,
// points held, pieces home in a pure race, and pieces borne off.
double PositionScore(const BackgammonGame& game);

// The game seen from the other side: points, bars, trays and dice of green and yellow swapped.
BackgammonGame Mirrored(const BackgammonGame& game);

class BackgammonComputer {
 public:
  // random draws the small noise that breaks near-ties between plays.
  explicit BackgammonComputer(shell::RandomSource& random = shell::SharedRandom()) : random_(&random) {}

  // The turn of the side to move with its dice as they stand (green's is planned on the
  // mirrored board); game is left as it was.
  TurnPlan PlanTurn(const BackgammonGame& game);
  // One paced step of a computer's turn: the roll and the plan, the swap of the dice, each
  // move, "I must pass", the end of the turn. Nothing while a person is to move.
  Effects ComputerStep(BackgammonGame& game);
  // Whether the side to move is played by the computer.
  static bool Plays(const BackgammonGame& game);
  void Reset() { *this = BackgammonComputer(*random_); }
  // A planned move that the game refused; it ends the turn and should never happen.
  bool refusedMove() const { return refusedMove_; }

 private:
  TurnPlan planForYellow(BackgammonGame& game);
  Effects finishTurn(BackgammonGame& game);

  shell::RandomSource* random_;
  TurnPlan plan_;
  int next_ = 0;  // the next planned move to play
  int step_ = 0;  // 0 between turns, 1 once rolled and planned, then one more per step played
  bool refusedMove_ = false;
};

}  // namespace backgammon
