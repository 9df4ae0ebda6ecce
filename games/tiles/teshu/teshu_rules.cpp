/*
 * Plays Teshu as a small state machine. A paid swap or "Continue" looks up all groups at once and
 * enters Collecting; each step() then empties and pays one group, and the step after the last
 * refills the board and starts the blink. New blocking kinds are drawn when that move ends, and
 * only if something vanished. Presses are refused while a move runs. Groups that the refill
 * happens to form are not collected by the same move; they wait for a later swap to scan the
 * board.
 */
#include "games/tiles/teshu/teshu_rules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace teshu {
namespace {

// A draw finds a kind not yet blocking within this many tries all but never; if it still has
// not, the first such kind from the last draw on is taken.
constexpr int kMostDraws = 10000;

// Rows and columns are compared because indices alone mislead at the edges: cells 9 and 10 differ
// by 1 but lie at the end of row 0 and the start of row 1.
bool Neighbours(int a, int b) {
  const int ra = a / kSide, ca = a % kSide, rb = b / kSide, cb = b % kSide;
  return (ra == rb && std::abs(ca - cb) == 1) || (ca == cb && std::abs(ra - rb) == 1);
}

}  // namespace

// Floods outwards from each cell not yet in a group. Groups never share a cell, so they can be
// emptied one after another without a new search.
std::vector<std::vector<int>> FindGroups(const Board& board, const BlockingKinds& blocking, int k) {
  const auto blocks = [&](std::int16_t v) { return v > 0 && v <= kMostKinds && blocking[v]; };
  std::array<bool, kCells> taken{};
  std::vector<std::vector<int>> groups;
  for (int start = 0; start < kCells; ++start) {
    const std::int16_t v = board[start];
    if (taken[start] || v == kEmpty || blocks(v)) continue;
    std::vector<int> group{start};
    std::array<bool, kCells> inGroup{};
    inGroup[start] = true;
    // The group is its own queue: cells pushed below are visited by later turns, so the size is
    // read afresh each time, and an index stays valid when the vector grows.
    for (std::size_t next = 0; next < group.size(); ++next) {
      const int cell = group[next];
      const int row = cell / kSide, column = cell % kSide;
      const int around[] = {row > 0 ? cell - kSide : -1, row < kSide - 1 ? cell + kSide : -1,
                            column > 0 ? cell - 1 : -1, column < kSide - 1 ? cell + 1 : -1};
      for (int n : around)
        if (n >= 0 && !inGroup[n] && board[n] == v) {
          inGroup[n] = true;
          group.push_back(n);
        }
    }
    // Cells of a group that is too small are not marked as taken; a later start among them just
    // repeats the search and fails again.
    if (static_cast<int>(group.size()) < k) continue;
    std::sort(group.begin(), group.end());
    for (int cell : group) taken[cell] = true;
    groups.push_back(std::move(group));
  }
  return groups;
}

// Only the address is kept, so the random source must outlive the game. The board stays empty
// until newGame or setPosition fills it.
TeshuGame::TeshuGame(shell::RandomSource& random) : random_(&random) {}

// An index out of range is pulled to the nearest option: 7 becomes 2. rules() looks the option up
// on every call, so k and the kinds change at once, while the cash and board wait for newGame.
void TeshuGame::setOption(int index) { option_ = std::clamp(index, 0, static_cast<int>(kOptions.size()) - 1); }

Effects TeshuGame::newGame() {
  selected_.reset();
  cash_ = rules().cash;
  score_ = 0;
  board_.fill(kEmpty);
  marks_.fill(false);
  groups_.clear();
  // A new game may cut a move short, so its groups, blink and phase are all dropped.
  blink_.stop();
  phase_ = Phase::Idle;
  continueShown_ = true;
  pickBlockers();
  // Every cell is empty, so the deal shows at once, without blinking.
  tiles::RefillEmptyCells(board_, rules().kinds, *random_);
  return {};
}

// Needs more kinds than blockers, or no free kind would be left; every option has them, the
// tightest being 10 kinds with 1 blocker.
void TeshuGame::pickBlockers() {
  blocking_.fill(false);
  const int kinds = rules().kinds;
  for (int b = 0; b < rules().blockers; ++b) {
    int kind = 1;
    bool found = false;
    for (int tries = 0; tries < kMostDraws && !found; ++tries) {
      kind = random_->below(kinds) + 1;
      found = !blocking_[kind];
    }
    for (int look = 0; look < kinds && !found; ++look) {
      // Walks the kinds in a circle from the last draw: of 20 kinds, 7 leads to 8 and 20 leads to
      // 1.
      kind = kind % kinds + 1;
      found = !blocking_[kind];
    }
    blocking_[kind] = true;
  }
}

Effects TeshuGame::pressContinue() {
  if (!continueShown_ || busy()) return {};
  continueShown_ = false;
  // Collecting starts even if the deal holds no group; the first step then goes straight back to
  // Idle and the blocking kinds stay.
  startCollecting();
  return {};
}

Effects TeshuGame::press(int cell, Button button, bool modifier) {
  if (continueShown_ || busy() || cell < 0 || cell >= kCells) return {};
  // Tested before the button, so without cash even a selection is refused; the cash therefore
  // never drops below 0 by a swap.
  if (cash_ < 1) return {shell::BeepEffect()};
  if (button == Button::Right) {
    if (blockingCell(cell)) return {shell::BeepEffect()};
    selected_ = cell;
    return {};
  }
  if (button != Button::Left) return {};
  if (selected_ && blockingCell(*selected_)) return {shell::BeepEffect()};
  if (blockingCell(cell) && !modifier) return {shell::BeepEffect()};
  if (!selected_) return {shell::BeepEffect()};
  const int from = *selected_;
  // A modifier also lets two equal images change places, which costs 1$ like any swap.
  if (!Neighbours(from, cell) || (board_[from] == board_[cell] && !modifier)) return {shell::BeepEffect()};
  std::swap(board_[from], board_[cell]);
  std::swap(marks_[from], marks_[cell]);
  selected_ = cell;  // the selection stays on the moved image
  cash_ -= 1;
  // The swap is paid first: one that completes a single group of 5 costs 1$ and brings 10$, so 9$
  // in all.
  startCollecting();
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

void TeshuGame::startCollecting() {
  marks_.fill(false);
  groups_ = FindGroups(board_, blocking_, rules().k);
  groupsShown_ = 0;
  phase_ = Phase::Collecting;
}

int TeshuGame::stepMs() const {
  switch (phase_) {
    case Phase::Collecting: return groupsShown_ == 0 ? 0 : kGroupPauseMs;  // the first group goes at once
    case Phase::Blinking: return tiles::NewImageBlink::kStepMs;
    case Phase::Idle: break;
  }
  return 0;
}

Effects TeshuGame::collectNextGroup() {
  // With groups of 5 and 6, the first two calls pay 10$ and 12$, and the third takes the path
  // below to refill the board.
  if (groupsShown_ < groups_.size()) {
    const std::vector<int>& group = groups_[groupsShown_++];
    for (int cell : group) {
      marks_[cell] = true;
      board_[cell] = kEmpty;
    }
    const int size = static_cast<int>(group.size());
    cash_ += 2 * size;
    score_ += size;
    // The selected image may be among those just removed, so the selection never outlives a group.
    selected_.reset();
    return {shell::WaitingSoundEffect(shell::SND_BOTTLE)};
  }
  marks_.fill(false);
  // Nothing vanished, so there is nothing to refill, and the selection and blocking kinds are kept
  // for the next press.
  if (groups_.empty()) {
    phase_ = Phase::Idle;
    return {};
  }
  groups_.clear();
  blink_.start(tiles::RefillEmptyCells(board_, rules().kinds, *random_));
  phase_ = blink_.running() ? Phase::Blinking : Phase::Idle;
  // If a blink has started, step() draws the blockers at its end instead, so each move draws them
  // once.
  if (!busy()) pickBlockers();
  return {};
}

Effects TeshuGame::step() {
  switch (phase_) {
    case Phase::Collecting: return collectNextGroup();
    case Phase::Blinking:
      blink_.step();
      if (!blink_.running()) {
        phase_ = Phase::Idle;
        pickBlockers();
      }
      return {};
    case Phase::Idle: break;
  }
  return {};
}

// Ignores the pauses of stepMs() and drops the effects of the steps, so the sounds they carry are
// not passed on.
void TeshuGame::settle() {
  while (busy()) step();
}

// Leaves the score, the option and continueShown_ alone: while "Continue" still shows, press()
// does nothing on the new position. Kinds outside 1..25 are skipped.
void TeshuGame::setPosition(const Board& board, const std::vector<int>& blockingKinds, int cash) {
  board_ = board;
  blocking_.fill(false);
  for (int kind : blockingKinds)
    if (kind > 0 && kind <= kMostKinds) blocking_[kind] = true;
  cash_ = cash;
  marks_.fill(false);
  selected_.reset();
  groups_.clear();
  blink_.stop();
  phase_ = Phase::Idle;
}

}  // namespace teshu
