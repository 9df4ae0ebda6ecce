/*
 * Solves a board by forced digits first and by search after that. Register copies the shown digits
 * into the model and fails on a clash, FillSingles places what is forced, and SearchCell then
 * tries the candidates of the cell ChooseCell picks, one level deeper for each placement. The two
 * search methods share mBest, mBestMask, mLo, mHi, mNodes and mDone, which SolveSudoku sets up
 * first. Both ways out of it run ClearModel, as Register counts on an empty model.
 */
#include "games/logic/sudoku/sudoku_solver.h"

#include <bit>

namespace sudoku {

namespace {

int CandidateCount(int mask) { return std::popcount(static_cast<unsigned>(mask)); }
bool IsSingle(int mask) { return std::has_single_bit(static_cast<unsigned>(mask)); }

}  // namespace

// A mask does not count its takers: if two cells of a group held the same digit, releasing one
// would free it for both. Digits must therefore be free in all three groups before they are
// placed.
void cGroup::TakeDigit(int d) { freeMask_ &= ~DigitBit(d); }
void cGroup::ReleaseDigit(int d) { freeMask_ |= DigitBit(d); }

void cCell::SetIndex(int index) {
  rowGroup_ = index / 9;
  colGroup_ = 9 + index % 9;
  // Index 40 is row 4 and column 4, so its groups are 4, 13 and 18 + 3 * 1 + 1 = 22, the middle
  // box.
  boxGroup_ = 18 + 3 * (index / 27) + (index % 9) / 3;
}

void cCell::SetValue(int v, std::array<cGroup, kGroups>& groups) {
  // 0 means empty and must not reach ReleaseDigit, which would set bit 0 and offer 0 as a
  // candidate.
  if (value_ != 0) {
    for (int g : {rowGroup_, colGroup_, boxGroup_}) groups[g].ReleaseDigit(value_);
  }
  value_ = v;
  if (value_ != 0) {
    for (int g : {rowGroup_, colGroup_, boxGroup_}) groups[g].TakeDigit(value_);
  }
}

SudokuSolver::SudokuSolver(std::int32_t placementCap) : cap_(placementCap) {
  for (int i = 0; i < kCells; ++i) cells_[i].SetIndex(i);
}

int SudokuSolver::Candidates(int index) const {
  const cCell& cell = cells_[index];
  return gGroups_[cell.RowGroup()].FreeMask() & gGroups_[cell.ColGroup()].FreeMask() &
         gGroups_[cell.BoxGroup()].FreeMask();
}

bool SudokuSolver::FillSingles() {
  for (int i = 0; i < kCells; ++i) {
    if (cells_[i].Value() != 0) continue;
    const int mask = Candidates(i);
    if (mask == 0) return false;
    if (IsSingle(mask)) {
      // The place of the only bit is the digit: mask 0x20 gives 5.
      Place(i, std::countr_zero(static_cast<unsigned>(mask)));
      i = -1;  // a new digit may force others before this cell: scan again from cell 0
    }
  }
  return true;
}

int SudokuSolver::ChooseCell() {
  int best = 10;
  // The last choice, if empty again after backtracking, is the one to beat; ties keep it, as the
  // scan below needs a lower count.
  if (cells_[mBest].Value() == 0) {
    mBestMask = Candidates(mBest);
    best = CandidateCount(mBestMask);
  }
  int lowest = kCells;
  int highest = -1;
  for (int i = mLo; i <= mHi; ++i) {
    if (cells_[i].Value() != 0) continue;
    if (lowest == kCells) lowest = i;
    highest = i;
    const int mask = Candidates(i);
    const int count = CandidateCount(mask);
    if (count < best) {
      best = count;
      mBest = i;
      mBestMask = mask;
    }
  }
  mLo = lowest;
  mHi = highest;
  if (highest < 0) mDone = true;
  return mBest;
}

void SudokuSolver::SearchCell(int cell) {
  // Copied because the calls below overwrite mBestMask while this cell still has digits to try.
  const int mask = mBestMask;
  if (mDone || mask == 0) return;
  for (int digit = 1; digit <= 9 && !mDone; ++digit) {
    if ((mask & DigitBit(digit)) == 0) continue;
    Place(cell, digit);
    ++mNodes;
    if (mNodes % kYieldEvery == 0 && yield_) yield_();
    if (mNodes < cap_) {
      SearchCell(ChooseCell());
    } else {
      // At the cap the search stops as if finished; cells still empty then make the result
      // unsolved.
      mDone = true;
    }
  }
  if (mDone) return;
  Place(cell, 0);
  // Deeper calls narrowed the scan range while this cell was filled; now that it is empty the
  // range must take it in again.
  if (cell < mLo) {
    mLo = cell;
  } else if (cell > mHi) {
    mHi = cell;
  }
}

bool SudokuSolver::Register(const Board& board) {
  for (int i = 0; i < kCells; ++i) {
    const int v = ShownDigit(board[i]);
    const cCell& cell = cells_[i];
    if (v == cell.Value()) continue;
    // A cell already filled as a single lands here when the board shows something else. Another
    // digit fails the test; an empty cell passes and is cleared, and the later FillSingles finds
    // its digit again.
    for (int g : {cell.RowGroup(), cell.ColGroup(), cell.BoxGroup()}) {
      if (!gGroups_[g].IsFree(v)) return false;
    }
    Place(i, v);
    if (v != 0 && !FillSingles()) return false;
  }
  return true;
}

void SudokuSolver::ClearModel() {
  for (int i = 0; i < kCells; ++i) Place(i, 0);
  mNodes = 0;
}

SolveResult SudokuSolver::SolveSudoku(Board& board, shell::RandomSource& random, const Yield& yield) {
  yield_ = yield;
  SolveResult result;
  if (!Register(board)) {
    ClearModel();
    yield_ = {};
    return result;
  }
  bool anyDigit = false;
  for (int code : board) anyDigit = anyDigit || ShownDigit(code) != 0;
  if (!anyDigit) {
    // The search tries digits in rising order, so without this draw an empty board would give the
    // same solution each time.
    const int digit = random.below(9) + 1;
    Place(0, digit);
    board[0] = (IsFrozen(board[0]) ? 10 : 0) + digit;
  }
  if (yield_) yield_();
  if (FillSingles()) {
    mNodes = 0;
    mDone = false;
    mBest = 0;
    mLo = 0;
    mHi = kCells - 1;
    SearchCell(ChooseCell());
  }
  result.placements = mNodes;
  result.solved = true;
  for (const cCell& cell : cells_) result.solved = result.solved && cell.Value() != 0;
  if (result.solved) {
    for (int i = 0; i < kCells; ++i) board[i] = (IsFrozen(board[i]) ? 10 : 0) + cells_[i].Value();
  }
  if (yield_) yield_();
  ClearModel();
  yield_ = {};
  return result;
}

}  // namespace sudoku
