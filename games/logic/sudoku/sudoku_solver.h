#pragma once
// The solver behind "Solution": a model of 81 cells and 27 groups (rows 0 to 8, columns 9 to 17,
// boxes 18 to 26) whose free digits are bit masks (digit d is bit 2^d) kept up to date by every
// placement, naked singles first, then a depth-first search on the cell with the fewest
// candidates. Between solves every model cell is empty and every group has all digits free.
#include <array>
#include <cstdint>

#include "games/logic/sudoku/sudoku_board.h"

namespace sudoku {

constexpr int kGroups = 27;
constexpr int kAllDigits = 0x3FE;  // the bits of 1 to 9
// The search gives up after this many placements; a real board stays far below it.
constexpr std::int32_t kPlacementCap = 999999;
// How often, in placements, the search yields to queued input.
constexpr std::int32_t kYieldEvery = 8192;

inline int DigitBit(int digit) { return 1 << digit; }

class cGroup {
 public:
  void TakeDigit(int d);
  void ReleaseDigit(int d);
  bool IsFree(int d) const { return d == 0 || (freeMask_ & DigitBit(d)) != 0; }
  int FreeMask() const { return freeMask_; }
  void ResetGroup() { freeMask_ = kAllDigits; }

 private:
  int freeMask_ = kAllDigits;
};

class cCell {
 public:
  void SetIndex(int index);
  // Releases the old digit in the cell's three groups, then takes the new one (0: none).
  void SetValue(int v, std::array<cGroup, kGroups>& groups);
  int Value() const { return value_; }
  int RowGroup() const { return rowGroup_; }
  int ColGroup() const { return colGroup_; }
  int BoxGroup() const { return boxGroup_; }

 private:
  int value_ = 0;
  int rowGroup_ = 0;
  int colGroup_ = 0;
  int boxGroup_ = 0;
};

struct SolveResult {
  bool solved = false;
  std::int32_t placements = 0;  // counted by the search (0 when it never ran)
};

class SudokuSolver {
 public:
  explicit SudokuSolver(std::int32_t placementCap = kPlacementCap);

  // Solves the shown board. Solved: every cell's shown digit becomes the model's, frozen cells
  // stay frozen. Not solved ("No solution!"): the board is unchanged, except that an empty board
  // keeps the random digit put into its cell 0 (an empty board is always solved).
  SolveResult SolveSudoku(Board& board, shell::RandomSource& random = shell::SharedRandom(),
                          const Yield& yield = {});

 private:
  int Candidates(int index) const;
  void Place(int index, int v) { cells_[index].SetValue(v, gGroups_); }
  bool FillSingles();
  int ChooseCell();
  void SearchCell(int cell);
  bool Register(const Board& board);
  void ClearModel();

  std::array<cGroup, kGroups> gGroups_;
  std::array<cCell, kCells> cells_;
  std::int32_t cap_;
  Yield yield_;
  std::int32_t mNodes = 0;
  bool mDone = false;
  int mLo = 0;
  int mHi = kCells - 1;
  int mBest = 0;
  int mBestMask = 0;
};

}  // namespace sudoku
