#pragma once
// A game of Reversi as the window plays it: White against Black, who is a second person or
// the computer at one of four levels. New Game sets up one of the two starting positions and
// waits for Continue; Continue picks who begins. After every move the turn is handed over: a
// side without a move passes (announced, then a pause the window paces before the other side
// moves again), and when neither side can move the counts decide. The computer's new disc
// blinks before the discs it turned show.
#include "games/lineup/reversi/reversi_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <string>

namespace reversi {

enum class FirstSide { White, Black, Random };

// The opponent items of the menu: a person, or the computer at levels 1 to 4.
inline constexpr int kHumanOpponent = 0;
inline constexpr int kFirstLevelChoice = 3;
inline constexpr int kBlinkPhases = 20;  // ten times shown and hidden

// "White's turn" or "Black's turn".
std::string TurnTextOf(int side);

class ReversiGame {
 public:
  ReversiGame();

  // --- options, read when play continues
  int OpponentChoice = kFirstLevelChoice + 2;
  FirstSide first = FirstSide::Random;
  bool humanOpponent() const { return OpponentChoice == kHumanOpponent; }
  // The plies the computer looks ahead at the chosen level.
  int LevelDepth() const;

  const ReversiBoard& board() const { return board_; }
  // For tests that set up a position.
  ReversiBoard& boardForSetUp() { return board_; }
  // The side TurnText names: the side to move once the turn has been handed over.
  int turnSide() const { return turnSide_; }
  std::string TurnText() const { return TurnTextOf(turnSide_); }
  bool Accepting() const { return accepting_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool gameOver() const { return gameOver_; }
  // The text of the status panel: whose turn, who passes, or the result.
  const std::string& status() const { return status_; }

  // New Game: a starting position drawn at random, Continue shown, the options enabled.
  void ResetReversi(shell::RandomSource& random);
  // Hides Continue, disables the options and picks the side that begins (Random draws from
  // random); the window then hands the turn over.
  void Continue(shell::RandomSource& random);

  // Whether a click on the square (0 to 63, row by row) plays there now.
  bool CanPlay(int square) const;
  // Whether the computer should move now.
  bool ComputerToMove() const;
  // Plays the side to move on the square (0 to 63) when it may play there; false otherwise.
  // Against the computer a new Black disc then blinks (blinking()).
  bool PlayReversiMove(int square);

  // Hands the turn to the next side after Continue and after every move: the next side moves,
  // or it passes (passPending(), the current side moves again once EndPass is called), or
  // neither can move and the game ends.
  shell::Effects HandOverTurn();
  bool passPending() const { return passPending_; }
  shell::Effects EndPass();

  // --- the blink of the computer's new disc
  bool blinking() const { return blinkPhase_ < kBlinkPhases; }
  // Whether the blinking square shows its disc now.
  bool blinkShowsDisc() const { return blinkPhase_ % 2 == 0; }
  void BlinkStep();
  // The board as it is shown: while the new disc blinks, the discs it turned keep their colour.
  const ReversiBoard& shownBoard() const { return blinking() ? beforeMove_ : board_; }
  // Whether the legal moves of the side to move are marked.
  bool marksShown() const { return accepting_ && status_.find("pass") == std::string::npos; }

 private:
  void DispatchTurn();
  shell::Effects EndReversi();

  ReversiBoard board_;
  ReversiBoard beforeMove_;
  int turnSide_ = kWhite;
  bool accepting_ = false;
  bool continueShown_ = true;
  bool optionsEnabled_ = true;
  bool gameOver_ = false;
  bool passPending_ = false;
  int blinkPhase_ = kBlinkPhases;
  std::string status_;
};

}  // namespace reversi
