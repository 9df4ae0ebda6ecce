#pragma once
// Fifteen: N x N - 1 numbered tiles and one blank on a square board, N from 2 to 10. A click
// on a tile in the blank's row or column slides every tile between them; "Hint" plays the next
// step of a plan that rebuilds the rows from the top, then the last two rows column by column,
// then the last 2 x 2 block. Values: v is the tile labelled v + 1; blankValue() is the blank.
#include <deque>
#include <initializer_list>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace fifteen {

using shell::Effects;

inline constexpr int kSmallestSide = 2;
inline constexpr int kLargestSide = 10;
inline constexpr int kDefaultSide = 4;

// Blank steps, by the way the blank moves; two steps undo each other when they add up to 3.
enum Step { kLeft = 0, kUp = 1, kDown = 2, kRight = 3 };

class FifteenGame {
 public:
  explicit FifteenGame(shell::RandomSource& random = shell::SharedRandom());

  int boardSize() const { return boardSize_; }
  int blankValue() const { return boardSize_ * boardSize_ - 1; }
  int cellValue(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
  const std::vector<int>& cells() const { return cells_; }
  int blankRow() const { return blankRow_; }
  int blankCol() const { return blankCol_; }
  int gameState() const { return gameState_; }
  const std::deque<int>& hintMoves() const { return hintMoves_; }
  bool continueShown() const { return continueShown_; }
  bool optionsEnabled() const { return continueShown_; }
  bool hintEnabled() const { return hintEnabled_; }
  bool boardEnabled() const { return boardEnabled_; }
  bool solved() const;
  // Whether a planned step ever pointed off the board (it is then not taken).
  bool planLeftTheBoard() const { return planLeftTheBoard_; }

  Effects newGame();  // ResetGame; Options enabled; Continue shown
  Effects pressContinue();
  // "Dimensions to solve": reachable only while Continue is shown.
  void setBoardSize(int side);
  Effects click(int cell);  // SlideTiles at the cell's row and column
  Effects hint();           // ShowHint

  // Lays out a position by hand (values in reading order) and plays it, as after a deal.
  void setPosition(const std::vector<int>& values);

 private:
  void resetGame();
  void setSolvedOrder();
  void dealBoard();
  void fixParity();
  bool moveBlank(int step);
  Effects slideTiles(int row, int col);
  Effects checkSolved();
  void recordMoves(std::initializer_list<int> steps);
  void record(int step) { recordMoves({step}); }
  void placeTile(int value, int targetRow, int targetCol);
  void planHint();
  int findValue(int value) const;
  int at(int row, int col) const { return cells_[static_cast<std::size_t>(row * boardSize_ + col)]; }

  shell::RandomSource* random_;
  int boardSize_ = kDefaultSide;
  std::vector<int> cells_;
  int blankRow_ = 0;
  int blankCol_ = 0;
  int gameState_ = 0;  // 0 idle, 1 playing, 3 playing with a stored hint plan
  std::deque<int> hintMoves_;
  bool continueShown_ = true;
  bool hintEnabled_ = false;
  bool boardEnabled_ = false;
  bool planLeftTheBoard_ = false;
};

}  // namespace fifteen
