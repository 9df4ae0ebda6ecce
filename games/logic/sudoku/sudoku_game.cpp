/*
 * Keeps the state of one game and changes it on commands and presses. mBoard holds the position
 * play started from, cells_ what the player sees now; startPlay copies the first into the second,
 * and moves write only to cells_. A left press selects a cell and opens the picker, then pick
 * fills that cell. The captions, messages and sounds a change calls for go back to the caller as
 * Effects.
 */
#include "games/logic/sudoku/sudoku_game.h"

#include <cstdio>

#include "games/logic/sudoku/sudoku_saved_game.h"

namespace sudoku {

namespace {

bool IsCell(int cell) { return cell >= 0 && cell < kCells; }

}  // namespace

SudokuGame::SudokuGame(shell::RandomSource& random) : random_(random) {}

Board SudokuGame::shownBoard() const {
  Board board{};
  // The reverse of the split in startPlay: a frozen 7 gives 17, an open 7 gives 7 and an empty
  // frozen cell gives 10.
  for (int i = 0; i < kCells; ++i) board[i] = cells_[i].digit + (cells_[i].frozen ? 10 : 0);
  return board;
}

Effects SudokuGame::startPlay() {
  // Records name cells by index only, so those of the former board would put its digits into the
  // new one.
  mUndo.clear();
  pickerShown_ = false;
  pickerTag_ = 0;
  for (int i = 0; i < kCells; ++i) cells_[i] = {ShownDigit(mBoard[i]), IsFrozen(mBoard[i])};
  mActive = true;
  solutionShown_ = false;
  return {shell::CaptionEffect({})};
}

Effects SudokuGame::setLevel(int level) {
  if (level < 0 || level >= kLevels) return {};
  mLevel = level;
  return newGame();
}

Effects SudokuGame::newGame() {
  mBoard = GenerateSudoku(mLevel, random_);
  return startPlay();
}

// Enough for a fresh start, as picks, freezes and the solver's digits never reach mBoard.
Effects SudokuGame::retry() { return startPlay(); }

Effects SudokuGame::setUpOwn() {
  mBoard.fill(0);
  return startPlay();
}

Effects SudokuGame::solve(const Yield& yield) {
  hidePicker();
  // Set before the solver runs, because its yields can let in presses, which leftPress and
  // rightPress then refuse.
  mActive = false;
  Board board = shownBoard();
  const SolveResult result = solver_.SolveSudoku(board, random_, yield);
  // An empty board keeps its drawn first digit either way.
  for (int i = 0; i < kCells; ++i) cells_[i].digit = ShownDigit(board[i]);
  if (!result.solved) {
    mActive = true;
    return {shell::MessageEffect("No solution!")};
  }
  solutionShown_ = true;
  return {shell::CaptionEffect("Solution")};
}

Effects SudokuGame::load(const std::optional<std::string>& fileText) {
  const std::optional<Board> board = fileText ? ParseGameFile(*fileText) : std::nullopt;
  if (!board) return {shell::MessageEffect("Load error!")};
  mBoard = *board;
  Effects effects = startPlay();
  effects.push_back(shell::MessageEffect("Game loaded!"));
  return effects;
}

std::string SudokuGame::gameFileText() const { return GameFileText(shownBoard()); }

std::vector<std::string> SudokuGame::undoRecords() const {
  std::vector<std::string> records;
  for (const UndoRecord& record : mUndo) {
    char text[16];
    std::snprintf(text, sizeof text, "%d-%02d-", static_cast<int>(record.kind), record.cell);
    records.push_back(text + (record.digit != 0 ? std::to_string(record.digit) : std::string()));
  }
  return records;
}

Effects SudokuGame::leftPress(int cell) {
  if (!mActive || !IsCell(cell) || cells_[cell].frozen) return {};
  mSel = cell;
  pickerTag_ = cells_[cell].digit;
  pickerShown_ = true;
  return {};
}

Effects SudokuGame::rightPress(int cell) {
  if (!mActive || !IsCell(cell)) return {};
  hidePicker();
  ShownCell& shown = cells_[cell];
  // An empty frozen cell, which only a loaded file brings, stops here too and so stays frozen.
  if (shown.digit == 0) return {};
  if (!shown.frozen) {
    shown.frozen = true;
  } else {
    mUndo.push_back({UndoKind::Unfrozen, cell, shown.digit});
    shown = {0, false};
  }
  return {};
}

Effects SudokuGame::pick(int digit) {
  if (!pickerShown_ || digit < 1 || digit > 9) return {};
  // Must come before the digit is overwritten, as the record keeps what the cell showed: 0 for an
  // empty one.
  mUndo.push_back({UndoKind::Picked, mSel, cells_[mSel].digit});
  cells_[mSel].digit = digit;
  hidePicker();
  Effects effects = {shell::WaitingSoundEffect(shell::SND_CLICK)};
  if (IsBoardSolved(shownBoard())) {
    mActive = false;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

void SudokuGame::hidePicker() {
  pickerShown_ = false;
  pickerTag_ = 0;
}

Effects SudokuGame::undo() {
  if (mUndo.empty()) return {};
  // A copy, since pop_back ends the life of the element that back refers to.
  const UndoRecord record = mUndo.back();
  mUndo.pop_back();
  cells_[record.cell] = {record.digit, false};
  return {};
}

}  // namespace sudoku
