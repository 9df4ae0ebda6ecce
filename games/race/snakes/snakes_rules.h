#pragma once
// Snakes and Ladders: two tokens race over 100 squares, one die roll a turn; a move that ends at
// a ladder's foot or a snake's head goes on to its other end, and the first token to reach
// square 100 wins, whatever the roll had left. Player 2 may be the computer, which only rolls.
// A move is shown a square a step, and each jump after a step's pause; the window paces the
// steps and the rules refuse a roll until the move has ended.
#include <array>
#include <string>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace snakes {

using shell::Effects;

inline constexpr int kSquares = 100;
inline constexpr int kStepMs = 300;

struct Jump {
  int from;
  int to;
  bool ladder;
};
// Checked in this order once a move has ended; no jump ends where another one starts.
inline constexpr std::array<Jump, 8> kJumps{{
    {32, 30, false},
    {37, 25, false},
    {39, 2, false},
    {47, 97, true},
    {64, 44, false},
    {73, 48, false},
    {74, 94, true},
    {99, 63, false},
}};

// Square s (1 to 100) of the board's boustrophedon: its column from the left and its row from
// the top, each 0 to 9. Square 1 is at the bottom left, 10 at the bottom right, 100 at the top left.
struct Cell {
  int column;
  int row;
};
Cell SquareCell(int square);

// What the window must do for a step's effects besides the sounds: the computer rolls now.
inline constexpr int kComputerRolls = 1;

class SnakesGame {
 public:
  explicit SnakesGame(shell::RandomSource& random = shell::SharedRandom());

  // The options; a choice starts a new game in the window.
  bool computerOpponent = true;
  int firstChoice = 2;  // 0 player 1, 1 player 2, 2 random

  Effects NewSnakesGame();
  // A click on the die, or the computer's roll: refused (nothing) while a move is shown or
  // after a win.
  Effects Roll();
  // One step of a move, every kStepMs while moving() holds.
  Effects Step();

  bool moving() const { return phase_ != Phase::Waiting && phase_ != Phase::Over; }
  bool gameOver() const { return phase_ == Phase::Over; }
  bool jumpPausing() const { return phase_ == Phase::JumpPause; }
  bool optionsEnabled() const { return optionsEnabled_; }
  int dieFace() const { return dieFace_; }
  // The player who rolled last (0 player 1, 1 player 2): painted on top of the other.
  int turnPlayer() const { return turnPlayer_; }
  // The square a token is shown on, 0 while it waits below the board.
  int shownSquare(int player) const { return shown_[player]; }
  int targetSquare(int player) const { return targetSquare_[player]; }
  std::string turnText() const { return turnText_; }

  // Puts a token on a square between moves, for tests of a board's positions.
  void placeToken(int player, int square);

 private:
  enum class Phase { Waiting, Stepping, JumpPause, Over };

  void drawSnakesPieces();
  int nextJumpFrom(int row) const;
  Effects endMove();

  shell::RandomSource& random_;
  Phase phase_ = Phase::Waiting;
  int turnPlayer_ = 0;
  std::array<int, 2> targetSquare_{};
  // The square counter the steps move; between moves the token's square minus 1.
  std::array<int, 2> stepSquare_{};
  std::array<bool, 2> entered_{};  // the token has left its start picture below the board
  std::array<int, 2> shown_{};
  int pendingJump_ = -1;           // the jump table's row a jump pause waits for
  int dieFace_ = 1;
  bool optionsEnabled_ = true;
  std::string turnText_;
};

}  // namespace snakes
