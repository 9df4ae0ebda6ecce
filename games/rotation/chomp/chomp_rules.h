#pragma once
// Chomp on 4 rows by 7 columns for "You" and "Oppo": a bite takes a piece with every piece to
// its right and above it. The bottom-left place is poisoned: never a piece, never bitten, so
// whoever removes the last piece wins. A bite is shown in two steps: the bitten pieces are
// ringed (beginBite), then vanish (finishBite).
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>

namespace chomp {

using shell::Effects;

inline constexpr int kRows = 4;     // 1 (bottom) to 4 (top)
inline constexpr int kColumns = 7;  // 1 (left) to 7 (right)
inline constexpr int kYou = 0;
inline constexpr int kOppo = 1;
// What a place shows.
inline constexpr int kEaten = 0;
inline constexpr int kPiece = 1;
inline constexpr int kBeingBitten = 2;

enum OppoChoice { kOppoHuman = 0, kOppoRandom = 1, kOppoExact = 2 };

// rowLength of rows 1 to 4, row 1 counting the poisoned place.
using RowLengths = std::array<int, kRows>;
// The key r4 r3 r2 r1 read as a decimal number.
int PositionKey(const RowLengths& r);
// The positions the computer tries to leave, in ascending order.
const std::array<int, 20>& LeaveTable();

struct ChompBite {
  int row;  // compRow
  int cut;  // compCut: the places left in that row; the bite is at column cut + 1
};

class ChompPlayer {
 public:
  ChompBite choose(const RowLengths& r, bool withRandomness, shell::RandomSource& random) const;
};

class ChompGame {
 public:
  int opponentChoice = kOppoRandom;
  int firstChoice = 2;  // You, Opponent, Random

  ChompGame() { NewChompBoard(); }

  // place(row, column), 1-based as the rows and columns are numbered.
  int place(int row, int column) const { return shown_[std::size_t(row - 1)][std::size_t(column - 1)]; }
  RowLengths rowLengths() const;
  int sideToMove() const { return (firstSide_ + biteCount_) % 2; }
  bool gameOver() const { return gameOver_; }
  bool continueShown() const { return continueShown_; }
  bool biting() const { return busy_; }
  bool computerToMove() const { return !gameOver_ && !busy_ && !continueShown_ && !isHuman_[std::size_t(sideToMove())]; }

  // A full board waiting for Continue, the caption cleared.
  Effects NewGame();
  Effects Continue(shell::RandomSource& random);

  // Whether a person's click on the place bites.
  bool canHumanBite(int row, int column) const;
  // Rings the pieces of the bite and counts it; the click sound to wait for.
  Effects beginBite(int row, int column);
  // The ringed pieces vanish.
  void finishBite();
  // After a person's bite: the end, or the next turn's text.
  Effects afterHumanBite();
  // The computer's bite for the side to move.
  ChompBite computerBite(const ChompPlayer& player, shell::RandomSource& random) const;
  // After the computer's bite: the end, or "Your turn".
  Effects afterComputerBite();
  // The turn text, as the computer's turn begins.
  Effects turnText() const;

  // Sets the rows to these lengths (row 1 counting the poisoned place), for a test.
  void setRowsForTests(const RowLengths& r);

 private:
  void NewChompBoard();
  bool onlyPoisonLeft() const;

  std::array<std::array<int, kColumns>, kRows> shown_{};
  int biteCount_ = 0;
  int firstSide_ = kYou;
  std::array<bool, 2> isHuman_{true, false};
  bool gameOver_ = true;
  bool busy_ = false;
  bool continueShown_ = true;
};

}  // namespace chomp
