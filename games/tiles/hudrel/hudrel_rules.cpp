#include "games/tiles/hudrel/hudrel_rules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "games/tiles/common/copies_deal.h"

namespace hudrel {
namespace {

// A draw that waits for a fitting target gives up after this many tries and takes the first
// kind that fits, so that no unlucky generator can hang a move.
constexpr int kMostTries = 1000;

std::string GroupsLeftText(int groups) { return "Groups left:" + std::to_string(groups); }

// The cells of the 4-connected region of one kind that holds the start cell.
std::vector<int> RegionOf(const Board& board, int start) {
  std::vector<int> region{start};
  std::array<bool, kCells> seen{};
  seen[static_cast<std::size_t>(start)] = true;
  for (std::size_t i = 0; i < region.size(); ++i) {
    const int cell = region[i];
    for (int next : {cell - kSide, cell + kSide, cell - 1, cell + 1}) {
      if (next < 0 || next >= kCells || !Neighbours(cell, next)) continue;
      if (seen[static_cast<std::size_t>(next)] || board[static_cast<std::size_t>(next)] != board[static_cast<std::size_t>(start)]) continue;
      seen[static_cast<std::size_t>(next)] = true;
      region.push_back(next);
    }
  }
  return region;
}

}  // namespace

bool Neighbours(int a, int b) {
  if (a < 0 || b < 0 || a >= kCells || b >= kCells) return false;
  const int dr = a / kSide - b / kSide, dc = a % kSide - b % kSide;
  return dr * dr + dc * dc == 1;
}

HudrelGame::HudrelGame(shell::RandomSource& random) : random_(&random) {}

void HudrelGame::setSizeItem(int item) {
  sizeItem_ = std::clamp(item, 0, static_cast<int>(kGroupSizes.size()) - 1);
}

Effects HudrelGame::newGame() {
  Board board;
  board.fill(tiles::kUndealt);
  tiles::DealCopies(board, groupSize(), 0, kinds(), *random_);
  return setBoard(board);
}

Effects HudrelGame::setBoard(const Board& board, int crossed) {
  board_ = board;
  won_ = false;
  optionsEnabled_ = true;
  crossed_ = selected_ = kNone;
  moves_ = 0;
  Effects effects{shell::CaptionEffect("")};
  for (const shell::Effect& e : check()) effects.push_back(e);
  if (won_) return effects;  // a deal that lies grouped already is won at once, with no target
  effects.push_back(shell::CaptionEffect(GroupsLeftText(kinds())));
  if (crossed >= 0 && crossed < kCells && !grouped(crossed)) {
    target_ = board_[static_cast<std::size_t>(crossed)];
    crossed_ = crossed;
  } else {
    drawTarget();
  }
  return effects;
}

bool HudrelGame::kindGrouped(int kind) const {
  for (int cell = 0; cell < kCells; ++cell)
    if (board_[static_cast<std::size_t>(cell)] == kind) return grouped(cell);
  return true;
}

int HudrelGame::nthCellOf(int kind, int n) const {
  for (int cell = 0; cell < kCells; ++cell)
    if (board_[static_cast<std::size_t>(cell)] == kind && --n == 0) return cell;
  return kNone;
}

// Another kind than the target, one still to be grouped, with one of its cells crossed. When
// no other kind is left to group, the target stays as it is if it is still ungrouped itself,
// and with nothing left to group there is no target at all.
void HudrelGame::drawTarget() {
  selected_ = crossed_ = kNone;
  std::vector<int> fitting;
  for (int kind = 0; kind < kinds(); ++kind)
    if (kind != target_ && !kindGrouped(kind)) fitting.push_back(kind);
  if (fitting.empty()) {
    if (target_ >= 0 && target_ < kinds() && !kindGrouped(target_))
      crossed_ = nthCellOf(target_, random_->below(groupSize()) + 1);
    return;
  }
  for (int tries = 0; tries < kMostTries; ++tries) {
    int kind = random_->below(kinds());
    for (int again = 0; kind == target_ && again < kMostTries; ++again) kind = random_->below(kinds());
    if (kind == target_) break;
    const int cell = nthCellOf(kind, random_->below(groupSize()) + 1);
    target_ = kind;
    if (cell != kNone && !grouped(cell)) {
      crossed_ = cell;
      return;
    }
  }
  target_ = fitting.front();
  crossed_ = nthCellOf(target_, 1);
}

Effects HudrelGame::check() {
  groupedCount_ = 0;
  grouped_.fill(false);
  bool crossedGrouped = false;
  for (int cell = 0; cell < kCells; ++cell) {
    if (grouped(cell)) continue;
    const std::vector<int> region = RegionOf(board_, cell);
    if (static_cast<int>(region.size()) != groupSize()) continue;
    for (int c : region) {
      grouped_[static_cast<std::size_t>(c)] = true;
      crossedGrouped = crossedGrouped || c == crossed_;
    }
    groupedCount_ += groupSize();
  }
  Effects effects{shell::CaptionEffect(GroupsLeftText(groupsLeft()))};
  if (groupedCount_ == kCells) {
    won_ = true;
    crossed_ = selected_ = kNone;
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
    effects.push_back(shell::CaptionEffect("M " + std::to_string(moves_) + " :-)"));
    return effects;
  }
  if (crossedGrouped) drawTarget();
  return effects;
}

Effects HudrelGame::select(int cell) {
  if (won_ || cell < 0 || cell >= kCells) return {};
  if (board_[static_cast<std::size_t>(cell)] != target_ || cell == crossed_) return {shell::BeepEffect()};
  optionsEnabled_ = false;
  selected_ = cell;
  return {};
}

Effects HudrelGame::move(int cell) {
  if (won_ || cell < 0 || cell >= kCells) return {};
  optionsEnabled_ = false;
  if (selected_ == kNone || cell == crossed_ || board_[static_cast<std::size_t>(cell)] == target_ ||
      !Neighbours(selected_, cell))
    return {shell::BeepEffect()};
  std::swap(board_[static_cast<std::size_t>(cell)], board_[static_cast<std::size_t>(selected_)]);
  selected_ = cell;
  ++moves_;
  Effects effects = check();
  if (!won_) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  return effects;
}

}  // namespace hudrel
