/*
 * Runs the game as a small state machine: Roll() starts a move, repeated calls of Step() walk the
 * token and take its jumps, and endMove() opens the next turn. The window reads the results
 * through shown_ and the texts. Between moves stepSquare_ is one less than the token's square, and
 * drawSnakesPieces() adds that one back.
 */
#include "games/race/snakes/snakes_rules.h"

namespace snakes {
namespace {

std::string TurnText(int toRoll) { return toRoll == 0 ? "Player 1's turn" : "Player 2's turn"; }

}  // namespace

Cell SquareCell(int square) {
  const int fromBottom = (square - 1) / 10;
  const int along = (square - 1) % 10;
  // Odd rows from the bottom run right to left: square 32 has fromBottom 3 and along 1, so it lies
  // in column 8, row 6.
  return {fromBottom % 2 == 0 ? along : 9 - along, 9 - fromBottom};
}

// The first game is dealt by the window's load, which draws who begins.
SnakesGame::SnakesGame(shell::RandomSource& random) : random_(random) {}

Effects SnakesGame::NewSnakesGame() {
  phase_ = Phase::Waiting;
  targetSquare_ = {};
  stepSquare_ = {};
  entered_ = {};
  shown_ = {};
  pendingJump_ = -1;
  // turnPlayer names the player who moved last, so the one to begin is the other.
  if (firstChoice == 0)
    turnPlayer_ = 1;
  else if (firstChoice == 1)
    turnPlayer_ = 0;
  else
    turnPlayer_ = random_.below(2);
  turnText_ = TurnText(1 - turnPlayer_) + "\nClick on dice for start";
  optionsEnabled_ = true;
  // No effect asks the computer to roll here, so even when it begins, the first roll waits for a
  // click.
  return {};
}

Effects SnakesGame::Roll() {
  if (phase_ != Phase::Waiting) return {};
  optionsEnabled_ = false;
  turnPlayer_ = 1 - turnPlayer_;
  const int p = turnPlayer_;
  const int value = random_.below(6) + 1;
  // The counter starts one above its resting value. From 20 with a roll of 3, the steps paint 21,
  // 22 and 23.
  stepSquare_[p] = targetSquare_[p];
  targetSquare_[p] += value;
  dieFace_ = value;
  turnText_ = p == 0 ? "Player 1 is playing" : "Player 2 is playing";
  drawSnakesPieces();
  phase_ = Phase::Stepping;
  return {shell::WaitingSoundEffect(shell::SND_ROLL)};
}

Effects SnakesGame::Step() {
  const int p = turnPlayer_;
  if (phase_ == Phase::Stepping) {
    // The token is painted where the counter stood, then the counter moves on: it is first
    // seen on the square after its start.
    entered_[p] = true;
    drawSnakesPieces();
    ++stepSquare_[p];
    // Tested before the target, so a roll too large also wins: from 98 with a 5, the second step
    // ends the game.
    if (stepSquare_[p] >= kSquares) {
      phase_ = Phase::Over;
      turnText_ = "Player " + std::to_string(p + 1) + " won";
      return {shell::WaitingSoundEffect(shell::SND_OVER)};
    }
    if (stepSquare_[p] < targetSquare_[p]) return {};
    // Back to the resting value, on which nextJumpFrom() relies.
    --stepSquare_[p];
    pendingJump_ = nextJumpFrom(0);
  } else if (phase_ == Phase::JumpPause) {
    const Jump& jump = kJumps[pendingJump_];
    targetSquare_[p] = jump.to;
    stepSquare_[p] = jump.to - 1;
    drawSnakesPieces();
    // The search goes on below the row just used, so no row is taken twice in a move.
    pendingJump_ = nextJumpFrom(pendingJump_ + 1);
  } else {
    return {};
  }
  if (pendingJump_ >= 0) {
    phase_ = Phase::JumpPause;
    return {};
  }
  return endMove();
}

int SnakesGame::nextJumpFrom(int row) const {
  const int square = stepSquare_[turnPlayer_] + 1;
  for (int r = row; r < static_cast<int>(kJumps.size()); ++r)
    if (kJumps[r].from == square) return r;
  return -1;
}

Effects SnakesGame::endMove() {
  phase_ = Phase::Waiting;
  const int p = turnPlayer_;
  turnText_ = TurnText(1 - p);
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  // turnPlayer_ still names the mover until the next Roll(), so 0 means the computer is next.
  if (computerOpponent && p == 0) effects.push_back(shell::OwnEffect(kComputerRolls));
  return effects;
}

void SnakesGame::drawSnakesPieces() {
  for (int q = 0; q < 2; ++q) shown_[q] = entered_[q] ? stepSquare_[q] + 1 : 0;
}

void SnakesGame::placeToken(int player, int square) {
  entered_[player] = true;
  targetSquare_[player] = square;
  stepSquare_[player] = square - 1;
  shown_[player] = square;
}

}  // namespace snakes
