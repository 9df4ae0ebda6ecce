/*
 * Runs a game as a small state machine: NewGame waits, Continue starts play, and each accepted
 * piece goes through PlacePiece and AfterJeskelMove until the board is full. PlayerPiece and
 * ComputerPiece are the guarded entries, and their conditions exclude each other, so a piece is
 * taken only from the side whose turn it is. The returned effects carry the sounds in the order
 * they should be heard.
 */
#include "games/lineup/jeskel/jeskel_rules.h"

namespace jeskel {

using shell::Effects;
using shell::WaitingSoundEffect;

std::string ShowJeskelTurn(int counter) { return counter % 2 == 0 ? "White's turn" : "Black's turn"; }

Effects JeskelGame::SetBoardSize(int size) {
  board_ = JeskelBoard(size);
  return NewGame();
}

Effects JeskelGame::NewGame() {
  board_ = JeskelBoard(board_.BoardSize());
  JeskelScore = {};
  status_.clear();
  gameOver_ = false;
  // While Continue is shown, both Accepting and ComputerToMove are false, so no piece can be
  // placed before the first side is chosen.
  continueShown_ = true;
  optionsEnabled_ = true;
  lastMove_ = -1;
  return {};
}

Effects JeskelGame::Continue(shell::RandomSource& random) {
  continueShown_ = false;
  optionsEnabled_ = false;
  sideToMove_ = lineup::FirstSideToMove(first, random);
  gameOver_ = false;
  status_ = ShowJeskelTurn(lineup::TurnCounter(sideToMove_));
  return {};
}

bool JeskelGame::Accepting() const { return !gameOver_ && !continueShown_ && !ComputerToMove(); }

bool JeskelGame::ComputerToMove() const {
  return !gameOver_ && !continueShown_ && opponent == lineup::BlackPlayer::Computer && sideToMove_ == kBlackSide;
}

Effects JeskelGame::PlayerPiece(int cell) {
  if (!Accepting()) return {};
  if (board_.At(cell) != kNoSide) return {shell::BeepEffect()};
  return PlacePiece(cell);
}

Effects JeskelGame::ComputerPiece(int cell) {
  // The negative test comes before At, because the player returns kNoField (-1) when it found
  // nothing.
  if (!ComputerToMove() || cell < 0 || board_.At(cell) != kNoSide) return {};
  return PlacePiece(cell);
}

Effects JeskelGame::PlacePiece(int cell) {
  // The score must be added before AfterJeskelMove, which passes the turn to the other side.
  JeskelScore[sideToMove_ == kWhiteSide ? 0 : 1] += board_.ApplyJeskelMove(cell, sideToMove_);
  lastMove_ = cell;
  Effects effects{WaitingSoundEffect(shell::SND_CLICK)};
  for (const auto& effect : AfterJeskelMove()) effects.push_back(effect);
  return effects;
}

Effects JeskelGame::AfterJeskelMove() {
  sideToMove_ = lineup::OtherSide(sideToMove_);
  status_ = ShowJeskelTurn(lineup::TurnCounter(sideToMove_));
  // The turn text set above stands only while an empty field remains; otherwise the result
  // replaces it.
  if (board_.EmptyCount() > 0) return {};
  gameOver_ = true;
  const int white = Score(kWhiteSide), black = Score(kBlackSide);
  // Points decide, not pieces on the board: 7 to 5 wins even if the loser has more pieces left.
  status_ = white > black ? "White won" : black > white ? "Black won" : "Draw";
  return {WaitingSoundEffect(shell::SND_OVER)};
}

void JeskelGame::SetUpPlay(const JeskelBoard& board, int sideToMove) {
  board_ = board;
  sideToMove_ = sideToMove;
  JeskelScore = {};
  continueShown_ = false;
  optionsEnabled_ = false;
  gameOver_ = false;
  status_ = ShowJeskelTurn(lineup::TurnCounter(sideToMove_));
}

}  // namespace jeskel
