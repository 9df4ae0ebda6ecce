/*
 * Picks the computer's GoMoku point by trying stones on the caller's board and taking each one
 * back. ChooseMove sets up the shared search state and calls GoSearch, which calls itself for the
 * other side; White seeks high scores and Black low ones. Once the stop flag is set, the values on
 * the way back mean nothing and ChooseMove returns no point.
 */
#include "games/lineup/gomoku/gomoku_player.h"

#include <cstdlib>

namespace gomoku {

GoChoice GomokuPlayer::ChooseMove(GomokuBoard& board, int side, shell::RandomSource& random,
                                  const lineup::SearchHooks& hooks, int depth) {
  board_ = &board;
  random_ = &random;
  hooks_ = &hooks;
  stopped_ = false;
  GoChoice result;
  if (board.EmptyCount() == 0) return result;
  // No score lies beyond this bound, so the outermost level is never cut short.
  result.score = GoSearch(depth, side == kBlackSide ? -kLineScore : kLineScore, side);
  result.stopped = stopped_;
  if (stopped_) return result;
  result.cell = choice_;
  for (int cell : board.CellOrder()) {
    if (result.cell != kNoPoint) break;
    if (board.AtCell(cell) == kNoSide) result.cell = cell;
  }
  return result;
}

std::int32_t GomokuPlayer::GoSearch(int depth, std::int32_t bound, int side) {
  if (stopped_) return 0;
  // A full board scores as it stands, not as a line for the side that cannot move.
  if (depth == 0 || board_->EmptyCount() == 0) return board_->RunningScore();
  const bool black = side == kBlackSide;
  std::int32_t best = black ? kLineScore : -kLineScore;
  int choice = kNoPoint;
  for (int cell : board_->CellOrder()) {
    hooks_->Yield();
    if (hooks_->Stopped()) stopped_ = true;
    if (stopped_) break;
    if (board_->AtCell(cell) != kNoSide) continue;
    const std::int32_t before = board_->RunningScore();
    board_->Place(cell, side);
    std::int32_t value = board_->RunningScore();
    // A won line ends the branch. Otherwise the reply gets this side's best as its bound: if Black
    // already has -50, a White reply reaching -40 is enough to drop the point.
    if (std::abs(value) != kLineScore) value = GoSearch(depth - 1, best, lineup::OtherSide(side));
    // Taken back before the stop is looked at, so a stopped search also leaves the board as it
    // was.
    board_->TakeBack(cell, before);
    if (stopped_) break;
    if (value == best && random_->rnd() < 0.3f) choice = cell;
    if (black ? value < best : value > best) {
      best = value;
      choice = cell;
    }
    if (black ? value < bound : value > bound) break;
  }
  // Deeper calls write choice_ too; storing it last lets the outermost call's point stand.
  choice_ = choice;
  return best;
}

}  // namespace gomoku
