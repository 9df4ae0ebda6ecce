/*
 * Runs a board where two neighbouring pictures are swapped and touching groups of at least
 * collect_ equal ones are removed. press() and turn() set a phase, and step() carries it on
 * through the checks, a possible swap back, the fall and the refill. marks_ serves both the group
 * count and the fall, so it is filled afresh for each use.
 */
#include "games/tiles/clarvenn/clarvenn_rules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "shell/core/board10.h"

namespace clarvenn {
namespace {

// The empty and joker values CountGroup is given: no cell holds them, so there are no jokers.
constexpr std::int16_t kNoValue = -1000;
// The kinds dealt for 2, 3, 4 and 5 to collect, on Easy.
constexpr int kBaseKinds[] = {25, 12, 10, 8};

int ClampCollect(int collect) { return std::clamp(collect, kFewestToCollect, kMostToCollect); }
int ClampSkill(int skill) { return std::clamp(skill, 0, kSkills - 1); }

}  // namespace

// Each skill level adds two kinds: 4 to collect at skill 1 gives 10 + 2 = 12. Both arguments are
// clamped first, which keeps the index inside the table.
int KindCount(int collect, int skill) {
  return kBaseKinds[ClampCollect(collect) - kFewestToCollect] + 2 * ClampSkill(skill);
}

// Gives each pair its own number, as there are four sizes to a skill: 3 to collect at skill 1
// gives 1 + 4, so "Hisc5".
std::string BestScoreKey(int collect, int skill) {
  return "Hisc" + std::to_string(ClampCollect(collect) - kFewestToCollect + 4 * ClampSkill(skill));
}

// Rows and columns are compared apart because the end of one row and the start of the next are
// adjacent indexes but not neighbours.
bool Neighbours(int a, int b) {
  if (a < 0 || b < 0 || a >= kCells || b >= kCells) return false;
  const int rows = std::abs(a / kSide - b / kSide), columns = std::abs(a % kSide - b % kSide);
  return rows + columns == 1;
}

ClarvennGame::ClarvennGame(shell::RandomSource& random) : random_(&random) { newGame(); }

Effects ClarvennGame::newGame() {
  if (busy()) return {shell::BeepEffect()};
  score_ = 0;
  optionsEnabled_ = true;
  cells_.fill(kEmpty);
  fill();
  return {};
}

void ClarvennGame::setCollect(int collect) {
  if (!optionsEnabled_ || busy()) return;
  collect_ = ClampCollect(collect);
  // The whole board is emptied, since fill() replaces empty cells alone and would leave kinds the
  // new setting may not deal.
  cells_.fill(kEmpty);
  fill();
}

void ClarvennGame::setSkill(int skill) {
  if (!optionsEnabled_ || busy()) return;
  skill_ = ClampSkill(skill);
  cells_.fill(kEmpty);
  fill();
}

// Also drops the selection, which may point at a picture that has changed. New pictures are not
// checked for groups here.
void ClarvennGame::fill() {
  selected_ = kNoSelection;
  const int kinds = KindCount(collect_, skill_);
  for (auto& v : cells_)
    if (v == kEmpty) v = static_cast<std::int16_t>(1 + random_->below(kinds));
}

Effects ClarvennGame::press(int cell) {
  if (busy() || cell < 0 || cell >= kCells) return {};
  // Even a first press that just selects locks the options until the next new game.
  optionsEnabled_ = false;
  if (selected_ == kNoSelection) {
    selected_ = cell;
    return {};
  }
  const int from = selected_;
  selected_ = kNoSelection;
  // Pressing the selected cell again quietly deselects it, while a distant one beeps; both leave
  // nothing selected.
  if (!Neighbours(from, cell)) return from == cell ? Effects{} : Effects{shell::BeepEffect()};
  from_ = from;
  to_ = cell;
  swapCells();
  phase_ = Phase::Swapped;
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

int ClarvennGame::checkGroup(int cell) {
  marks_.fill(0);
  // The first check of a swap may already have taken this cell.
  if (cells_[cell] == kRemoved) return 0;
  const int count = shell::CountGroup(marks_, 0, cells_, static_cast<std::int16_t>(cell), kNoValue, kNoValue);
  if (count >= collect_) {
    for (int i = 0; i < kCells; ++i)
      if (marks_[i] == -1) cells_[i] = kRemoved;
    score_ += count;  // a point a picture
  }
  // The count is returned even when too small to remove, because step() also asks whether the
  // moved picture touches an equal one.
  return count;
}

Effects ClarvennGame::afterChecks(bool removed, bool touched) {
  if (!removed) {
    phase_ = Phase::Idle;
    return touched ? Effects{} : Effects{shell::WaitingSoundEffect(shell::SND_O_NO)};
  }
  // The removed cells keep the money bag until they fall away.
  for (int i = 0; i < kCells; ++i) marks_[i] = cells_[i] == kRemoved ? -1 : 0;
  fall_.startKeepingMarked();
  phase_ = Phase::Falling;
  return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
}

Effects ClarvennGame::turn(Turn t) {
  if (busy()) return {};
  selected_ = kNoSelection;
  pendingTurn_ = t;
  phase_ = Phase::Turning;
  return {shell::OwnEffect(static_cast<int>(t))};
}

int ClarvennGame::stepMs() const {
  switch (phase_) {
    case Phase::Swapped:
    case Phase::SwappedBack: return kSwapPauseMs;
    case Phase::Falling: return kFallStepMs;
    default: return 0;
  }
}

Effects ClarvennGame::step() {
  switch (phase_) {
    case Phase::Idle: return {};
    case Phase::Swapped: {
      // Swapping two equal pictures changes nothing but the moved one's check.
      const bool equal = cells_[from_] == cells_[to_];
      const int moved = checkGroup(to_);
      bool removed = moved >= collect_;
      // Two touching pictures are enough to let the swap stand: with 4 to collect, a count of 2
      // removes nothing but prevents the swap back.
      touched_ = moved >= 2;
      if (equal) return afterChecks(removed, touched_);
      const int other = checkGroup(from_);
      removed = removed || other >= collect_;
      if (!touched_ && other < collect_) {
        swapCells();  // the boomerang: both pictures go back and are checked there
        phase_ = Phase::SwappedBack;
        return {};
      }
      return afterChecks(removed, touched_);
    }
    case Phase::SwappedBack: {
      // After the swap back both pictures are checked at home. touched_ is false on this path, so
      // if neither check removes a group the move ends with the SND_O_NO sound.
      const bool home = checkGroup(from_) >= collect_;
      const bool away = checkGroup(to_) >= collect_;
      return afterChecks(home || away, touched_);
    }
    case Phase::Falling:
      // The phase stays Falling while the fall reports more to do; the gaps are refilled after it
      // ends.
      if (fall_.step(cells_, marks_)) return {};
      fill();
      phase_ = Phase::Idle;
      return {};
    case Phase::Turning:
      drop::TurnBoard(cells_, pendingTurn_);
      fill();
      phase_ = Phase::Idle;
      return {shell::WaitingSoundEffect(shell::SND_ROTATE)};
  }
  return {};
}

void ClarvennGame::setCells(const Cells& cells) {
  cells_ = cells;
  // Removed cells become empty so that fill() deals new pictures there; a laid-out board therefore
  // starts without gaps.
  for (auto& v : cells_)
    if (v == kRemoved) v = kEmpty;
  phase_ = Phase::Idle;
  fill();
}

}  // namespace clarvenn
