/*
 * Carries a game through its stages, one call at a time. Continue starts play, StartDrop releases
 * a disc, repeated FallStep calls bring it down and land it, and FinishDrop passes the turn or
 * announces the result. The mover stays in sideToMove_ until FinishDrop, so landing and result
 * both refer to the right side.
 */
#include "games/lineup/connect4/connect4_rules.h"

namespace connect4 {

std::string TurnText(int side) { return side == kRed ? "Red's turn" : "Yellow's turn"; }

void Connect4Game::ResetConnectBoard() {
  optionsEnabled_ = true;
  status_.clear();
  statusSide_ = kEmpty;
  board_.Clear();
  gameOver_ = false;
  continueShown_ = true;
  falling_.reset();
  flashCells_.clear();
  flashPhase_ = kFlashPhases;
}

shell::Effects Connect4Game::NewGame() {
  // Refused while a drop is unfinished or the computer is to move.
  if (!accepting_ || (status_ == TurnText(kRed) && opponent == Opponent::Computer)) return {shell::BeepEffect()};
  ResetConnectBoard();
  return {};
}

shell::Effects Connect4Game::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  optionsEnabled_ = false;
  const bool redBegins = first == FirstSide::Red || (first == FirstSide::Random && random.below(2) == 1);
  sideToMove_ = redBegins ? kRed : kYellow;
  board_.SetSearchSide(sideToMove_);
  status_ = TurnText(sideToMove_);
  statusSide_ = sideToMove_;
  // The computer's first move is its own turn: clicks wait until it has dropped.
  accepting_ = !(redBegins && opponent == Opponent::Computer);
  return {};
}

bool Connect4Game::CanDrop(int column) const {
  return !continueShown_ && accepting_ && !gameOver_ && !falling_ && column >= 1 && column <= kColumns &&
         !board_.ColumnFull(column);
}

bool Connect4Game::ComputerToMove() const {
  return opponent == Opponent::Computer && !continueShown_ && !gameOver_ && !falling_ && sideToMove_ == kRed;
}

// It does not ask accepting_, so the computer can drop while clicks are held back; FinishDrop
// accepts them again.
bool Connect4Game::StartDrop(int column) {
  if (gameOver_ || falling_ || board_.ColumnFull(column)) return false;
  accepting_ = false;
  falling_ = FallingDisc{column, kRows, sideToMove_};
  return true;
}

void Connect4Game::FallStep() {
  if (!falling_) return;
  // Over two discs the resting row is 3: three calls lower the disc from 6 to 3, and the fourth
  // lands it.
  if (falling_->row > board_.ColumnHeight(falling_->column) + 1) {
    --falling_->row;
    return;
  }
  Land();
}

void Connect4Game::Land() {
  const int column = falling_->column;
  falling_.reset();
  board_.DropDisc(column, sideToMove_);
  result_.clear();
  // The line is tested before the full board, so a last disc that makes four wins instead of
  // drawing.
  if (board_.MakesFour(column, board_.ColumnHeight(column))) {
    gameOver_ = true;
    flashCells_ = board_.FourCells(column);
    flashPhase_ = 0;
    result_ = sideToMove_ == kYellow ? "Yellow won" : "Red won";
  } else if (board_.PieceCount() == kCells) {
    gameOver_ = true;
    result_ = "Draw";
  }
}

void Connect4Game::FlashStep() {
  if (flashing()) ++flashPhase_;
}

shell::Effects Connect4Game::FinishDrop() {
  // Kept because the side changes next, while a win is shown in the winner's colour.
  const int mover = sideToMove_;
  sideToMove_ = -sideToMove_;
  accepting_ = true;
  if (gameOver_) {
    status_ = result_;
    statusSide_ = result_ == "Draw" ? kEmpty : mover;
    return {shell::WaitingSoundEffect(shell::SND_OVER)};
  }
  status_ = TurnText(sideToMove_);
  statusSide_ = sideToMove_;
  return {};
}

}  // namespace connect4
