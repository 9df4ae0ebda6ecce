/*
 * Deals smileys onto a grid, describes its lines as clues and judges clicks until the smileys are
 * found or the wrong moves run out. newGame only closes the grid and frees the options;
 * continueGame or layOut then deals, with startBoard clearing the old state and finishDeal opening
 * the grid. gridOpen_ is the gate for clicks and line marks, and a solve, a failure or
 * showSolution shuts it.
 */
#include "games/logic/kalvost/kalvost_rules.h"

namespace kalvost {

std::string LineClue(const std::array<bool, kSide>& line, const std::string& separator) {
  std::string clue;
  int run = 0;
  // Ends the current run, if there is one. Smileys at positions 0, 1 and 4 give "2-1" with the row
  // separator, and a gap of several cells adds nothing because run is already 0.
  auto close = [&] {
    if (run == 0) return;
    if (!clue.empty()) clue += separator;
    clue += std::to_string(run);
    run = 0;
  };
  for (bool smiley : line) {
    if (smiley) ++run;
    else close();
  }
  // A run that reaches the end of the line has no gap after it to close it.
  close();
  return clue.empty() ? "0" : clue;
}

std::string KalvostGame::RowClue(int row) const {
  std::array<bool, kSide> line{};
  for (int k = 0; k < kSide; ++k) line[k] = smiley_[CellIndex(row, k)];
  return LineClue(line, "-");
}

std::string KalvostGame::ColumnClue(int column) const {
  std::array<bool, kSide> line{};
  for (int k = 0; k < kSide; ++k) line[k] = smiley_[CellIndex(k, column)];
  return LineClue(line, "\n");
}

Effects KalvostGame::newGame() {
  gridOpen_ = false;
  optionsEnabled_ = true;
  continueShown_ = true;
  solutionEnabled_ = false;
  return {shell::CaptionEffect("")};
}

void KalvostGame::startBoard() {
  continueShown_ = false;
  optionsEnabled_ = false;
  smileysFound_ = 0;
  smiley_.fill(false);
  mark_.fill(Mark::None);
  solutionShown_ = false;
  // The limits are copied here, so a later change to these options does not touch the board in
  // play.
  wrongLeft_ = options_.wrongMoves;
  smileysWanted_ = options_.smileys;
  status_.clear();
  dealt_ = true;
}

Effects KalvostGame::continueGame() {
  startBoard();
  // The bound by kCells stops the deal once the board is full, however many smileys are wanted.
  for (int n = 0; n < smileysWanted_ && n < kCells; ++n) placeSmiley();
  return finishDeal();
}

Effects KalvostGame::layOut(const std::vector<int>& smileys) {
  startBoard();
  for (int cell : smileys) smiley_[cell] = true;
  // Replaces the count that startBoard took from the options.
  smileysWanted_ = static_cast<int>(smileys.size());
  return finishDeal();
}

// Random draws until a cell without a smiley comes up; the draws are bounded so that an unlucky
// sequence cannot hang the deal, and then the first free cell is taken.
void KalvostGame::placeSmiley() {
  for (int draw = 0; draw < kDrawsPerSmiley; ++draw) {
    const int cell = random_.below(kCells);
    if (!smiley_[cell]) {
      smiley_[cell] = true;
      return;
    }
  }
  for (int cell = 0; cell < kCells; ++cell) {
    if (!smiley_[cell]) {
      smiley_[cell] = true;
      return;
    }
  }
}

Effects KalvostGame::finishDeal() {
  smileyTotal_ = 0;
  // Counted from the board, not taken from smileysWanted_, so the total stays reachable if more
  // smileys were wanted than there are cells or layOut was given a cell twice.
  for (bool s : smiley_) smileyTotal_ += s;
  rowMarked_.fill(false);
  columnMarked_.fill(false);
  gridOpen_ = true;
  solutionEnabled_ = true;
  if (!options_.startingHint) return {};
  ShowStartingHint();
  // The hint alone may uncover the last smiley. The check comes after gridOpen_ is set, so that a
  // solve here can close the grid again.
  return CheckSolved();
}

// The hint's draws give 1 to 10, counted from 1; the grid counts its lines from 0.
void KalvostGame::ShowStartingHint() {
  const int r = random_.below(10) + 1;
  const int c = random_.below(10) + 1;
  hintRow_ = r - 1;
  hintColumn_ = c - 1;
  for (int k = 0; k < kSide; ++k) hintCell(CellIndex(hintRow_, k));
  for (int k = 0; k < kSide; ++k) hintCell(CellIndex(k, hintColumn_));
}

// A cell shown by the hint: found or crossed and closed, at no cost; the crossing cell of the
// hint's row and column is closed by the first pass and so counts once.
void KalvostGame::hintCell(int cell) {
  if (mark_[cell] != Mark::None) return;
  if (smiley_[cell]) {
    mark_[cell] = Mark::Found;
    ++smileysFound_;
  } else {
    mark_[cell] = Mark::Crossed;
  }
}

Effects KalvostGame::CheckSolved() {
  // Only found smileys count; empty cells need not be crossed.
  if (smileysFound_ != smileyTotal_) return {};
  status_ = "Solved";
  gridOpen_ = false;
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

Effects KalvostGame::click(int cell) {
  // A cell that is already marked is refused, so clicking it again costs no move.
  if (!gridOpen_ || cell < 0 || cell >= kCells || mark_[cell] != Mark::None) return {};
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  Effects after;
  if (smiley_[cell]) {
    mark_[cell] = Mark::Found;
    status_.clear();
    ++smileysFound_;
    after = CheckSolved();
  } else {
    mark_[cell] = Mark::Crossed;
    --wrongLeft_;
    // With three wrong moves allowed, the second wrong click leaves 1 and play goes on; the third
    // leaves 0 and fails.
    if (wrongLeft_ > 0) {
      // A wrong click finds nothing, so this check can succeed only on a board with no smileys at
      // all.
      after = CheckSolved();
    } else {
      status_ = "Failed";
      gridOpen_ = false;
      after = {shell::WaitingSoundEffect(shell::SND_OVER)};
    }
  }
  // The click sound stays ahead of the effects of a solve or a failure.
  effects.insert(effects.end(), after.begin(), after.end());
  return effects;
}

Effects KalvostGame::showSolution() {
  continueShown_ = false;
  gridOpen_ = false;
  // The marks and counts are left as they were; the solution is signalled by this flag alone.
  solutionShown_ = true;
  status_ = "Solution";
  return {};
}

void KalvostGame::toggleRowMark(int row) {
  // The row is not range-checked, so callers must pass a valid one.
  if (gridOpen_) rowMarked_[row] = !rowMarked_[row];
}

void KalvostGame::toggleColumnMark(int column) {
  if (gridOpen_) columnMarked_[column] = !columnMarked_[column];
}

}  // namespace kalvost
