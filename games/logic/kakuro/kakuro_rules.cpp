/*
 * Keeps the state of one puzzle and answers each command with the effects its caller should carry
 * out. press picks the cell that chooseDigit, deleteEntry and hint then change, and each change
 * ends in CheckKakuroSolved. Once finished_ is set, by a solve or by showSolution, these commands
 * do nothing until layOut starts another puzzle.
 */
#include "games/logic/kakuro/kakuro_rules.h"

#include <cstdio>

namespace kakuro {

int KakuroGame::DrawListIndex() {
  for (int draw = 0; draw < kMaxLevelDraws; ++draw) {
    // The product is truncated, so 7.9 gives index 7; 2 and 6 are the two values missing from
    // kListIndexes.
    const int index = static_cast<int>(random_.rnd() * 10);
    if (index != 2 && index != 6) return index;
  }
  return kListIndexes[0];
}

Effects KakuroGame::chooseLevel(int listIndex) {
  listIndex_ = listIndex;
  return newGame();
}

Effects KakuroGame::newGame() {
  const auto& puzzles = StoredPuzzles(listIndex_);
  const int pick = static_cast<int>(random_.rnd() * static_cast<float>(puzzles.size()));
  layOut(*layout().load(puzzles.at(pick)));
  return {shell::CaptionEffect(status(""))};
}

void KakuroGame::layOut(const Digits& solution) {
  solution_ = solution;
  entry_ = {};
  ink_.fill(Ink::White);
  // The sums are worked out from the solution, in the order of runs(), so they need no storage of
  // their own and agree with it.
  sums_ = layout().sums(solution_);
  selected_ = -1;
  finished_ = false;
}

bool KakuroGame::press(int cell, bool right) {
  if (cell < 0 || cell >= kCells || !layout().isWhite(cell)) return false;
  // Either button selects the cell, even after the end; only the right one asks for the menu, and
  // only while the puzzle is unfinished.
  selected_ = cell;
  return right && !finished_;
}

Effects KakuroGame::chooseDigit(int digit) {
  if (finished_ || selected_ < 0 || digit < 1 || digit > 9) return {};
  entry_[selected_] = digit;
  // With detection off a wrong digit is blue as well, but it still fails the comparison in
  // CheckKakuroSolved.
  ink_[selected_] = (digit != solution_[selected_] && errorDetection) ? Ink::Red : Ink::Blue;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  for (const auto& e : CheckKakuroSolved()) effects.push_back(e);
  return effects;
}

// The cell is emptied; its ink stays, so a red cell still blocks the solve.
Effects KakuroGame::deleteEntry() {
  if (finished_ || selected_ < 0) return {};
  entry_[selected_] = 0;
  return CheckKakuroSolved();
}

Effects KakuroGame::hint() {
  if (finished_ || selected_ < 0) return {};
  entry_[selected_] = solution_[selected_];
  ink_[selected_] = Ink::Blue;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  for (const auto& e : CheckKakuroSolved()) effects.push_back(e);
  return effects;
}

void KakuroGame::checkForErrors() {
  if (finished_) return;
  // Cells still in white ink are passed over. An emptied cell that had been inked holds 0, which
  // differs from a solution digit of 1 to 9, and so turns red.
  for (int cell : layout().whiteCells())
    if (ink_[cell] != Ink::White) ink_[cell] = entry_[cell] == solution_[cell] ? Ink::Blue : Ink::Red;
}

Effects KakuroGame::showSolution() {
  finished_ = true;
  for (int cell : layout().whiteCells()) {
    entry_[cell] = solution_[cell];
    ink_[cell] = Ink::Green;
  }
  return {shell::CaptionEffect(status(" - Solution"))};
}

// The entries are compared with the laid-out solution cell by cell, not with the run sums.
Effects KakuroGame::CheckKakuroSolved() {
  for (int cell : layout().whiteCells())
    if (entry_[cell] != solution_[cell] || ink_[cell] == Ink::Red || ink_[cell] == Ink::White) {
      finished_ = false;
      return {};
    }
  finished_ = true;
  return {shell::CaptionEffect(status(" :-)")), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

std::string KakuroGame::status(const char* tail) const { return "L " + std::to_string(levelNumber()) + tail; }

std::string SumText(int sum) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", sum);
  return text;
}

}  // namespace kakuro
