#pragma once
// Pegs: peg solitaire on the 33-hole cross of a 7 x 7 grid (rows 2 to 4 in every column and
// columns 2 to 4 in every row). A peg jumps over a neighbour, across or down, into the hole
// behind it and the neighbour goes; one peg left solves the board. Seven fixed shapes come
// with stored click lists, and a random start is made by jumping backwards from the centre,
// writing down the clicks that replay it, so every game can show its solution.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace pegs {

using shell::Effects;

inline constexpr int kSide = 7;
inline constexpr int kShapeCount = 8;
inline constexpr int kRandomShape = 7;

// Values of pegCell.
inline constexpr int kHole = 0;
inline constexpr int kPeg = 1;
inline constexpr int kTarget = 2;
inline constexpr int kSelected = 3;

// Rows from the top, columns from the left; cells outside the cross stay holes and never count.
using PegBoard = std::array<std::array<int, kSide>, kSide>;

inline constexpr int CellNumber(int row, int column) { return kSide * row + column; }
// Whether (row, column) is one of the 33 holes of the cross.
bool OnBoard(int row, int column);
// The cell's value, or -1 off the grid or in a corner.
int CellAt(const PegBoard& board, int row, int column);
int CountPegs(const PegBoard& board);

// The shapes' menu captions and their start positions.
const char* ShapeCaption(int shape);
PegBoard ShapeBoard(int shape);
// The stored click list of a fixed shape 0..6.
const char* StoredClickList(int shape);
// Decimal cell numbers between commas; a text without a comma holds none.
std::vector<int> ParseClickList(const std::string& text);

class PegsGame {
 public:
  explicit PegsGame(shell::RandomSource& random = shell::SharedRandom());

  // StartShape: a shape 0..7 becomes the current one; -1 (New Game) keeps it, -2 (Retry)
  // keeps it and, on Random, brings back the saved start and its solution.
  Effects startShape(int shape);
  Effects newGame() { return startShape(-1); }
  Effects retry() { return startShape(-2); }

  // PegClick: a click on (row, column), selecting, deselecting or jumping.
  Effects click(int row, int column);

  // The replay of the solution: begin restarts the game silenced; each replayStep clicks the
  // next element and says whether a jump was completed (the window then pauses). Done when
  // no elements remain.
  void beginReplay();
  bool replayStep();
  bool replayDone() const {
    return !pegReplaying_ || replayNext_ >= solutionClicks_[static_cast<std::size_t>(shapeIndex_)].size();
  }

  const PegBoard& board() const { return pegCell_; }
  int shapeIndex() const { return shapeIndex_; }
  int selectMask() const { return selectMask_; }
  int selRow() const { return selRow_; }
  int selCol() const { return selCol_; }
  bool replaying() const { return pegReplaying_; }
  bool solved() const { return solved_; }
  const std::vector<int>& solutionClicks(int shape) const { return solutionClicks_[static_cast<std::size_t>(shape)]; }
  const std::string& solutionText(int shape) const { return solutionText_[static_cast<std::size_t>(shape)]; }

  // A random start made and saved as New Game on Random makes one: the board and its clicks.
  void generateRandom();

 private:
  int PegsRandom(int n) { return random_->below(1000) % n; }
  bool ReverseJump(int row, int column, int direction);
  int jumpsOf(int row, int column) const;
  Effects jump(int fromRow, int fromColumn, int toRow, int toColumn);
  Effects CheckPegsWin();

  shell::RandomSource* random_;
  PegBoard pegCell_{};
  PegBoard savedRandomBoard_{};
  int shapeIndex_ = kRandomShape;
  int selectMask_ = 0;
  int selRow_ = 0;
  int selCol_ = 0;
  bool pegReplaying_ = true;
  bool solved_ = false;
  std::array<std::string, kShapeCount> solutionText_;
  std::array<std::vector<int>, kShapeCount> solutionClicks_;
  std::size_t replayNext_ = 0;
};

}  // namespace pegs
