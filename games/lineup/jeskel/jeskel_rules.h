#pragma once
// A game of Jeskel as the window plays it: White against Black, who is a second person or the
// computer. New Game empties the board and waits for Continue; Continue picks who begins.
// The game ends when no empty field is left, and the higher score wins. Whose turn it is and
// the result show in the window's status panel.
#include "games/lineup/jeskel/jeskel_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <string>

namespace jeskel {

// "White's turn" for an even counter, "Black's turn" for an odd one.
std::string ShowJeskelTurn(int counter);

class JeskelGame {
 public:
  JeskelGame() { NewGame(); }

  // --- options: the size starts a new game at once, the others are read by Continue
  lineup::BlackPlayer opponent = lineup::BlackPlayer::Computer;
  lineup::FirstPlayer first = lineup::FirstPlayer::Random;
  shell::Effects SetBoardSize(int size);

  const JeskelBoard& board() const { return board_; }
  int SideToMove() const { return sideToMove_; }
  int Score(int side) const { return JeskelScore[side == kWhiteSide ? 0 : 1]; }
  const std::string& status() const { return status_; }
  bool GameOver() const { return gameOver_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  int lastMove() const { return lastMove_; }

  shell::Effects NewGame();
  shell::Effects Continue(shell::RandomSource& random);

  bool Accepting() const;
  // A person's piece on the field: a piece or a black field there beeps and changes nothing.
  shell::Effects PlayerPiece(int cell);
  bool ComputerToMove() const;
  shell::Effects ComputerPiece(int cell);

  // For tests that set up a position mid-game.
  void SetUpPlay(const JeskelBoard& board, int sideToMove);

 private:
  shell::Effects PlacePiece(int cell);
  shell::Effects AfterJeskelMove();

  JeskelBoard board_;
  std::array<int, 2> JeskelScore{};
  int sideToMove_ = kWhiteSide;
  std::string status_;
  bool gameOver_ = true;
  bool continueShown_ = true;
  bool optionsEnabled_ = true;
  int lastMove_ = -1;
};

}  // namespace jeskel
