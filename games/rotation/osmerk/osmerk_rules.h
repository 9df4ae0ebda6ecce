#pragma once
// Osmerk on four rows of up to 7 pennies for "You" and "Oppo": in turn a player removes one
// or more pennies from one row, You from its left end and Oppo from its right end. Whoever
// leaves the last penny for the other wins; a move that takes the last penny is taken back.
// The moves are kept, so they can be taken back and replayed.
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <vector>

namespace osmerk {

using shell::Effects;

inline constexpr int kRows = 4;
inline constexpr int kColumns = 7;
inline constexpr int kYou = 0;
inline constexpr int kOppo = 1;
inline constexpr int kMostMoves = kRows * kColumns;  // every move takes at least one penny

using RowCounts = std::array<int, kRows>;
// The positions the computer tries to leave: each four counts in descending order, the rows
// in ascending order.
const std::vector<RowCounts>& LosingTable();

struct OsmerkMove {
  int row;
  int target;  // the pennies the row keeps
};

class OsmerkPlayer {
 public:
  OsmerkMove choose(const RowCounts& rowCount, int level, shell::RandomSource& random) const;
};

class OsmerkGame {
 public:
  int opponentChoice = 3;  // 0 human, 1 to 3 the computer's level
  int firstChoice = 2;     // You, Opponent, Random

  bool penny(int row, int column) const { return pennyPresent_[std::size_t(row)][std::size_t(column)] != 0; }
  // A penny just taken, ringed while the move is shown.
  bool ringed(int row, int column) const { return ringed_[std::size_t(row)][std::size_t(column)]; }
  bool anyRinged() const;
  void clearRings();
  RowCounts rowCounts() const;
  int sideToMove() const { return (firstSide_ + movesMade_) % 2; }
  int movesMade() const { return movesMade_; }
  int movesKept() const { return movesKept_; }
  int endState() const { return endState_; }
  int chosenRow() const { return chosenRow_; }
  bool continueShown() const { return continueShown_; }
  bool computerToMove() const { return endState_ == 0 && !continueShown_ && sidePlayer_[std::size_t(sideToMove())] != 0; }

  // A new board waiting for Continue, the caption cleared.
  Effects NewGame(shell::RandomSource& random);
  Effects Continue(shell::RandomSource& random);

  bool canTake(int row, int column, bool byComputer) const;
  // Removes the run up to the place from the mover's end and records the move; its sound.
  Effects TakePennies(int row, int column, bool byComputer);
  // The end once a single penny is left, else the turn text; after a move has been shown.
  Effects afterShow();
  Effects BackOneMove();
  Effects ForwardOneMove();
  // The computer's move for the side to move, as the place to take from.
  struct Place {
    int row, column;
  };
  Place computerMove(const OsmerkPlayer& player, shell::RandomSource& random);

  void setRowsForTests(const RowCounts& counts);

 private:
  struct Run {
    int row, first, last;
    friend bool operator==(const Run&, const Run&) = default;
  };
  void NewOsmerkBoard(shell::RandomSource& random);
  Effects CheckPennies();
  void setRun(const Run& run, int value, bool ring);
  Effects ShowOsmerkTurn() const;

  std::array<std::array<int, kColumns>, kRows> pennyPresent_{};
  std::array<std::array<bool, kColumns>, kRows> ringed_{};
  std::array<Run, kMostMoves> moveHistory_{};
  int movesMade_ = 0;
  int movesKept_ = 0;
  int firstSide_ = kYou;
  std::array<int, 2> sidePlayer_{0, 1};
  int endState_ = -1;
  int chosenRow_ = -1;
  bool continueShown_ = true;
};

}  // namespace osmerk
