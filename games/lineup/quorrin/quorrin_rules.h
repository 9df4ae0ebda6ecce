#pragma once
// A game of Quorrin as its window plays it: Blue, a person, against Red, a second person or
// the computer. New Game empties the board and waits for Continue; Continue picks who begins;
// a stone on an empty cell passes the turn, and the stone that completes a chain between the
// mover's two borders wins, its chain marked on the board.
#include "games/lineup/quorrin/quorrin_board.h"
#include "games/lineup/quorrin/quorrin_player.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace quorrin {

using shell::Effects;

enum class FirstPlayer { Blue, Red, Random };

class QuorrinGame {
 public:
  QuorrinGame() { ResetGame(); }

  // --- the options, read when play continues
  int redLevel = 3;         // 0 a person, else the computer's level
  FirstPlayer first = FirstPlayer::Random;
  // Between games: a new size lays out an empty board at once.
  void SetSide(int side);

  const QuorrinBoard& board() const { return board_; }
  QuorrinBoard& boardForTests() { return board_; }
  int side() const { return board_.side(); }
  int moves() const { return moves_; }
  int playerToMove() const { return ((blueFirst_ ? 0 : 1) + moves_) % 2; }  // 0 Blue, 1 Red
  int sideToMove() const { return 2 * playerToMove() - 1; }
  bool gameOver() const { return gameOver_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool boardEnabled() const { return !continueShown_; }
  bool computerToMove() const { return boardEnabled() && !gameOver_ && playerToMove() == 1 && redLevel > 0; }

  // Empties the board, Continue shown, the options enabled; ignored while Continue shows.
  Effects NewGame();
  // Starts play with the chosen first player; the computer's move, when Red begins, follows
  // through TakeComputerTurn.
  Effects Continue(shell::RandomSource& random);
  // Sets up a position for tests: the stones already on the board, Blue first, `moves` made.
  void StartFrom(int moves, bool blueFirst);
  // A person's stone; refused while the game is over, for a filled cell or on the computer's turn.
  Effects HumanMove(int x, int y);
  // The computer's stone for Red, when it is to move.
  Effects TakeComputerTurn(const QuorrinPlayer& player, shell::RandomSource& random);

 private:
  void ResetGame();
  // The stone of the side to move, the click and the turn passed; with the test, the win.
  Effects PlaceStone(int x, int y, int chainMark);

  QuorrinBoard board_;
  PotentialTables tables_;
  int moves_ = 0;
  bool blueFirst_ = true;
  bool gameOver_ = false;
  bool continueShown_ = true;
};

}  // namespace quorrin
