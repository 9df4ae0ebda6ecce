/*
 * Deals a board and applies presses to it, handing captions and sounds back as Effects for the
 * caller. A deal runs in a fixed order: clear the board, place smileys while free cells still hold
 * kEmpty, then let finishBoard turn the free cells into neighbour counts. A press leaves the cell
 * values alone and changes the marks, counters and flags; once gameOver_ is set, presses on the
 * grid only beep until newGame clears it.
 */
#include "games/logic/dorvane/dorvane_rules.h"

#include <algorithm>

namespace dorvane {
namespace {

constexpr int kEmpty = -1;

}  // namespace

Effects DorvaneGame::newGame() {
  NewSmileyBoard();
  optionsEnabled_ = true;
  gameOver_ = false;
  return {shell::CaptionEffect("")};
}

void DorvaneGame::NewSmileyBoard() {
  resetBoard();
  for (int n = 0; n < kSmileyCount; ++n) placeSmiley();
  finishBoard();
}

void DorvaneGame::resetBoard() {
  cellValue_.fill(kEmpty);
  revealed_.fill(false);
  crossed_.fill(false);
  smileysFound_ = 0;
  movesMade_ = 0;
  movesLeft_ = kSkillMoves[skill_];
  solutionShown_ = false;
}

void DorvaneGame::layOut(const std::vector<int>& smileys) {
  resetBoard();
  for (int cell : smileys) cellValue_[cell] = kSmiley;
  finishBoard();
}

// Whether the cell's column or row holds `most` smileys or more.
bool DorvaneGame::lineFull(int cell, int most) const {
  const int x = cell / kSide, y = cell % kSide;
  int inColumn = 0, inRow = 0;
  for (int k = 0; k < kSide; ++k) {
    inColumn += cellValue_[CellIndex(x, k)] == kSmiley;
    inRow += cellValue_[CellIndex(k, y)] == kSmiley;
  }
  return inColumn >= most || inRow >= most;
}

// Random draws until a free cell leaves no line with more than seven; the draws are bounded so
// that an unlucky sequence cannot hang the deal, and then the first cell that fits is taken.
void DorvaneGame::placeSmiley() {
  for (int draw = 0; draw < kDrawsPerSmiley; ++draw) {
    const int cell = random_.below(kCells);
    if (cellValue_[cell] != kEmpty) continue;
    cellValue_[cell] = kSmiley;
    // The smiley is already on the board here, so its own line counts include it and eight is the
    // first count to refuse. The fallback scan below tests cells that are still empty, so there a
    // line of seven is already full.
    if (!lineFull(cell, kMostInLine + 1)) return;
    cellValue_[cell] = kEmpty;
  }
  for (int cell = 0; cell < kCells; ++cell) {
    if (cellValue_[cell] == kEmpty && !lineFull(cell, kMostInLine)) {
      cellValue_[cell] = kSmiley;
      return;
    }
  }
}

// The clues, the neighbour counts, and the crosses over every line without a smiley.
void DorvaneGame::finishBoard() {
  columnClue_.fill(0);
  rowClue_.fill(0);
  auto smiley = [this](int x, int y) {
    return x >= 0 && x < kSide && y >= 0 && y < kSide && cellValue_[CellIndex(x, y)] == kSmiley;
  };
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (smiley(x, y)) {
        ++columnClue_[x];
        ++rowClue_[y];
      } else {
        // Counts can be written while the scan is still running because smiley() looks only for
        // kSmiley, 20, and a count is at most 4.
        cellValue_[CellIndex(x, y)] = smiley(x - 1, y) + smiley(x + 1, y) + smiley(x, y - 1) + smiley(x, y + 1);
      }
    }
  }
  for (int j = 0; j < kSide; ++j) {
    for (int k = 0; k < kSide; ++k) {
      if (columnClue_[j] == 0) DrawCross(j, k);
      if (rowClue_[j] == 0) DrawCross(k, j);
    }
  }
}

void DorvaneGame::DrawCross(int x, int y) {
  if (!revealed_[CellIndex(x, y)]) crossed_[CellIndex(x, y)] = true;
}

Effects DorvaneGame::setSkill(int skill) {
  skill_ = std::clamp(skill, 0, 1);
  movesLeft_ = kSkillMoves[skill_];
  return {};
}

Effects DorvaneGame::showSolution() {
  optionsEnabled_ = false;
  gameOver_ = true;
  solutionShown_ = true;
  return {shell::CaptionEffect("Solution")};
}

Effects DorvaneGame::press(bool right, int px, int py) {
  if (px < kPressFirst || px > kPressLast || py < kPressFirst || py > kPressLast) return {};
  // Integer division gives each cell 23 pixels: 30 to 51 is cell 0, since 24 / 23 - 1 = 0, and 373
  // is cell 14, since 367 / 23 - 1 = 14. The range check above keeps the index inside the arrays.
  const int x = (px - 6) / kPitch - 1, y = (py - 6) / kPitch - 1;
  const int cell = CellIndex(x, y);
  optionsEnabled_ = false;
  if (gameOver_ || revealed_[cell] || movesLeft_ == 0 || smileysFound_ == kSmileyCount) return {shell::BeepEffect()};
  if (right) {
    DrawCross(x, y);
    return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  Effects effects;
  if (cellValue_[cell] == kSmiley) {
    // With the move taken below, a smiley gains one move net, so finding one on the last move
    // leaves 1 + 2 - 1 = 2 and play goes on.
    movesLeft_ += 2;
    ++smileysFound_;
    if (smileysFound_ == kSmileyCount) {
      gameOver_ = true;
      effects = {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
    } else {
      effects = {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
    }
  } else {
    effects = {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  --movesLeft_;
  revealed_[cell] = true;
  crossed_[cell] = false;
  ++movesMade_;
  // A zero means no neighbour is a smiley, so all four can be crossed; DrawCross passes over those
  // already revealed.
  if (cellValue_[cell] == 0) {
    for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
      if (x + dx >= 0 && x + dx < kSide && y + dy >= 0 && y + dy < kSide) DrawCross(x + dx, y + dy);
    }
  }
  if (smileysFound_ != kSmileyCount && movesLeft_ == 0) {
    gameOver_ = true;
    effects.push_back(shell::CaptionEffect(":-("));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVER));
  }
  return effects;
}

}  // namespace dorvane
