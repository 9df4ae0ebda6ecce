/*
 * Runs the rules common to the purse games as a small state machine. A derived game changes the
 * board, spends from the purse and calls checkAfterMove(), which only sets the phase; the work
 * happens in step(). Checking looks for complete groups and goes to Vanishing when it finds one,
 * else to Idle; Vanishing clears the crosses and returns to Idle. The end of the game is decided
 * on the way to Idle, so a win or loss never comes before the crosses have gone.
 */
#include "games/tiles/common/purse_game.h"

#include <algorithm>

#include "shell/core/board10.h"

namespace tiles {
namespace {

// No cell ever holds it: the purse games have no jokers.
constexpr std::int16_t kNoJoker = -1000;

}  // namespace

std::string CashText(int purse) { return "Cash " + std::to_string(purse) + "$"; }

PurseGame::PurseGame(const Setup& setup, shell::RandomSource& random)
    : setup_(setup), random_(&random), option_(setup.defaultOption) {}

void PurseGame::setOption(int item) { option_ = std::clamp(item, 0, static_cast<int>(kGroupSizes.size()) - 1); }

int PurseGame::imageOf(int cell) const {
  if (empty(cell)) return -1;
  // Where there are empty cells the first value dealt is the empty one, so the images begin one
  // later: with firstValue 0, value 1 is image 0.
  return board_[cell] - setup_.firstValue - (setup_.emptyCells ? 1 : 0);
}

Effects PurseGame::dealBoard() {
  phase_ = Phase::Idle;
  continueShown_ = true;
  gameOver_ = false;
  removedCount_ = 0;
  purse_ = startPurse();
  removed_.fill(false);
  crossed_.fill(false);
  board_.fill(-1);
  // Every size in kGroupSizes divides 100, so the copies fill the board exactly: k = 4 gives 25
  // different values.
  DealCopies(board_, k(), setup_.firstValue, kPurseCells / k(), *random_);
  return {shell::CaptionEffect({})};
}

Effects PurseGame::pressContinue() {
  if (!continueShown_ || busy()) return {};
  continueShown_ = false;
  purse_ = startPurse();
  // The deal goes through the same check as a move, but nothing is spent, so groups it already
  // holds vanish free.
  checkAfterMove();
  return {};
}

void PurseGame::spend(int dollars) {
  if (purse_ > 0) purse_ = std::max(0, purse_ - dollars);
}

// One value is saved before the loop overwrites it, and the loop runs against the turn so that
// each value is read before it is replaced. A ring holding 1, 2, 3 becomes 3, 1, 2 clockwise and
// 2, 3, 1 the other way. The removed flags must turn with the values, or white cells would change
// places with images; the crosses need no turning, as they are set only during Vanishing.
void PurseGame::turnRing(std::span<const int> ring, bool clockwise) {
  if (ring.empty()) return;
  const auto turn = [&](auto& cells) {
    if (clockwise) {
      const auto last = cells[ring.back()];
      for (std::size_t i = ring.size() - 1; i > 0; --i) cells[ring[i]] = cells[ring[i - 1]];
      cells[ring.front()] = last;
    } else {
      const auto first = cells[ring.front()];
      for (std::size_t i = 0; i + 1 < ring.size(); ++i) cells[ring[i]] = cells[ring[i + 1]];
      cells[ring.back()] = first;
    }
  };
  turn(board_);
  turn(removed_);
}

Effects PurseGame::checkGroups() {
  Effects effects{shell::CaptionEffect(CashText(purse_))};
  std::array<std::int16_t, kPurseCells> mark{};
  bool vanished = false;
  for (int cell = 0; cell < kPurseCells; ++cell) {
    // A vanished cell keeps its image's value, so it is passed over as a special kind.
    const std::int16_t special = removed_[cell] ? -1 : 0;
    const int size = shell::CountGroup(mark, special, board_, static_cast<std::int16_t>(cell), setup_.emptyValue, kNoJoker);
    // Only a group of exactly k counts, so a touching part of an image's copies stays. Once a
    // group is flagged as removed, its later cells are passed over in this same loop and not
    // counted twice.
    if (size != k()) continue;
    for (int c = 0; c < kPurseCells; ++c)
      if (mark[c] == -1) {
        removed_[c] = crossed_[c] = true;
        ++removedCount_;
      }
    vanished = true;
  }
  // The end is not decided here but in step(), after the pause for the crosses.
  if (vanished) {
    effects.push_back(shell::WaitingSoundEffect(shell::SND_BOTTLE));
    phase_ = Phase::Vanishing;
    return effects;
  }
  phase_ = Phase::Idle;
  const Effects end = decideEnd();
  effects.insert(effects.end(), end.begin(), end.end());
  return effects;
}

Effects PurseGame::decideEnd() {
  // The win is tested before the purse, so a last dollar that clears the board wins.
  if (won()) {
    gameOver_ = true;
    return {shell::CaptionEffect(CashText(purse_) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
  }
  if (purse_ <= 0 && !gameOver_) {
    gameOver_ = true;
    return {shell::CaptionEffect(CashText(purse_) + " :-("), shell::WaitingSoundEffect(shell::SND_OVER)};
  }
  return {};
}

Effects PurseGame::step() {
  switch (phase_) {
    case Phase::Checking: return checkGroups();
    case Phase::Vanishing:
      crossed_.fill(false);
      phase_ = Phase::Idle;
      return decideEnd();
    case Phase::Idle: break;
  }
  return {};
}

Effects PurseGame::settle() {
  Effects all;
  while (busy()) {
    const Effects more = step();
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

void PurseGame::setPosition(const PurseBoard& board, const CellFlags& removed, int purse) {
  board_ = board;
  removed_ = removed;
  crossed_.fill(false);
  purse_ = purse;
  // Counted from the flags, because won() goes by this number and not by the board.
  removedCount_ = static_cast<int>(std::count(removed.begin(), removed.end(), true));
  continueShown_ = false;
  gameOver_ = false;
  phase_ = Phase::Idle;
}

}  // namespace tiles
