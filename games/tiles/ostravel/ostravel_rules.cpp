/*
 * Deals boards, finds paths and judges presses for Ostravel without drawing anything. newGame()
 * fills the board, the pair count and a reveal order, and press() ignores input until revealStep()
 * has run through that order. After that a press picks an image, drops the pick, or sends the
 * picked image to the pressed cell if Reaches() finds a path. Sounds and captions are returned as
 * Effects for the caller to play, while the board is read through accessors.
 */
#include "games/tiles/ostravel/ostravel_rules.h"

#include <algorithm>
#include <utility>

namespace ostravel {
namespace {

// Gives 1, 3, 5, 7, 9 for skills 1 to 5. Skill 5 yields b = 9: 12 kinds, 17 brown squares and 32
// pairs, and 17 + 2 x 32 fills the 81 cells.
int KindNumber(int skill) { return 2 * std::clamp(skill, kLowestSkill, kHighestSkill) - 1; }

}  // namespace

int KindCount(int skill) { return KindNumber(skill) + 3; }
int BrownCount(int skill) { return 2 * KindNumber(skill) - 1; }
int PairCount(int skill) { return 41 - KindNumber(skill); }

Board DealBoard(int skill, shell::RandomSource& random) {
  const int b = KindNumber(skill);
  Board list{};
  for (int i = 0; i + 1 < kCells; i += 2) {
    const auto v = static_cast<std::int16_t>(random.below(b + 3) + 2);
    list[i] = list[i + 1] = v;
  }
  // The lowest index, 82 - 2b, is even, so whole pairs are overwritten and no image loses its
  // partner. With b = 9 cells 64 to 80 turn brown and the pairs in 0 to 63 remain.
  for (int i = kCells - 1; i >= kCells + 1 - 2 * b; --i) list[i] = kBrown;
  // Every cell trades places with one of the first 80; the 81st is never drawn, as the game
  // has always shuffled.
  for (int i = 0; i < kCells; ++i) std::swap(list[i], list[random.below(kCells - 1)]);
  return list;
}

std::vector<int> RevealSequence(RevealOrder order) {
  std::vector<int> cells;
  cells.reserve(kCells);
  for (int outer = 0; outer < kSide; ++outer)
    for (int inner = 0; inner < kSide; ++inner) switch (order) {
        case RevealOrder::ColumnsFromLeft: cells.push_back(CellOf(inner, outer)); break;
        case RevealOrder::RowsFromTop: cells.push_back(CellOf(outer, inner)); break;
        case RevealOrder::ColumnsFromRight: cells.push_back(CellOf(inner, kSide - 1 - outer)); break;
        case RevealOrder::RowsFromBottom: cells.push_back(CellOf(kSide - 1 - outer, inner)); break;
      }
  return cells;
}

// Searches depth first from target back towards from. Any non-empty cell blocks the way, brown
// squares included.
bool Reaches(const Board& board, int from, int target) {
  Board open = board;
  open[from] = open[target] = kEmpty;
  std::array<bool, kCells> seen{};
  std::vector<int> todo{target};
  seen[target] = true;
  while (!todo.empty()) {
    const int cell = todo.back();
    todo.pop_back();
    if (cell == from) return true;
    const int row = cell / kSide, column = cell % kSide;
    const std::pair<int, int> steps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (auto [dr, dc] : steps) {
      const int r = row + dr, c = column + dc;
      if (r < 0 || r >= kSide || c < 0 || c >= kSide) continue;
      const int next = CellOf(r, c);
      if (seen[next] || open[next] != kEmpty) continue;
      seen[next] = true;
      todo.push_back(next);
    }
  }
  return false;
}

OstravelGame::OstravelGame(shell::RandomSource& random) : random_(&random) {}

void OstravelGame::setSkill(int skill) { skill_ = std::clamp(skill, kLowestSkill, kHighestSkill); }

Effects OstravelGame::newGame() {
  board_ = DealBoard(skill_, *random_);
  pairsLeft_ = PairCount(skill_);
  revealOrder_ = RevealSequence(static_cast<RevealOrder>(random_->below(4)));
  revealed_ = 0;
  selected_.reset();
  cleared_ = false;
  return {shell::CaptionEffect("")};
}

void OstravelGame::revealStep() {
  if (revealing()) ++revealed_;
}

bool OstravelGame::revealedCell(int cell) const {
  if (!revealing()) return true;
  // The first revealed_ entries of the order are the cells already shown.
  return std::find(revealOrder_.begin(), revealOrder_.begin() + revealed_, cell) != revealOrder_.begin() + revealed_;
}

Effects OstravelGame::press(int row, int column) {
  if (revealing() || cleared_ || row < 0 || row >= kSide || column < 0 || column >= kSide) return {};
  const int cell = CellOf(row, column);
  if (selected_ == cell) {
    selected_.reset();
    return {};
  }
  const std::int16_t value = board_[cell];
  if (value == kEmpty) return {};
  if (!selected_) {
    if (value == kBrown) return {};
    selected_ = cell;
    return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  const int from = *selected_;
  // The pick is dropped before the move is judged, so a blocked or mismatched move also ends the
  // selection.
  selected_.reset();
  if (!Reaches(board_, from, cell)) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  if (value == kBrown) {
    // The pair count stays as it is, since no image leaves the board.
    std::swap(board_[from], board_[cell]);
    return {};
  }
  if (value != board_[from]) return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  board_[from] = board_[cell] = kEmpty;
  Effects effects{shell::WaitingSoundEffect(shell::SND_BOTTLE)};
  if (--pairsLeft_ <= 0) {
    cleared_ = true;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::WaitingSoundEffect(shell::SND_OVATION));
  }
  return effects;
}

void OstravelGame::setBoard(const Board& board) {
  board_ = board;
  int images = 0;
  for (std::int16_t v : board_)
    if (v > kBrown) ++images;
  pairsLeft_ = images / 2;
  // Ends any reveal in progress, so revealOrder_ is not consulted for this board.
  revealed_ = kCells;
  selected_.reset();
  cleared_ = pairsLeft_ == 0;
}

}  // namespace ostravel
