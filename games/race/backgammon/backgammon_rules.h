#pragma once
// Backgammon for two sides, green (a person at this computer) and yellow (a second person or
// the computer). No doubling cube, no match: the first side to bear off all fifteen pieces wins.
//
// board[0..25] holds signed counts: points 1 to 24 +n for n green and -n for n yellow pieces;
// board[0] counts green's borne-off pieces, board[25] yellow's as a negative number. Green
// moves from 24 towards 1 (home 1 to 6), yellow from 1 towards 24 (home 19 to 24).
//
// A side's dice are four slots: an ordinary roll fills slots 1 and 2, doubles all four; a
// positive value is still to play, a played die is stored negated, 0 is no die. Every move uses
// the first die still to play in slot order, so swapping slots 1 and 2 before the first move
// chooses the order. A turn is confirmed only once the pips played equal maxPips, the most any
// sequence of moves can play with this roll in either order: both dice whenever both can be
// played, the larger when only one can, and the pieces giving the most pips when bearing off.
#include <array>
#include <string>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace backgammon {

using shell::Effects;

inline constexpr int kGreen = 0;
inline constexpr int kYellow = 1;
inline constexpr int kPieces = 15;

// Who makes a move: a silent trial changes the state alone (the computer's search), a person's
// click also sets the buttons, the computer's shown move only the drawing.
enum Mode { kTrial = 0, kPerson = 1, kShown = 2 };

using Board = std::array<int, 26>;
using Dice = std::array<int, 4>;
// The moves of a turn in play order, each by where it starts: a point 1 to 24, or 0 for a
// piece entering from the bar; -1 past the last move.
using Sequence = std::array<int, 4>;

class BackgammonGame {
 public:
  explicit BackgammonGame(shell::RandomSource& random = shell::SharedRandom()) : random_(&random) {}

  Board board{};
  std::array<int, 2> barCount{};
  std::array<Dice, 2> dice{};  // dice[side][slot]
  int sideToMove = -1;         // -1 before the opening is accepted and after a win
  std::array<bool, 2> isHuman{true, false};
  int pipsPlayed = 0;
  int maxPips = 0;
  Dice undoFrom{};    // for the move made with that slot's die: where it started (a bar: 25 green, 0 yellow)
  Dice undoTarget{};  // and what its target held before
  bool okDisabled = true;
  bool cancelDisabled = true;
  bool rollDisabled = false;
  // The captions: "New Game" in place of "Roll", "Pass" in place of "OK".
  bool rollReadsNewGame = false;
  bool okReadsPass = false;
  bool optionsEnabled = true;
  std::string msg;

  Effects NewBackgammonGame();
  // The roll button while it reads "Roll" (the window asks before a new game when it reads
  // "New Game"): the opening roll, or a person's roll for the side to move.
  Effects RollButton();
  // Rolls for sideToMove (or both opening dice) and works out maxPips.
  Effects RollDice();

  // Both return the pips moved, 0 when the move is not allowed.
  int MoveFromPoint(int point, Mode mode);
  int EnterFromBar(int side, Mode mode);
  void SwapDice(int side, Mode mode);
  // A trial takes back the last move alone; otherwise every move of the turn goes back.
  void UndoMoves(bool all);
  // "OK" or "Pass": accepts the opening, or ends the turn and looks for a winner.
  Effects EndTurn();
  // The same whatever the "OK" button shows: the computer ends its turns with it.
  Effects FinishTurn();

  // Visits, depth first, every sequence of up to movesLeft moves for the side to move, each
  // move with the first die still to play and the points tried from 1 to 24. At the end of
  // each sequence, and wherever a try is refused (the sequence then stops there), it calls
  // leaf(pips, moves, made) with the pips and the made moves of the sequence so far. Every
  // move is a silent trial taken back, so the state ends as it began.
  template <class Leaf>
  void SearchMoves(int movesLeft, Leaf&& leaf) {
    Sequence moves{-1, -1, -1, -1};
    searchFrom(movesLeft, 0, moves, 0, leaf);
  }
  // The largest number of pips any sequence of moves plays with the side's dice, in either
  // order of an ordinary roll; the dice are left as they were.
  int CountMaxPips();
  // Pips still to go: n x point for green, n x (25 - point) for yellow, 25 per bar piece.
  int RemainingPips(int side) const;
  int winner() const { return winner_; }  // -1 while the game is on

  // Sets a position and a roll for tests and the computer's trials: the side to move with its
  // dice fresh (doubles fill four slots), maxPips worked out, the buttons as after a roll.
  void SetPosition(const Board& position, std::array<int, 2> bar, int side, int die1, int die2);

 private:
  int firstDieSlot(int side) const;
  int placeMove(int side, int slot, int from, int target, Mode mode);
  template <class Leaf>
  void searchFrom(int movesLeft, int pips, Sequence& moves, int made, Leaf& leaf) {
    if (movesLeft == 0) {
      leaf(pips, moves, made);
      return;
    }
    const auto deeper = [&](int from, int moved) {
      if (moved == 0) {
        leaf(pips, moves, made);
        return;
      }
      moves[made] = from;
      searchFrom(movesLeft - 1, pips + moved, moves, made + 1, leaf);
      moves[made] = -1;
      UndoMoves(false);
    };
    if (barCount[sideToMove] > 0) {
      deeper(0, EnterFromBar(sideToMove, kTrial));
      return;
    }
    for (int p = 1; p <= 24; ++p) deeper(p, MoveFromPoint(p, kTrial));
  }
  void afterRoll();
  void setOk(bool enabled) { okDisabled = !enabled; }

  shell::RandomSource* random_;
  int winner_ = -1;
};

// Which piece picture each of a point's five cells shows, from the board's edge inwards:
// 1 a single piece, 2 or 3 a piece bearing that number, 0 a hidden cell.
std::array<int, 5> StackCells(int pieces);

}  // namespace backgammon
