#pragma once
// Ramblor: on every tick new pieces, yellow, green or white, appear on empty cells of a square
// board. Yellow is caught with the left button, green with the right, each for a point; a wrong
// click, a clicked white piece and a coloured piece left until the next tick turn red and stay,
// and a white piece left alone goes. The game is over when the board fills.
#include <array>
#include <cstdint>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace ramblor {

using shell::Effects;

inline constexpr int kCells = 144;
inline constexpr int kSmallestMax = 2;
inline constexpr int kLargestMax = 11;
inline constexpr int kTickMs = 2500;
inline constexpr int kLongerTickMs = 3500;

enum Cell : std::int16_t { kEmpty = 0, kYellow = 1, kGreen = 2, kWhite = 3, kCaught = 4, kRed = 5 };
// The game's own effect: the caught mark has been shown and the cell empties.
inline constexpr int kCaughtShown = 1;

class RamblorGame {
 public:
  explicit RamblorGame(shell::RandomSource& random = shell::SharedRandom());

  Effects newGame();        // stops the game, clears the board, shows "Continue"
  Effects pressContinue();  // a fresh score and the first tick at once
  // The window timer's tick: nothing while paused or over.
  Effects timerTick();
  Effects GameTick();
  // A click on the cell of row and column with button 1 (left) or 2 (right).
  Effects click(int row, int column, int button);
  void finishCatch();  // the caught cell empties

  void setPaused(bool paused) { paused_ = paused; }
  void setLongerTime(bool longer) { interval_ = longer ? kLongerTickMs : kTickMs; }
  void setPiecesPerTick(int pieces) { piecesPerTick_ = pieces; }
  Effects chooseDimension(int boardMax);  // then New Game

  int side() const { return boardMax_ + 1; }
  int boardMax() const { return boardMax_; }
  int piecesPerTick() const { return piecesPerTick_; }
  int score() const { return score_; }
  bool gameOver() const { return gameOver_; }
  bool paused() const { return paused_; }
  bool continueShown() const { return continueShown_; }
  bool timerEnabled() const { return timerEnabled_; }
  bool boardEnabled() const { return boardEnabled_; }
  int interval() const { return interval_; }
  std::int16_t cell(int row, int column) const { return cellState_[static_cast<std::size_t>(row * side() + column)]; }
  void setCell(int row, int column, std::int16_t value) {
    cellState_[static_cast<std::size_t>(row * side() + column)] = value;
  }

 private:
  void clearCells() { cellState_.fill(kEmpty); }
  int drawEmptyCell(int cells);

  shell::RandomSource* random_;
  std::array<std::int16_t, kCells> cellState_{};
  int boardMax_ = 6;
  int piecesPerTick_ = 3;
  int score_ = 0;
  int interval_ = kTickMs;
  int caughtCell_ = -1;
  bool gameOver_ = true;
  bool paused_ = false;
  bool continueShown_ = true;
  bool timerEnabled_ = false;
  bool boardEnabled_ = false;
};

}  // namespace ramblor
