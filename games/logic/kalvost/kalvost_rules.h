#pragma once
// Kalvost: smileys hide in a 10 x 10 grid, and each row and column lists the lengths of its runs
// of adjacent smileys, in order. The player clicks the cells believed to hold one; a click on an
// empty cell spends one of the few wrong moves allowed. Finding every smiley solves the game,
// spending the last wrong move fails it.
#include <array>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace kalvost {

using shell::Effects;

inline constexpr int kSide = 10;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kSmileyChoices[] = {10, 20, 30, 40, 50, 60, 70};
inline constexpr int kWrongChoices[] = {5, 7, 10};
inline constexpr int kDrawsPerSmiley = 10000;  // random draws before a smiley takes the first free cell

// Cells are indexed row first, as row * 10 + column.
constexpr int CellIndex(int row, int column) { return row * kSide + column; }

struct Options {
  int smileys = 50;     // "Number of smileys"
  int wrongMoves = 7;   // "Number of starting wrong moves left "
  bool startingHint = false;  // "Show a starting hint"
};

enum class Mark { None, Found, Crossed };

// The run lengths of a line's smileys in order, joined by the separator; "0" for none.
std::string LineClue(const std::array<bool, kSide>& line, const std::string& separator);

class KalvostGame {
 public:
  explicit KalvostGame(shell::RandomSource& random = shell::SharedRandom()) : random_(random) {}

  // "New Game": back to waiting, the old board left on view.
  Effects newGame();
  // "Continue": a new board dealt from the options, the grid open.
  Effects continueGame();
  // Deals the tests' own smileys (cell indices) as "Continue" would, past the random placement.
  Effects layOut(const std::vector<int>& smileys);
  // "Solution": every smiley shown, the grid closed.
  Effects showSolution();
  // A click on a cell while the grid is open.
  Effects click(int cell);
  // A click on a row's or a column's clue: a mark for the player, while the grid is open.
  void toggleRowMark(int row);
  void toggleColumnMark(int column);

  void setOptions(const Options& options) { options_ = options; }
  const Options& options() const { return options_; }

  std::string RowClue(int row) const;     // as "3-2-1"
  std::string ColumnClue(int column) const;  // one run a line, read downwards
  bool smiley(int cell) const { return smiley_[cell]; }
  Mark mark(int cell) const { return mark_[cell]; }
  bool rowMarked(int row) const { return rowMarked_[row]; }
  bool columnMarked(int column) const { return columnMarked_[column]; }
  bool dealt() const { return dealt_; }  // false until the first "Continue": the counters read "n/a"
  int smileysFound() const { return smileysFound_; }
  int smileyTotal() const { return smileyTotal_; }
  int smileysWanted() const { return smileysWanted_; }
  int wrongLeft() const { return wrongLeft_; }
  const std::string& status() const { return status_; }  // "", "Solved", "Failed" or "Solution"
  bool gridOpen() const { return gridOpen_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool continueShown() const { return continueShown_; }
  bool solutionEnabled() const { return solutionEnabled_; }
  bool solutionShown() const { return solutionShown_; }
  // The row and column the last starting hint showed; -1 before any.
  int hintRow() const { return hintRow_; }
  int hintColumn() const { return hintColumn_; }

 private:
  void startBoard();
  Effects finishDeal();
  void placeSmiley();
  void ShowStartingHint();
  void hintCell(int cell);
  Effects CheckSolved();

  shell::RandomSource& random_;
  Options options_;
  std::array<bool, kCells> smiley_{};
  std::array<Mark, kCells> mark_{};
  std::array<bool, kSide> rowMarked_{};
  std::array<bool, kSide> columnMarked_{};
  bool dealt_ = false;
  int smileysWanted_ = 0;
  int smileyTotal_ = 0;
  int smileysFound_ = 0;
  int wrongLeft_ = 0;
  std::string status_;
  bool gridOpen_ = false;
  bool optionsEnabled_ = true;
  bool continueShown_ = true;
  bool solutionEnabled_ = false;
  bool solutionShown_ = false;
  int hintRow_ = -1;
  int hintColumn_ = -1;
};

}  // namespace kalvost
