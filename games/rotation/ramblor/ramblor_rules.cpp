/*
 * Holds the state of the board and answers each command with the effects the window is to play.
 * New Game leaves everything stopped until pressContinue, which opens play and makes the first
 * tick; after that timer ticks and clicks change the cells. A catch takes two steps: click marks
 * the cell, and finishCatch empties it once the mark has been shown.
 */
#include "games/rotation/ramblor/ramblor_rules.h"

#include <string>

namespace ramblor {

RamblorGame::RamblorGame(shell::RandomSource& random) : random_(&random) {}

Effects RamblorGame::newGame() {
  gameOver_ = true;
  timerEnabled_ = false;
  clearCells();
  boardEnabled_ = false;
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects RamblorGame::chooseDimension(int boardMax) {
  // The value is the highest row index, so 2 to 11 means 3x3 to 12x12; the largest board fills
  // exactly the 144 cells of the array.
  if (boardMax < kSmallestMax || boardMax > kLargestMax) return {};
  boardMax_ = boardMax;
  return newGame();
}

Effects RamblorGame::pressContinue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  clearCells();
  score_ = 0;
  gameOver_ = false;
  Effects effects{shell::CaptionEffect("S 0")};
  const Effects ticked = GameTick();
  effects.insert(effects.end(), ticked.begin(), ticked.end());
  // The first tick can already end the game if it fills the board, and the timer must then stay
  // off.
  if (!gameOver_) timerEnabled_ = true;
  return effects;
}

Effects RamblorGame::timerTick() {
  if (paused_ || gameOver_) return {};
  return GameTick();
}

// Draws cells until an empty one comes up; the draws are bounded, and the first empty cell
// serves should they all miss (there always is one when this is asked).
int RamblorGame::drawEmptyCell(int cells) {
  constexpr int kDraws = 10000;
  for (int draw = 0; draw < kDraws; ++draw) {
    const int cell = static_cast<int>(random_->rnd() * static_cast<float>(cells));
    if (cell < cells && cellState_[static_cast<std::size_t>(cell)] == kEmpty) return cell;
  }
  for (int cell = 0; cell < cells; ++cell)
    if (cellState_[static_cast<std::size_t>(cell)] == kEmpty) return cell;
  return -1;
}

Effects RamblorGame::GameTick() {
  const int cells = side() * side();
  int red = 0;
  // A cell still marked caught would turn red here as well, so finishCatch has to run before the
  // next tick.
  for (std::int16_t& state : cellState_) {
    if (state == kWhite) state = kEmpty;
    if (state != kEmpty) {
      state = kRed;
      ++red;
    }
  }
  caughtCell_ = -1;
  int n = piecesPerTick_;
  // With 49 cells, 47 red and 3 pieces a tick, n drops to 2, and 2 + 47 then ends the game,
  // whatever colours the last two have.
  if (red >= cells - n) n = cells - red;
  for (int k = 0; k < n; ++k) {
    const int cell = drawEmptyCell(cells);
    if (cell < 0) break;
    // Relies on yellow, green and white being 1, 2 and 3: a draw of 0.5 gives 1 + 1 = 2, green.
    cellState_[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(static_cast<int>(random_->rnd() * 3) + 1);
  }
  if (n + red >= cells) {
    gameOver_ = true;
    timerEnabled_ = false;
    boardEnabled_ = false;
    return {shell::WaitingSoundEffect(shell::SND_OVER)};
  }
  if (!gameOver_) boardEnabled_ = true;
  return {};
}

Effects RamblorGame::click(int row, int column, int button) {
  if (gameOver_) return {};
  if (paused_) return {shell::BeepEffect()};
  if (row < 0 || column < 0 || row >= side() || column >= side()) return {};
  const int cell = row * side() + column;
  std::int16_t& state = cellState_[static_cast<std::size_t>(cell)];
  if (state == kEmpty || state == kRed || state == kCaught) return {};
  if ((state == kYellow && button == 1) || (state == kGreen && button == 2)) {
    state = kCaught;
    caughtCell_ = cell;
    ++score_;
    return {shell::CaptionEffect("S " + std::to_string(score_)), shell::SoundEffect(shell::SND_BOTTLE),
            shell::OwnEffect(kCaughtShown)};
  }
  // Reached by a white piece with either button and by a coloured one with the wrong button.
  state = kRed;
  return {shell::BeepEffect()};
}

void RamblorGame::finishCatch() {
  // Clearing the board leaves caughtCell_ as it was, so the cell's state is checked before it is
  // emptied.
  if (caughtCell_ >= 0 && cellState_[static_cast<std::size_t>(caughtCell_)] == kCaught)
    cellState_[static_cast<std::size_t>(caughtCell_)] = kEmpty;
  caughtCell_ = -1;
}

}  // namespace ramblor
