/*
 * Runs the board as a set of phases: a command sets the phase and step() carries it on until it is
 * Idle. New values blink first and are then followed by a collecting pass, which shows, pays and
 * empties one group at a time. The AfterPass given to the pass decides what comes after its last
 * group: new values, moveEnded() or rest.
 */
#include "games/tiles/common/helper_board_game.h"

#include <algorithm>

#include "shell/core/board10.h"

namespace tiles {
namespace {

// A value no cell holds, for the group count's joker.
constexpr std::int16_t kNoJoker = -1000;

}  // namespace

// Scans the cells in order and marks the members of each accepted group as taken, so a group is
// reported once, from its lowest cell.
std::vector<std::vector<int>> FindValueGroups(const HelperBoard& values, int k) {
  HelperBoard mark{};
  std::array<bool, kHelperCells> taken{};
  std::vector<std::vector<int>> groups;
  for (int cell = 0; cell < kHelperCells; ++cell) {
    if (taken[cell]) continue;
    const int size = shell::CountGroup(mark, 0, values, static_cast<std::int16_t>(cell), kNoValue, kNoJoker);
    // The test for 0 matters when k is 0 or less, where size < k alone would let an empty group
    // through.
    if (size < k || size == 0) continue;
    std::vector<int> group;
    for (int c = 0; c < kHelperCells; ++c)
      if (mark[c] == -1) {
        group.push_back(c);
        taken[c] = true;
      }
    groups.push_back(std::move(group));
  }
  return groups;
}

HelperBoardGame::HelperBoardGame(const Setup& setup, shell::RandomSource& random)
    : setup_(setup), random_(&random), option_(setup.defaultOption) {}

void HelperBoardGame::setOption(int index) {
  option_ = std::clamp(index, 0, static_cast<int>(setup_.collectOptions.size()) - 1);
}

void HelperBoardGame::setSkill(int index) { skill_ = std::clamp(index, 0, kSkills - 1); }

void HelperBoardGame::clearMoveState() {
  removing_.fill(false);
  blasted_.fill(false);
  groups_.clear();
  blink_.stop();
  phase_ = Phase::Idle;
}

// The board stays empty until pressContinue() deals the first values, because continueShown_ also
// blocks buying.
Effects HelperBoardGame::newGame() {
  board_.fill(kNoValue);
  clearMoveState();
  armed_ = Helper::None;
  purse_ = drop::Purse{};
  score_ = 0;
  continueShown_ = true;
  return {};
}

Effects HelperBoardGame::pressContinue() {
  if (!continueShown_ || busy()) return {};
  continueShown_ = false;
  addNewValues();
  return {};
}

// The purchase is tested last, so the purse is not touched while a move runs or before the game
// has been continued.
Effects HelperBoardGame::buyHelper(Helper h) {
  if (continueShown_ || busy() || !purse_.buy(h, newValues())) return {};
  armed_ = h;
  return {shell::WaitingSoundEffect(shell::SND_WOOSH)};
}

// Disarms first, so a bought helper works for one blast. The hit cells are only marked here; they
// keep their values until the next step() empties them.
Effects HelperBoardGame::useArmedHelper(int cell) {
  const int kind = static_cast<int>(armed_);
  armed_ = Helper::None;
  blasted_.fill(false);
  for (int hit : shell::BlastHitCells(board_, cell, kind))
    if (board_[hit] != kNoValue) blasted_[hit] = true;
  const shell::BlastEffect effect = shell::BlastEffectOf(kind);
  blastPicture_ = effect.picture;
  phase_ = Phase::Blasting;
  return {shell::WaitingSoundEffect(effect.sound)};
}

void HelperBoardGame::collectAfterMove(AfterPass then) {
  removing_.fill(false);
  groups_ = groupsToCollect();
  groupsShown_ = 0;
  then_ = then;
  phase_ = Phase::Collecting;
}

void HelperBoardGame::addNewValues() {
  blink_.start(RefillEmptyCells(board_, newValueKinds(), *random_, newValues()));
  // When the refill leaves nothing to blink, the collecting pass starts at once.
  if (blink_.running()) {
    phase_ = Phase::Blinking;
  } else {
    collectAfterMove(AfterPass::Rest);
  }
}

int HelperBoardGame::stepMs() const {
  switch (phase_) {
    case Phase::Collecting: return groupsShown_ == 0 ? 0 : kGroupPauseMs;  // the first group goes at once
    case Phase::Blinking: return NewImageBlink::kStepMs;
    case Phase::Blasting: return 0;  // the blast's sound has already been its pause
    case Phase::NewValuesDue:
    case Phase::Idle: break;
  }
  return 0;
}

// Each call finishes the group shown before and shows the next, so two groups take three calls:
// show the first, empty it and show the second, empty that and end the pass.
Effects HelperBoardGame::collectNextGroup() {
  // The group shown last has had its pause: its cells are empty now.
  for (int cell = 0; cell < kHelperCells; ++cell)
    if (removing_[cell]) board_[cell] = kNoValue;
  removing_.fill(false);
  if (groupsShown_ < groups_.size()) {
    const std::vector<int>& group = groups_[groupsShown_++];
    for (int cell : group) removing_[cell] = true;
    const int pay = payForGroup(group);
    purse_.cash += pay;
    score_ += pay;
    return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
  }
  groups_.clear();
  // Idle must be set before the switch, since addNewValues() sets a phase of its own that would
  // otherwise be overwritten.
  phase_ = Phase::Idle;
  switch (then_) {
    case AfterPass::NewValues: addNewValues(); break;
    case AfterPass::MoveEnd: return moveEnded();
    case AfterPass::Rest: break;
  }
  return {};
}

Effects HelperBoardGame::step() {
  switch (phase_) {
    case Phase::Collecting: return collectNextGroup();
    case Phase::Blasting:
      for (int cell = 0; cell < kHelperCells; ++cell)
        if (blasted_[cell]) board_[cell] = kNoValue;  // cleared cells pay nothing
      blasted_.fill(false);
      addNewValues();
      return {};
    case Phase::NewValuesDue: addNewValues(); return {};
    case Phase::Blinking:
      blink_.step();
      // With Rest, groups completed by the new values are collected, but their gaps draw no
      // further values in this move.
      if (!blink_.running()) collectAfterMove(AfterPass::Rest);
      return {};
    case Phase::Idle: break;
  }
  return {};
}

void HelperBoardGame::settle() {
  while (busy()) step();
}

// Drops any running move and skips the wait for pressContinue(); the score and an armed helper
// stay as they were.
void HelperBoardGame::setPosition(const HelperBoard& board, int cash) {
  board_ = board;
  purse_.cash = cash;
  clearMoveState();
  continueShown_ = false;
}

}  // namespace tiles
