#pragma once
// A game of GoMoku as the window plays it: White against Black, who is a second person or the
// computer. New Game empties the board of the variant and waits for Continue; Continue picks
// who begins. Whoever first owns a line of the variant's length wins; a full board without
// one is a draw. Whose turn it is and the result go to the caption.
#include "games/lineup/gomoku/gomoku_board.h"
#include "games/lineup/gomoku/gomoku_player.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace gomoku {

class GomokuGame {
 public:
  GomokuGame() { NewGame(); }

  // --- options: the variant starts a new game at once, the others are read by Continue
  lineup::BlackPlayer opponent = lineup::BlackPlayer::Computer;
  lineup::FirstPlayer first = lineup::FirstPlayer::Random;
  int variantIndex() const { return variant_; }
  shell::Effects SetVariant(int index);

  const GomokuBoard& board() const { return board_; }
  int SideToMove() const { return sideToMove_; }
  bool GameOver() const { return gameOver_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  // The last stone placed, -1 before the first.
  int lastMove() const { return lastMove_; }

  // An empty board, Continue shown, the options enabled, the caption the title alone.
  shell::Effects NewGame();
  shell::Effects Continue(shell::RandomSource& random);

  // Whether the board takes a click now: play runs and it is a person's turn.
  bool Accepting() const;
  // A person's stone on the point: a taken one beeps and changes nothing.
  shell::Effects PlayerStone(int cell);
  bool ComputerToMove() const;
  // The computer's Black stone on the point it chose.
  shell::Effects ComputerStone(int cell);

  // For tests that set up a position mid-game.
  void SetUpPlay(const GomokuBoard& board, int sideToMove);

 private:
  shell::Effects PlaceStone(int cell);
  shell::Effects AfterGoMove();

  GomokuBoard board_;
  int variant_ = 2;
  int sideToMove_ = kWhiteSide;
  bool gameOver_ = true;
  bool continueShown_ = true;
  bool optionsEnabled_ = true;
  int lastMove_ = -1;
};

}  // namespace gomoku
