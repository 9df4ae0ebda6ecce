/*
 * Plays the moves of a board on which a dragged value, once dropped, may vanish together with its
 * neighbours. drop moves the value, stores what RemovalAt finds in removal_, and starts the
 * collecting; groupsToCollect then gives that list away once. The source and the pending removal
 * are cleared for each new game or position.
 */
#include "games/tiles/selvik/selvik_rules.h"

#include "games/tiles/common/money_text.h"
#include "shell/core/board10.h"

namespace selvik {
namespace {

// Selvik has no "Images to collect": the groups are its own, so the items are never read.
constexpr tiles::HelperBoardGame::Setup kSetup{{1, 1, 1, 1, 1, 1, 1}, 0, 1};

}  // namespace

// A cell goes when its value equals the number of its occupied neighbours: a 3 with exactly three
// of them returns four cells, itself first. Any other count, or no neighbour at all, returns
// nothing.
std::vector<int> RemovalAt(const Board& board, int cell) {
  if (cell < 0 || cell >= kCells || board[cell] == kEmpty) return {};
  std::vector<int> removal{cell};
  for (int next : shell::NeighbourCells(cell))
    if (board[next] != kEmpty) removal.push_back(next);
  const int neighbours = static_cast<int>(removal.size()) - 1;
  if (neighbours == 0 || neighbours != board[cell]) return {};
  return removal;
}

std::string BestKeyOf(int skill) { return "Hisc" + std::to_string(skill); }

SelvikGame::SelvikGame(shell::RandomSource& random) : HelperBoardGame(kSetup, random) {}

Effects SelvikGame::newGame() {
  source_ = kNoSource;
  removal_.clear();
  cashSpaced_ = false;
  return HelperBoardGame::newGame();
}

Effects SelvikGame::buyHelper(Helper h) {
  const Effects effects = HelperBoardGame::buyHelper(h);
  if (!effects.empty()) cashSpaced_ = true;  // only a purchase plays its sound
  return effects;
}

void SelvikGame::startDrag(int cell) {
  if (continueShown() || busy() || source_ != kNoSource) return;
  if (cell < 0 || cell >= kCells || board_[cell] == kEmpty) return;
  source_ = cell;
}

Effects SelvikGame::drop(int cell) {
  const int from = source_;
  // Cleared before the guards, so a refused drop ends the drag too.
  source_ = kNoSource;
  if (continueShown() || busy() || from == kNoSource || cell < 0 || cell >= kCells) return {};
  // With a helper armed, the drop only picks the helper's cell, and the dragged value stays where
  // it was.
  if (armedHelper() != Helper::None) return useArmedHelper(cell);
  if (board_[cell] != kEmpty) return {};
  board_[cell] = board_[from];
  board_[from] = kEmpty;
  // Must be filled before the collecting starts, and with the moved value already in place, since
  // the count depends on it.
  removal_ = RemovalAt(board_, cell);
  collectAfterMove(AfterPass::NewValues);
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

std::vector<std::vector<int>> SelvikGame::groupsToCollect() {
  std::vector<std::vector<int>> groups;
  if (!removal_.empty()) groups.push_back(std::move(removal_));
  // A vector that has been moved from has no promised content, so it is emptied explicitly.
  removal_.clear();
  return groups;
}

// Each group pays 1, whatever its size, and the cash text returns to its unspaced form.
int SelvikGame::payForGroup(const std::vector<int>& /*group*/) {
  cashSpaced_ = false;
  return 1;
}

std::string SelvikGame::cashText() const {
  return cashSpaced_ ? tiles::MoneyText(cash()) : std::to_string(cash()) + "$";
}

void SelvikGame::setPosition(const Board& board, int cash) {
  source_ = kNoSource;
  removal_.clear();
  HelperBoardGame::setPosition(board, cash);
}

}  // namespace selvik
