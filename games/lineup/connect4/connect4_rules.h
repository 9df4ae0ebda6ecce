#pragma once
// A game of Connect Four as the window plays it: Yellow against Red, who is a second person or
// the computer. New Game empties the board and waits for Continue; Continue picks who begins;
// a drop goes through its phases (the disc falls row by row, lands, the line it made
// flashes, the turn passes), each a step the window paces and draws.
#include "games/lineup/connect4/connect4_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <optional>
#include <string>
#include <vector>

namespace connect4 {

enum class Opponent { Human, Computer };
enum class FirstSide { Yellow, Red, Random };

// The thinking times the menu offers, in seconds.
inline constexpr int kThinkingTimes[] = {1, 2, 3, 5};
inline constexpr int kFlashPhases = 8;  // four times dark, then lit again

struct FallingDisc {
  int column;
  int row;   // the row it is shown in now
  int side;
};

class Connect4Game {
 public:
  Connect4Game() { ResetConnectBoard(); }

  // --- options, read when play continues
  Opponent opponent = Opponent::Computer;
  FirstSide first = FirstSide::Random;

  const Connect4Board& board() const { return board_; }
  int SideToMove() const { return sideToMove_; }
  bool Accepting() const { return accepting_; }
  bool GameOver() const { return gameOver_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  const std::string& status() const { return status_; }
  // The side the status names (whose turn, or who won); kEmpty for none or a draw.
  int statusSide() const { return statusSide_; }

  // Empties the board and shows Continue with the options enabled.
  void ResetConnectBoard();
  // Refused with the beep before the first Continue and while it is the computer's turn.
  shell::Effects NewGame();
  // Hides Continue, disables the options and lets the first side move; Random draws from random.
  shell::Effects Continue(shell::RandomSource& random);

  // Whether a click on the column drops a disc now.
  bool CanDrop(int column) const;
  // Whether the computer should move now.
  bool ComputerToMove() const;
  // The window stops (or starts again) taking clicks while the computer thinks.
  void SetAccepting(bool accepting) { accepting_ = accepting; }

  // --- a drop of SideToMove's disc, in its phases
  // Starts the fall in the top row; false (nothing changes) for a full column or a finished game.
  bool StartDrop(int column);
  const std::optional<FallingDisc>& falling() const { return falling_; }
  // One step of the fall: a row lower, or, once on its landing row, the disc lands.
  void FallStep();
  // The cells of the line being flashed, and whether they show their discs now.
  const std::vector<Cell>& flashCells() const { return flashCells_; }
  bool flashing() const { return flashPhase_ < kFlashPhases; }
  bool flashLit() const { return flashPhase_ % 2 == 1; }
  void FlashStep();
  // Ends the drop: the turn passes, the status reads the next turn or the result.
  shell::Effects FinishDrop();

 private:
  void Land();

  Connect4Board board_;
  int sideToMove_ = kYellow;
  bool accepting_ = false;  // no clicks and no New Game before the first Continue
  bool gameOver_ = false;
  bool continueShown_ = true;
  bool optionsEnabled_ = true;
  std::string status_;
  int statusSide_ = kEmpty;
  std::optional<FallingDisc> falling_;
  std::vector<Cell> flashCells_;
  int flashPhase_ = kFlashPhases;
  std::string result_;
};

// "Yellow's turn" or "Red's turn".
std::string TurnText(int side);

}  // namespace connect4
