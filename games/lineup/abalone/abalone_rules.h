#pragma once
// A game of Abalone as the window plays it: Blue, always a person, against Red, a second
// person or the computer. New Game lays out the start position and waits for Continue, which
// reads the options and lets the first player move. A person builds a group by clicking its
// marbles and moves it by clicking a target cell; the computer shows the group it chose for
// one step of its turn and moves it at the next. The sixth marble pushed off wins.
#include "games/lineup/abalone/abalone_board.h"
#include "games/lineup/abalone/abalone_player.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <string>

namespace abalone {

using shell::Effects;

// "Your opponent, red player" and "Who goes first", in the order of their items.
enum class Opponent { Human, Computer };
enum class FirstPlayer { Blue, Red, Random };

inline constexpr int kEjectionsToWin = kStartMarbles - kLostBelow + 1;

const char* PlayerName(int player);  // "Red", "Blue"

// What a cell shows: its marble plain, marked as selected, or with an arrow in a direction.
struct CellLook {
  int code = kEmpty;  // kEmpty, kRed or kBlue
  bool marked = false;
  int arrow = -1;
};

class AbaloneGame {
 public:
  AbaloneGame();

  // --- the options, read at Continue
  Opponent opponent = Opponent::Computer;
  FirstPlayer first = FirstPlayer::Random;

  const AbaloneBoard& board() const { return board_; }
  // For tests that set up a position while a game runs.
  AbaloneBoard& boardForTests() { return board_; }

  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool over() const { return abOver; }
  bool inPlay() const { return !continueShown_ && !abOver; }
  int toMove() const { return board_.abToMove; }
  int firstPlayer() const { return abFirstPlayer; }
  bool human(int player) const { return abHuman[player]; }
  bool personToMove() const { return inPlay() && abHuman[toMove()]; }
  bool computerToMove() const { return inPlay() && !abHuman[toMove()]; }
  // The marbles player has pushed off, as the tray shows them (at most six).
  int trayCount(int player) const;

  // A fresh start position with Continue shown; refused with the beep during the computer's turn.
  Effects NewGame();
  // Hides Continue, reads the options and lets the first player move; Random draws from random.
  Effects Continue(shell::RandomSource& random);

  // A person's click on the cell (x, y): builds the selection or moves it. Ignored while
  // Continue shows, after the end and off the board; refused with the beep during the
  // computer's turn.
  Effects AbaloneCellClick(int x, int y);
  // One step of the computer's turn: with no group selected it chooses and selects one, else
  // it moves the group chosen the step before. Nothing unless the computer is to move.
  Effects AbaloneComputerStep(const AbalonePlayer& player, shell::RandomSource& random,
                              const lineup::SearchHooks& hooks = {});

  // The direction of the arrows shown with the pointer over the cell; -1 for none.
  int ArrowDirection(Cell hover) const;
  CellLook Look(Cell c, Cell hover) const;

 private:
  // The move of the selection one step in direction d, and the end of the turn.
  Effects MoveSelection(int dx, int dy);
  // The end of every move: the win, the turn handed over, a player left without a move.
  Effects AfterMove(int p);
  // Passes the turn of a player who cannot move; a draw when neither can. Returns what the
  // caption says before the turn, empty when the player to move can move.
  std::string SettleStuckTurn(Effects& effects);
  std::string TurnText() const;

  AbaloneBoard board_;
  int abFirstPlayer = kBlue;
  std::array<bool, 2> abHuman{true, true};
  bool abOver = false;
  bool continueShown_ = true;
  int abComputerStep = -1;  // the direction of the group the computer shows
};

}  // namespace abalone
