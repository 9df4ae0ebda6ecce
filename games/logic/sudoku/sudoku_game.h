#pragma once
// A game of Sudoku as the window plays it: the 81 shown cells (a digit or empty, frozen or open),
// the level, the digit picker over one cell, the undo list and the board's active flag. The
// window draws this state and sends it the player's presses and commands.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/logic/sudoku/sudoku_board.h"
#include "games/logic/sudoku/sudoku_solver.h"
#include "shell/core/effects.h"

namespace sudoku {

using shell::Effects;

struct ShownCell {
  int digit = 0;  // 0: empty
  bool frozen = false;
  friend bool operator==(const ShownCell&, const ShownCell&) = default;
};

class SudokuGame {
 public:
  static constexpr int kLoadLevel = 2;  // "Level 3"

  explicit SudokuGame(shell::RandomSource& random = shell::SharedRandom());

  // Each starts play afresh: the picker hidden, the undo list cleared, the board active.
  Effects setLevel(int level);  // then a new game
  Effects newGame();
  Effects retry();       // the same puzzle again, the player's changes dropped
  Effects setUpOwn();    // 81 empty open cells
  Effects solve(const Yield& yield = {});
  // A game file's text (nothing: the file could not be read) becomes the board to play, or
  // "Load error!" leaves everything as it was.
  Effects load(const std::optional<std::string>& fileText);
  // The shown cells as a game file: digits, freezes and frozen empty cells.
  std::string gameFileText() const;

  // A left press opens the picker on an open cell; a right press freezes an open digit or
  // deletes a frozen one. Both do nothing while the board is inactive.
  Effects leftPress(int cell);
  Effects rightPress(int cell);
  // The picker's digit chosen for the selected cell.
  Effects pick(int digit);
  void hidePicker();
  Effects undo();

  const std::array<ShownCell, kCells>& cells() const { return cells_; }
  const Board& board() const { return mBoard; }
  int level() const { return mLevel; }
  bool active() const { return mActive; }
  bool pickerShown() const { return pickerShown_; }
  int selected() const { return mSel; }
  // The digit the selected cell showed when the picker opened (0: none), highlighted in it.
  int pickerDigit() const { return pickerTag_; }
  bool canUndo() const { return !mUndo.empty(); }
  // The undo records, oldest first, as "code-cell-text": "21-05-3" (a digit picked over a 3
  // in cell 5), "23-40-7" (a frozen 7 deleted from cell 40).
  std::vector<std::string> undoRecords() const;
  // The solver's digits are shown: "Undo" stays off until play starts afresh.
  bool solutionShown() const { return solutionShown_; }

  // The cells as board codes: digit, plus 10 when frozen.
  Board shownBoard() const;

 private:
  enum class UndoKind { Picked = 21, Unfrozen = 23 };
  struct UndoRecord {
    UndoKind kind;
    int cell;
    int digit;  // the cell's digit before the change
  };

  Effects startPlay();

  shell::RandomSource& random_;
  SudokuSolver solver_;
  Board mBoard{};
  int mLevel = kLoadLevel;
  std::array<ShownCell, kCells> cells_{};
  bool mActive = false;
  bool solutionShown_ = false;
  bool pickerShown_ = false;
  int mSel = 0;
  int pickerTag_ = 0;
  std::vector<UndoRecord> mUndo;
};

}  // namespace sudoku
