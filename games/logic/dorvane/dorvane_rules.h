#pragma once
// Dorvane: 30 smileys hide in a 15 x 15 grid. The margins tell how many smileys each column and
// row holds; a revealed cell shows its smiley or the number of smileys among its four
// neighbours. Every reveal costs a move and every smiley found gives two back; all 30 found
// wins, running out of moves first loses.
#include <array>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace dorvane {

using shell::Effects;

inline constexpr int kSide = 15;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kSmileyCount = 30;
inline constexpr int kSmiley = 20;        // a cell value; the others are neighbour counts 0 to 4
inline constexpr int kMostInLine = 7;     // no column or row of a deal holds more
inline constexpr int kDrawsPerSmiley = 10000;  // random draws before a smiley takes the first free cell

// The board box's pixel layout: cell (x, y) at (kGridOrigin + kPitch x, same for y).
inline constexpr int kPitch = 23;
inline constexpr int kGridOrigin = 30;
inline constexpr int kPressFirst = 30;  // presses outside 30 to 373 in both directions are ignored
inline constexpr int kPressLast = 373;

// Cells are indexed column first, as x * 15 + y.
constexpr int CellIndex(int x, int y) { return x * kSide + y; }

inline constexpr int kSkillMoves[] = {15, 10};  // "Medium", "Hard"

class DorvaneGame {
 public:
  explicit DorvaneGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game": the caption status cleared and a fresh deal, with "Options" open again.
  Effects newGame();
  // Deals the tests' own smileys (cell indices) as a deal would, past the random placement.
  void layOut(const std::vector<int>& smileys);
  // "Medium" (0) or "Hard" (1): the moves allowed, shown at once and for every later deal.
  Effects setSkill(int skill);
  // "Solution": every smiley shown, the game over.
  Effects showSolution();
  // A press on the board box at pixel (x, y); `right` crosses instead of revealing.
  Effects press(bool right, int x, int y);

  int value(int x, int y) const { return cellValue_[CellIndex(x, y)]; }
  bool revealed(int x, int y) const { return revealed_[CellIndex(x, y)]; }
  bool crossed(int x, int y) const { return crossed_[CellIndex(x, y)]; }
  int columnClue(int x) const { return columnClue_[x]; }
  int rowClue(int y) const { return rowClue_[y]; }
  int skill() const { return skill_; }
  int movesLeft() const { return movesLeft_; }
  int movesMade() const { return movesMade_; }
  int smileysFound() const { return smileysFound_; }
  bool gameOver() const { return gameOver_; }
  bool solutionShown() const { return solutionShown_; }
  bool optionsEnabled() const { return optionsEnabled_; }

 private:
  void NewSmileyBoard();
  void resetBoard();
  void placeSmiley();
  bool lineFull(int cell, int most) const;
  void finishBoard();
  void DrawCross(int x, int y);

  shell::RandomSource& random_;
  std::array<int, kCells> cellValue_{};
  std::array<bool, kCells> revealed_{};
  std::array<bool, kCells> crossed_{};  // a mark drawn over a hidden cell; nothing in play depends on it
  std::array<int, kSide> columnClue_{};
  std::array<int, kSide> rowClue_{};
  int skill_ = 0;
  int movesLeft_ = kSkillMoves[0];
  int movesMade_ = 0;
  int smileysFound_ = 0;
  bool gameOver_ = false;
  bool solutionShown_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace dorvane
