/*
 * Carries a GoMoku game through its states: waiting for Continue, in play, and over. Each action
 * changes the state and returns the sounds and captions for the caller to play. Stones of a person
 * and of the computer pass different checks, then share PlaceStone and AfterGoMove, where the
 * result is decided or the turn passes.
 */
#include "games/lineup/gomoku/gomoku_rules.h"

#include "shell/core/turn_text.h"

namespace gomoku {

using shell::CaptionEffect;
using shell::Effects;
using shell::WaitingSoundEffect;

Effects GomokuGame::SetVariant(int index) {
  // The index is used unchecked in kVariants, so it has to be 0 to 2.
  variant_ = index;
  return NewGame();
}

Effects GomokuGame::NewGame() {
  board_.Reset(kVariants[variant_]);
  gameOver_ = false;
  continueShown_ = true;
  optionsEnabled_ = true;
  lastMove_ = -1;
  return {CaptionEffect({})};
}

Effects GomokuGame::Continue(shell::RandomSource& random) {
  continueShown_ = false;
  optionsEnabled_ = false;
  sideToMove_ = lineup::FirstSideToMove(first, random);
  gameOver_ = false;
  return {CaptionEffect(shell::WhiteBlackTurnText(lineup::TurnCounter(sideToMove_)))};
}

bool GomokuGame::Accepting() const {
  return !gameOver_ && !continueShown_ && !ComputerToMove();
}

bool GomokuGame::ComputerToMove() const {
  return !gameOver_ && !continueShown_ && opponent == lineup::BlackPlayer::Computer && sideToMove_ == kBlackSide &&
         board_.EmptyCount() > 0;
}

Effects GomokuGame::PlayerStone(int cell) {
  // A click out of turn is ignored without a sound; only a taken point in one's own turn beeps.
  if (!Accepting()) return {};
  if (board_.AtCell(cell) != kNoSide) return {shell::BeepEffect()};
  lastMove_ = cell;
  return PlaceStone(cell);
}

Effects GomokuGame::ComputerStone(int cell) {
  // The turn and the point are checked again, so a choice that no longer fits the game changes
  // nothing.
  if (!ComputerToMove() || board_.AtCell(cell) != kNoSide) return {};
  lastMove_ = cell;
  return PlaceStone(cell);
}

Effects GomokuGame::PlaceStone(int cell) {
  board_.Place(cell, sideToMove_);
  // The click of the stone stands ahead of the caption and the closing sound in the list.
  Effects effects{WaitingSoundEffect(shell::SND_CLICK)};
  for (const auto& effect : AfterGoMove()) effects.push_back(effect);
  return effects;
}

Effects GomokuGame::AfterGoMove() {
  // The line is looked for before the full board, so a last stone that completes one wins instead
  // of making a draw.
  const int winner = board_.FindGoLine();
  if (winner != kNoSide) {
    gameOver_ = true;
    return {CaptionEffect(winner == kWhiteSide ? "White won" : "Black won"), WaitingSoundEffect(shell::SND_OVER)};
  }
  sideToMove_ = lineup::OtherSide(sideToMove_);
  if (board_.EmptyCount() == 0) {
    gameOver_ = true;
    return {CaptionEffect("Draw"), WaitingSoundEffect(shell::SND_OVER)};
  }
  return {CaptionEffect(shell::WhiteBlackTurnText(lineup::TurnCounter(sideToMove_)))};
}

// Play runs at once from the given position, which is not searched for a finished line; the last
// move and the variant index stay as they were.
void GomokuGame::SetUpPlay(const GomokuBoard& board, int sideToMove) {
  board_ = board;
  sideToMove_ = sideToMove;
  continueShown_ = false;
  optionsEnabled_ = false;
  gameOver_ = false;
}

}  // namespace gomoku
