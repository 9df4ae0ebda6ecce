#pragma once
// The computer's Connect Four player: a negamax search with alpha-beta cut-offs, deepened one
// ply at a time until its thinking time runs out, that picks at random among the columns with
// the best score of the last depth it finished. It searches the board it is given in place
// and leaves it as it found it; the window hands it a copy.
#include "games/lineup/connect4/connect4_board.h"
#include "games/lineup/lineup_search.h"
#include "shell/core/random.h"

#include <array>
#include <cstdint>

namespace connect4 {

inline constexpr int kWinScore = 5000;      // a line made, plus the depth still to search
inline constexpr int kDecisiveScore = 4000; // a root score beyond this ends the deepening

class Connect4Player {
 public:
  int TimeLimit = 1;    // seconds of thinking
  int DepthLimit = 30;  // plies
  int EvalFunc = 3;     // see EvaluateDrop

  // The column to play for the side board.SearchSide(), 0 when no column is free or the
  // search was stopped. The first depth always finishes (it is a handful of positions, or the
  // few last cells searched to the end), so a turn never rests on another turn's scores.
  int ChooseColumn(Connect4Board& board, shell::RandomSource& random, const lineup::SearchHooks& hooks = {});

  // What the last search found: the scores of the last finished depth (index: column), that
  // depth, the positions visited and the seconds it took by its clock.
  int LastRootScore(int column) const { return lastRootScore_[column]; }
  int DepthReached() const { return depthReached_; }
  std::uint64_t Nodes() const { return nodes_; }
  double SecondsTaken() const { return secondsTaken_; }

 private:
  using Columns = std::array<int, kColumns>;

  int SearchDrop(int depth, int alpha, int beta);
  // The free columns, best first; returns how many there are.
  int OrderColumns(int depth, Columns& order);
  int& Killer(int side) { return side == kYellow ? KillerYellow : KillerRed; }
  double Elapsed() const;

  Connect4Board* board_ = nullptr;
  const lineup::SearchHooks* hooks_ = nullptr;
  lineup::SearchClock* clock_ = nullptr;
  int sideToMove_ = kYellow;
  int IterDepth = 1;
  bool TimedOut = false;
  bool stopped_ = false;
  double SearchStart = 0;
  int KillerYellow = 0;
  int KillerRed = 0;
  int BestRootScore = 0;
  // Kept from turn to turn: a turn's first depth orders its columns by the last turn's scores.
  std::array<int, kColumns + 1> RootScore{};
  std::array<int, kColumns + 1> lastRootScore_{};
  int depthReached_ = 0;
  std::uint64_t nodes_ = 0;
  double secondsTaken_ = 0;
};

}  // namespace connect4
